#pragma once

// The movement chain a container's content is booked by when it leaves for a customer order.
enum class TQIV_ArtBewKette : unsigned char
{
    abkKeine,
    abkANAF,            // order movements fulfilled
    abkANREuREFR,       // fulfilled, passed through, reserved for the target branch
    abkANREuREAVuAVAF   // the same through a neighbouring branch
};

/*
 * Converts between the framework's numeric short-cut code (a virtual-key code plus Shift, Ctrl and
 * Alt bits) and Qt key sequences, and keeps the scanner's prefix key. Both directions handle the
 * modifier bits separately from the key. The key is translated by ranges for function keys, digits
 * and letters, and by the CTasten table for the rest. The prefix lives in one function-local
 * static: ZAMScanPraefix reads it, ZAMScanPraefixSetzen overwrites it, and ZAMIstScanPraefix
 * compares key events against its first key.
 */
#include "ZAMShortCut.h"

namespace {

// Clearing these three bits from a code leaves the bare virtual-key code.
constexpr TZAM_ShortCut CModifierMaske = CZAM_ShortCut_Shift | CZAM_ShortCut_Ctrl | CZAM_ShortCut_Alt;

struct TTaste
{
    int VK;
    Qt::Key Key;
};

// Keys whose virtual-key code is not a plain offset of the Qt code.
constexpr std::array<TTaste, 16> CTasten{{
    {8, Qt::Key_Backspace},
    {9, Qt::Key_Tab},
    {13, Qt::Key_Return},
    {27, Qt::Key_Escape},
    {32, Qt::Key_Space},
    {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},
    {35, Qt::Key_End},
    {36, Qt::Key_Home},
    {37, Qt::Key_Left},
    {38, Qt::Key_Up},
    {39, Qt::Key_Right},
    {40, Qt::Key_Down},
    {45, Qt::Key_Insert},
    {46, Qt::Key_Delete},
    {13, Qt::Key_Enter}, // keypad Enter; after Return so that 13 gives Return
}};

// Virtual-key codes 112 to 135 are F1 to F24, so 122 gives Qt::Key_F1 + 10, which is F11; a code
// in none of the ranges or table entries gives 0.
int QtKey(int AVK)
{
    if (AVK >= 112 && AVK <= 135)
        return Qt::Key_F1 + (AVK - 112);
    if ((AVK >= '0' && AVK <= '9') || (AVK >= 'A' && AVK <= 'Z'))
        return AVK; // Qt uses the same codes here
    for (const TTaste& t : CTasten)
        if (t.VK == AVK)
            return t.Key;
    return 0;
}

// The inverse of QtKey: Qt::Key_F11 gives 112 + 10 = 122, and keypad Enter finds 13 through its
// table entry, the same code as Return.
int VirtualKey(int AKey)
{
    if (AKey >= Qt::Key_F1 && AKey <= Qt::Key_F24)
        return 112 + (AKey - Qt::Key_F1);
    if ((AKey >= Qt::Key_0 && AKey <= Qt::Key_9) || (AKey >= Qt::Key_A && AKey <= Qt::Key_Z))
        return AKey;
    if (AKey == Qt::Key_Backtab) // what Qt reports for Shift+Tab
        return 9;
    for (const TTaste& t : CTasten)
        if (t.Key == AKey)
            return t.VK;
    return 0;
}

} // namespace

QKeySequence ZAMShortCut2KeySequence(TZAM_ShortCut AShortCut)
{
    // The modifier bits are removed before the lookup, so Ctrl+F11 (0x4000 | 122) looks up 122.
    const int key = QtKey(AShortCut & ~CModifierMaske);
    // A code without a Qt key yields the empty sequence rather than a sequence holding key 0.
    if (key == 0)
        return {};
    Qt::KeyboardModifiers mod;
    if (AShortCut & CZAM_ShortCut_Shift)
        mod |= Qt::ShiftModifier;
    if (AShortCut & CZAM_ShortCut_Ctrl)
        mod |= Qt::ControlModifier;
    if (AShortCut & CZAM_ShortCut_Alt)
        mod |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(mod, Qt::Key(key)));
}

TZAM_ShortCut ZAMKeySequence2ShortCut(const QKeySequence& AFolge)
{
    // A chord of several keys cannot be held in one code.
    if (AFolge.count() != 1)
        return 0;
    const QKeyCombination k = AFolge[0];
    // The keypad flag is dropped so keypad keys give the same code as the main-block keys they map
    // to.
    const Qt::KeyboardModifiers mod = k.keyboardModifiers() & ~Qt::KeypadModifier;
    // Meta has no bit in the code, so such a combination is refused rather than stored without it.
    if (mod & Qt::MetaModifier)
        return 0;
    const int vk = VirtualKey(k.key());
    if (vk == 0)
        return 0;
    TZAM_ShortCut s = TZAM_ShortCut(vk);
    // Backtab was mapped to 9 (Tab) and already means Shift+Tab, so the Shift bit is set even when
    // Qt's modifiers lack it.
    if (mod & Qt::ShiftModifier || k.key() == Qt::Key_Backtab)
        s |= CZAM_ShortCut_Shift;
    if (mod & Qt::ControlModifier)
        s |= CZAM_ShortCut_Ctrl;
    if (mod & Qt::AltModifier)
        s |= CZAM_ShortCut_Alt;
    return s;
}

namespace {
// Created on first use with F11 and shared by the three functions below; an empty sequence makes
// ZAMIstScanPraefix false for every key.
QKeySequence& ScanPraefix()
{
    static QKeySequence p(Qt::Key_F11);
    return p;
}
} // namespace

QKeySequence ZAMScanPraefix()
{
    return ScanPraefix();
}

void ZAMScanPraefixSetzen(const QKeySequence& APraefix)
{
    ScanPraefix() = APraefix;
}

bool ZAMIstScanPraefix(int AKey, Qt::KeyboardModifiers AModifikatoren)
{
    const QKeySequence& p = ScanPraefix();
    // Only the prefix's first key is compared, and the keypad flag is ignored on the event side.
    return !p.isEmpty() && p[0] == QKeyCombination(AModifikatoren & ~Qt::KeypadModifier, Qt::Key(AKey));
}

bool ZAMIstScanEnde(int AKey)
{
    return AKey == Qt::Key_Return || AKey == Qt::Key_Enter || AKey == Qt::Key_Tab;
}

/*
 * Converts the system's colour numbers to QColor and back, and sets text colours on widgets and
 * heights on fonts.
 */
#include "ZAMFarben.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace {

// Any index not listed falls back to the window colour.
QColor SystemFarbe(int AIndex)
{
    const QPalette p = QGuiApplication::palette();
    switch (AIndex) {
    case 5: return p.color(QPalette::Base);
    case 8: return p.color(QPalette::Text);
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);
    case 17: return p.color(QPalette::Disabled, QPalette::Text);
    case 18: return p.color(QPalette::ButtonText);
    default: return p.color(QPalette::Window);
    }
}

} // namespace

QColor ZAMFarbe(int AFarbe)
{
    // A high byte of 0xFF marks a system colour whose low byte is the index. Otherwise the low
    // byte is red, the next green and the third blue: 2101432 (0x2010B8) gives red 184, green 16,
    // blue 32.
    const quint32 wert = quint32(AFarbe);
    if ((wert & 0xFF000000u) == 0xFF000000u)
        return SystemFarbe(int(wert & 0xFFu));
    return QColor(int(wert & 0xFFu), int((wert >> 8) & 0xFFu), int((wert >> 16) & 0xFFu));
}

void ZAMSchriftFarbeSetzen(QWidget* AWidget, int AFarbe)
{
    const QColor c = ZAMFarbe(AFarbe);
    QPalette p = AWidget->palette();
    // Sets all three text roles, so labels, inputs and buttons all take the colour.
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rolle, c);
    AWidget->setPalette(p);
}

int ZAMFarbeNummer(const QColor& AFarbe) { return AFarbe.red() | (AFarbe.green() << 8) | (AFarbe.blue() << 16); }

void ZAMSchriftHoeheSetzen(QFont& AFont, int AHoehe)
{
    if (AHoehe < 0)
        AFont.setPixelSize(-AHoehe);
    else if (AHoehe > 0)
        AFont.setPointSize(AHoehe);
}

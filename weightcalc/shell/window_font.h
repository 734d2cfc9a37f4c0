#pragma once

#include <QFont>

namespace weightcalc {

// The windows' font: a sans serif whose lines are 13 pixels high (an
// 11-pixel em), as the windows were laid out for.
inline QFont designFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace weightcalc

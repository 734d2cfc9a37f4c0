// The look both programs' windows share: their font and their pictures
// with a transparent background.
#pragma once

#include <QFont>

class QLabel;

namespace platform {

// The pixel size of the windows' own font: the original 8-point system
// font, whose lines are 13 pixels high.
inline constexpr int kFormFontPixels = 11;

// The windows' font: DejaVu Sans, a plain sans with Cyrillic letters that
// every installation has, at `pixelSize` pixels.  Controls laid out in
// pixels keep their geometry only with a size in pixels.
QFont formFont(QFont::Weight weight = QFont::Normal, int pixelSize = kFormFontPixels);

// A picture control drawn transparent: the colour of its picture's
// bottom-left pixel lets the window show through.
void makeTransparent(QLabel* picture);

}  // namespace platform

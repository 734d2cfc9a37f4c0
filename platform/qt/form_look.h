// The look both programs' windows share: their font and their pictures
// with a transparent background.
#pragma once

#include <QFont>

class QLabel;

namespace platform {

// The pixel size of the windows' own font: the original 8-point system
// font, whose lines are 13 pixels high.
inline constexpr int kFormFontPixels = 11;

// The desktop's ordinary text: 10 points at 96 dots per inch.
inline constexpr double kOrdinaryDesktopPixels = 10.0 * 96 / 72;

// The windows' font: DejaVu Sans, a plain sans with Cyrillic letters that
// every installation has, at `pixelSize` pixels.  Controls laid out in
// pixels keep their geometry only with a size in pixels.  A desktop whose
// font is larger than the ordinary one makes it larger in proportion
// (desktopFontPixels()); it is never made smaller.
QFont formFont(QFont::Weight weight = QFont::Normal, int pixelSize = kFormFontPixels);

// The height of the application's default font (the desktop's) in pixels.
double desktopFontPixels();

// A picture control whose picture is dark ink on white paper (the colour
// of its bottom-left pixel) drawn on the window's own background: the
// paper becomes transparent, the ink keeps its coverage as its opacity
// (soft edges, no light fringes), and grey ink takes the colour of the
// control's text, so the picture reads on a light and on a dark palette.
void makeTransparent(QLabel* picture);

}  // namespace platform

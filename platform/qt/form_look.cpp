/*
 * Sizes the windows' font after the desktop's font, and turns a label's ink-on-paper picture into
 * one on a transparent background; desktopFontPixels() feeds formFont().
 */
#include "form_look.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

double desktopFontPixels()
{
    // Without a QGuiApplication there is no font or screen to ask, so the ordinary size is
    // assumed.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return kOrdinaryDesktopPixels;
    const QFont font = QGuiApplication::font();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Points become pixels at the screen's logical dots per inch: 10 points at 96 dpi give 13.3
    // pixels.
    return font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72;
}

QFont formFont(QFont::Weight weight, int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    const double desktop = std::max(1.0, desktopFontPixels() / kOrdinaryDesktopPixels);
    // A 16-pixel desktop font gives a ratio of 1.2, so the 11-pixel default becomes lround(13.2) =
    // 13.
    font.setPixelSize(std::max(pixelSize, static_cast<int>(std::lround(pixelSize * desktop))));
    font.setWeight(weight);
    return font;
}

void makeTransparent(QLabel* picture)
{
    const QPixmap pixmap = picture->pixmap();
    if (pixmap.isNull())
        return;
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor paper = image.pixelColor(0, image.height() - 1);
    const QColor text = picture->palette().color(QPalette::WindowText);
    // At least 1, so the division below never divides by zero.
    const int paperLight = std::max({paper.red(), paper.green(), paper.blue(), 1});
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // How far the pixel is from the paper: the ink's coverage.
            const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            // Paper 255 and darkest channel 128 give alpha 127; a pixel lighter than the paper
            // goes negative and clamps to 0.
            const int alpha = std::clamp((paperLight - darkest) * 255 / paperLight, 0, 255);
            const bool grey = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - darkest < 24;
            line[x] = alpha == 0 ? qRgba(0, 0, 0, 0)
                      : grey     ? qRgba(text.red(), text.green(), text.blue(), alpha)
                                 : qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha);
        }
    }
    picture->setPixmap(QPixmap::fromImage(image));
}

}  // namespace platform

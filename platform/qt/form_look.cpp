#include "form_look.h"

#include <QBitmap>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace platform {

QFont formFont(QFont::Weight weight, int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void makeTransparent(QLabel* picture)
{
    QPixmap pixmap = picture->pixmap();
    if (pixmap.isNull())
        return;
    const QImage image = pixmap.toImage();
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
    picture->setPixmap(pixmap);
}

}  // namespace platform

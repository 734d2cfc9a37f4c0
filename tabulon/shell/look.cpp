#include "look.h"

#include <QBitmap>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace tabulon::shell {

namespace {
QFont sansFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
}  // namespace

QFont formFont() { return sansFont({"DejaVu Sans"}, 11, false); }

QFont boldFont(int pixelSize) { return sansFont({"DejaVu Sans"}, pixelSize, true); }

QFont tableFont() { return sansFont({"Arial", "Liberation Sans", "DejaVu Sans"}, 12, false); }

void setCaption(QLabel* label, const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->adjustSize();
}

void setCaption(QLabel* label, const std::string& caption) { setCaption(label, QString::fromStdString(caption)); }

void setCaption(QLabel* label, const char* caption) { setCaption(label, QString::fromUtf8(caption)); }

void setVisibleAll(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* w : controls)
        w->setVisible(visible);
}

void makeTransparent(QLabel* picture)
{
    const QPixmap pixmap = picture->pixmap();
    if (pixmap.isNull())
        return;
    const QImage image = pixmap.toImage();
    QPixmap transparent = pixmap;
    transparent.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
    picture->setPixmap(transparent);
}

void loadStartPicture(QLabel* picture, const QString& path)
{
    QPixmap pixmap;
    if (pixmap.load(path)) {
        picture->setPixmap(pixmap);
        makeTransparent(picture);
    }
}

}  // namespace tabulon::shell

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

// A caption's lines, "\r" between them in the workbench's texts.
QString shownLines(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QFont formFont() { return sansFont({"DejaVu Sans"}, 11, false); }

QFont boldFont(int pixelSize) { return sansFont({"DejaVu Sans"}, pixelSize, true); }

QFont tableFont() { return sansFont({"Arial", "Liberation Sans", "DejaVu Sans"}, 12, false); }

void setCaption(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(shownLines(caption));
    label->adjustSize();
}

void showCaption(QLabel* label, const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    if (label->text() != shownLines(text))
        setCaption(label, text);
}

void setCaption(QLabel* label, const std::string& caption) { setCaption(label, QString::fromStdString(caption)); }

void setCaption(QLabel* label, const char* caption) { setCaption(label, QString::fromUtf8(caption)); }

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

QString formulaPicturePath(const QString& appDir, int k)
{
    return appDir + "Формула" + QString::number(k) + ".bmp";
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

#include "look.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace tabulon::shell {

QFont tableFont()
{
    QFont font = formFont(QFont::Normal, 12);
    font.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    return font;
}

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

void loadStartPicture(QLabel* picture, const QString& path)
{
    QPixmap pixmap;
    if (pixmap.load(path)) {
        picture->setPixmap(pixmap);
        makeTransparent(picture);
    }
}

}  // namespace tabulon::shell

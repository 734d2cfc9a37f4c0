/*
 * Shared helpers for fonts, captions and pictures of the windows. Workbench captions separate
 * lines with "\r", which becomes "\n" before the text is set as plain text. The label is then
 * resized to fit. showCaption translates through messages::shownCaption and only sets the label
 * when its text differs. Formula pictures are found by their number k, made transparent when
 * loaded, and given the formula's name for screen readers.
 */
#include "look.h"

#include "core/plot/plot_texts.h"
#include "core/workbench/messages.h"

#include <QLabel>
#include <QPixmap>

namespace tabulon::shell {

namespace {
// A caption's lines, "\r" between them in the workbench's texts.
QString shownLines(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QFont tableFont()
{
    QFont font = formFont(QFont::Normal, 12);
    font.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    return font;
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(shownLines(caption));
    label->adjustSize();
}

void showCaption(QLabel* label, const std::string& caption)
{
    const QString text = QString::fromStdString(messages::shownCaption(caption));
    // The comparison is made after the same "\r" to "\n" change that setCaption applies, so an
    // unchanged caption is not set or resized again.
    if (label->text() != shownLines(text))
        setCaption(label, text);
}

void setCaption(QLabel* label, const std::string& caption) { setCaption(label, QString::fromStdString(caption)); }

void setCaption(QLabel* label, const char* caption) { setCaption(label, QString::fromUtf8(caption)); }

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

void nameAsFormula(QLabel* picture, int k)
{
    // k counts from 1, so function 1 is kFunctions[0]. A k outside 1..size leaves the picture's
    // name as it was.
    if (k >= 1 && k <= static_cast<int>(plot_texts::kFunctions.size()))
        picture->setAccessibleName(
            QString::fromStdString(plot_texts::tr(plot_texts::kFunctions[static_cast<std::size_t>(k - 1)])));
}

}  // namespace tabulon::shell

/*
 * Shows local HTML help in a browser that fills the dialog. navigate picks the first existing
 * candidate file, or writes an HTML list of every path it tried.
 */
#include "help_window.h"

#include "view_scale.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    m_browser->setOpenLinks(true);
    // External links are not passed to the desktop's own handler.
    m_browser->setOpenExternalLinks(false);
    view::addScaleKeys(this);
}

void HelpWindow::navigate(const QStringList& candidates)
{
    // Cleared first, so a failed search leaves shownFile empty.
    m_shownFile.clear();
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) {
            m_shownFile = path;
            m_browser->clearHistory();
            m_browser->setSource(QUrl());
            m_browser->setSource(QUrl::fromLocalFile(path));
            return;
        }
    }
    QString list;
    for (const QString& path : candidates)
        list += QStringLiteral("<li>%1</li>").arg(path.toHtmlEscaped());
    m_browser->setHtml(QStringLiteral("<h3>%1</h3><p>%2</p><ul>%3</ul>")
                           .arg(tr("Страница справки не найдена"), tr("Не удалось найти файл описания программы:"), list));
}

void HelpWindow::resizeEvent(QResizeEvent*)
{
    m_browser->setGeometry(rect());
}

}  // namespace platform

#pragma once

#include <QDialog>
#include <QStringList>

class QTextBrowser;

namespace platform {

// A window whose whole client area is a browser showing a local HTML page
// with its pictures and links.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the first of the candidate files that exists; when none does,
    // the browser says, in the language on screen, which file it could not find.
    void navigate(const QStringList& candidates);

    QTextBrowser* browser() const { return m_browser; }
    // The file shown by the last navigate(), empty when none was found.
    QString shownFile() const { return m_shownFile; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* m_browser;
    QString m_shownFile;
};

}  // namespace platform

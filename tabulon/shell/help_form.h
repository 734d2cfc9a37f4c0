// The user manual in a browser window.
#pragma once

#include <qt/help_window.h>

namespace tabulon::shell {

class TForm11 : public platform::HelpWindow {
    Q_OBJECT
public:
    // appDir: the program's folder with a trailing separator.
    explicit TForm11(const QString& appDir, QWidget* parent = nullptr);

    // The manual's places in the chosen language, in the order they are
    // tried: below the program's own folder, then below the folder above it.
    QStringList manualCandidates() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translateTexts();

    QString m_appDir;
};

}  // namespace tabulon::shell

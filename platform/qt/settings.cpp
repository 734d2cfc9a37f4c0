/*
 * Keeps each program's file-dialog folders and window sizes in QSettings under the keys
 * "folders/<key>", "windows/<key>/size" and "windows/<key>/maximised". Reading falls back when a
 * value is missing or no longer usable: the home folder for a folder, and the window's current
 * size when no size is stored.
 */
#include "settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QWidget>

namespace platform::settings {

namespace {

QString folderKey(const char* key) { return QStringLiteral("folders/") + QLatin1String(key); }
QString sizeKey(const char* key) { return QStringLiteral("windows/") + QLatin1String(key) + QStringLiteral("/size"); }
QString maximisedKey(const char* key)
{
    return QStringLiteral("windows/") + QLatin1String(key) + QStringLiteral("/maximised");
}

}  // namespace

QString folder(const char* key)
{
    const QString remembered = QSettings().value(folderKey(key)).toString();
    // A remembered folder that is empty or is no longer a directory, for example because it was
    // deleted, gives the home folder instead.
    return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QDir::homePath();
}

void rememberFolderOf(const char* key, const QString& file)
{
    if (!file.isEmpty())
        QSettings().setValue(folderKey(key), QFileInfo(file).absolutePath());
}

void openInRememberedFolder(QFileDialog* dialog, const char* key)
{
    dialog->setDirectory(folder(key));
}

void restoreWindowSize(QWidget* window, const char* key)
{
    const QSettings settings;
    const QSize size = settings.value(sizeKey(key)).toSize();
    // The stored size never goes below the window's current minimum: 300x200 stored with a 400x300
    // minimum gives 400x300.
    if (size.isValid())
        window->resize(size.expandedTo(window->minimumSize()));
    if (settings.value(maximisedKey(key)).toBool())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void rememberWindowSize(const QWidget* window, const char* key)
{
    QSettings settings;
    const bool maximised = window->isMaximized();
    settings.setValue(maximisedKey(key), maximised);
    if (maximised)
        return;  // the size before it was maximised stays
    // A window at its least size drops the stored size, so the next restore finds no valid size
    // and leaves the window as it is.
    if (window->size() == window->minimumSize())
        settings.remove(sizeKey(key));
    else
        settings.setValue(sizeKey(key), window->size());
}

}  // namespace platform::settings

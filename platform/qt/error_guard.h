#pragma once

#include <errors/errors.h>

#include <QObject>
#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace platform {

// Runs one event handler.  A conversion or file error ends the handler where
// it was raised and its own text is shown in the program's message box, as
// the default error handler does; the state stays as the handler left it.
// Any other exception is a fault of the program: the handler ends the same
// way and the internal-error message says so.  No exception ever reaches the
// Qt event loop.
template <typename Handler>
void guarded(QWidget* owner, Handler&& handler);

void showError(QWidget* owner, const char* what);
void showInternalError(QWidget* owner, const char* detail);

template <typename Handler>
void guarded(QWidget* owner, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const ConversionError& e) {
        showError(owner, e.what());
    } catch (const FileError& e) {
        showError(owner, e.what());
    } catch (const std::exception& e) {
        showInternalError(owner, e.what());
    } catch (...) {
        showInternalError(owner, "");
    }
}

// connect() with the handler run inside guarded().
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QWidget* owner, Handler handler)
{
    return QObject::connect(sender, signal, owner, [owner, handler](auto&&... args) {
        guarded(owner, [&] { handler(args...); });
    });
}

}  // namespace platform

#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <utility>

class QWidget;

namespace platform {

// A file that cannot be read or written; what() is the text shown.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one event handler.  A conversion or file error (any std::exception)
// ends the handler where it was raised and is shown in the program's message
// box, as the default error handler does; the state stays as the handler
// left it.  No exception ever reaches the Qt event loop.
template <typename Handler>
void guarded(QWidget* owner, Handler&& handler);

void showError(QWidget* owner, const char* what);

template <typename Handler>
void guarded(QWidget* owner, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        showError(owner, e.what());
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

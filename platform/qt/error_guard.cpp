/*
 * Shows guarded()'s error texts in the message box: an error's own UTF-8 text, or the
 * internal-error message built from a fault's detail.
 */
#include "error_guard.h"

#include "message_box.h"

namespace platform {

void showError(QWidget* owner, const char* what)
{
    showMessage(owner, QString::fromUtf8(what));
}

void showInternalError(QWidget* owner, const char* detail)
{
    showMessage(owner, QString::fromStdString(internalErrorMessage(detail)));
}

}  // namespace platform

#include "popups.h"

#include <QApplication>
#include <QWidget>

namespace platform {

void closeLeftoverPopups()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            return;  // a popup that will not close is not ours to force
    }
}

}  // namespace platform

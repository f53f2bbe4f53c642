#pragma once

#include "document/StampDocument.h"

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace orvane {

// The tray icon's two menus: PopupMenu1 for the left button, PopupMenu2 for the right.
// Each item's objectName is its designed name (resize1, bmpwmf, in1, ...).
struct TrayMenuForm {
    // PopupMenu1
    QMenu *leftMenu;
    QAction *restoreItem, *formatToggleItem, *exitItem;
    // in1 to in4: transfer the date, name, rect and clip stamp, in stamp-kind order.
    std::array<QAction *, kStampKindCount> transferItems;
    // PopupMenu2
    QMenu *rightMenu;
    QAction *restoreItem2, *openItem, *versionItem, *exitItem2;

    void setupUi(QWidget *owner);
};

} // namespace orvane

#pragma once

class QAction;
class QMenu;
class QWidget;

namespace orvane {

// The preview's pop-up menu (PopupMenu3), opened by a right click on the preview.
struct PreviewMenuForm {
    QMenu *menu;
    // imagesave1, haikei, haikeireset, prevw, clipclear
    QAction *saveImageItem, *backgroundItem, *clearBackgroundItem, *checkSizeItem, *clearClipboardItem;

    void setupUi(QWidget *preview);
};

} // namespace orvane

#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace orvane {

struct StampDocument;

// The main menu of the main window: four menus with their items in order. Each item's
// objectName is its designed name (newfile, italicmode, ...).
struct MainMenuForm {
    // ﾌｧｲﾙ(&F): File1
    QMenu *fileMenu;
    QAction *resetItem, *openItem, *saveItem, *saveAsItem, *saveImageItem, *viewLogItem, *exitItem;
    // ｵﾌﾟｼｮﾝ設定(&O): SET1
    QMenu *optionsMenu;
    QAction *startPasswordItem, *nameLockItem, *redInkItem, *blackInkItem, *eraItem, *tiltItem, *filePasswordItem;
    // 状態設定(&J): SET2, with the output-format submenu clipin
    QMenu *stateMenu;
    QAction *startMinimisedItem, *taskbarIconItem, *trayIconItem, *defaultStartItem, *minimiseAfterTransferItem,
        *hintsItem, *clearClipboardItem;
    QAction *verticalFontItem, *lowerLinesItem, *smallTextLeftItem, *dateDoubleFrameItem, *nameDoubleFrameItem,
        *rectDoubleFrameItem, *transferPasswordItem, *transferLogItem, *stampNumberItem, *transferTimeItem,
        *fadedInkItem;
    QMenu *outputFormatMenu;
    QAction *metafileFormatItem, *bitmapFormatItem;
    // ﾍﾙﾌﾟ(&H): Help1
    QMenu *helpMenu;
    QAction *manualItem, *historyItem, *versionItem;

    void setupUi(QMenuBar *menuBar);
    // The check marks of the per-file options and of the output format.
    void showDocument(const StampDocument &doc);
};

} // namespace orvane

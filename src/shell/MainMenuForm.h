#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace orvane {

struct StampDocument;

// The main menu of the main window: four menus with their items in order.
struct MainMenuForm {
    QMenu *File1, *SET1, *SET2, *Help1, *clipin;
    // ﾌｧｲﾙ(&F)
    QAction *newfile, *openfile, *resave, *saveas, *GazoSave, *logview, *N1, *Orvane1;
    // ｵﾌﾟｼｮﾝ設定(&O)
    QAction *stpass, *OptLock, *N8, *aka1, *kuro1, *nengo, *anglebmp, *setpass;
    // 状態設定(&J)
    QAction *Iconst, *IconDisp, *TaskDisp, *DefaultStart, *IconAfterClip, *onepoint, *clipclr, *N7,
        *italicmode, *hidukegedan, *Komojilft, *hiduke2jusen, *Name2jusen, *Kaku2jusen, *clippasschk,
        *Logout, *dateoutimg, *Jikanoutimg, *Kasuremenu, *wmfmode, *bmpmode;
    // ﾍﾙﾌﾟ(&H)
    QAction *readme1, *tp1, *N2, *About1;

    void setupUi(QMenuBar *menuBar);
    // The check marks of the per-file options and of the output format.
    void showDocument(const StampDocument &doc);
};

} // namespace orvane

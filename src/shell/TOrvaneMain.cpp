/*
 * Builds the main window around one StampDocument and drives its start-up, all inside one
 * preference batch: the form is set up, the controls wired, the window placed off the screen, the
 * start file loaded and the per-user state applied. Every menu or button command runs through
 * DocumentCommands, ClipboardTransfer or the wiring handlers and then showDocument, which pushes
 * the whole document back into the controls. Rendering goes through RenderPipeline in a fixed
 * order: the shown pixmap is released, the pipeline renders, applyRenderResult sets the controls
 * the result asks for, and showPreview shows the new picture. Once the window is first shown,
 * Timer1 fires appear, which centres it and minimises it when the option says so.
 */
#include "shell/TOrvaneMain.h"

#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/ProgramIcon.h"
#include "platform/UserInteraction.h"
#include "output/ui/Tlogcomment.h"
#include "platform/ui/LongStep.h"
#include "protection/ui/Tcheckpass.h"
#include "shell/ItemLooks.h"
#include "shell/MinimiseRestore.h"
#include "shell/OptionToggles.h"
#include "shell/OrvaneMainForm.h"
#include "shell/PerUserStart.h"
#include "shell/StartFile.h"
#include "shell/TabWiring.h"
#include "shell/WindowWiring.h"
#include "shell/UpDown.h"
#include "trayicon/TTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace orvane {

// Members are built in their declaration order in the header, not in this list's order.
// m_settings, m_commands and m_nameLock may use m_codec, m_months, m_doc and m_options only
// because those are declared before them.
TOrvaneMain::TOrvaneMain(const MainWindowServices &services, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent),
      m_form(std::make_unique<OrvaneMainForm>()),
      m_ui(services.ui),
      m_preferences(services.preferences),
      m_codec(services.codec),
      m_doc(services.clock.today()),
      m_pipeline(m_doc, services.clock, services.random),
      m_settings{services.ui, services.filePassword, services.clock, m_months, m_codec},
      m_commands(m_doc, m_settings, services.preferences, *this),
      m_nameLock(services.preferences, services.ui, m_codec, nameLockDialogs(editing(), this, m_codec)),
      m_transfer(m_doc, m_pipeline, services.ui, services.clipboard, services.clock, *this),
      m_clipStamp(m_doc, m_pipeline, services.ui, services.clipboard, [this] { return m_commands.SaveAs(); }),
      m_centreTimer(new QTimer(this))
{
    // The whole start-up reaches the per-user store in one write.
    const PreferenceStore::Batch startUp(m_preferences);
    // Preference problems reach the user through showFailure for as long as the window lives; the
    // destructor removes this receiver.
    m_preferences.setProblemReceiver([this](const Error &problem) { showFailure(problem); });
    m_form->setupUi(this);
    m_centreTimer->setObjectName(QStringLiteral("Timer1"));
    // Single-shot, so appear runs once per start, and m_centred keeps showEvent from starting the
    // timer again.
    m_centreTimer->setSingleShot(true);
    m_centreTimer->setInterval(60);
    // The tray icon comes once the window shows: asking the desktop for a tray can take
    // long where it has none, and the window need not wait for that.
    QTimer::singleShot(0, this, &TOrvaneMain::createTrayIcon);
    // The lambda tells MinimiseRestore whether the tray icon exists, is visible and a system tray
    // is present. m_trayIcon is null until createTrayIcon has run, so before then the answer is
    // false.
    m_windowState = new MinimiseRestore(this, m_options, [this] {
        return m_trayIcon && m_trayIcon->visible() && QSystemTrayIcon::isSystemTrayAvailable();
    });
    m_toggles = new OptionToggles(m_form->menu, m_options, m_preferences, m_ui,
                                  [this](bool on, bool byUser) { showTrayIcon(on, byUser); }, this);
    connectControls(services);

    // The window sits two pixels past the right edge of the screen until appear moves it, e.g. at
    // x 1922 on a 1920-wide screen at the origin.
    placeOffScreen();
    takeProgramIcon();

    // Only the first argument counts: {"work"} gives "work.ini", which chooseStartFile prefers
    // over the remembered file.
    const QString fromCommandLine = commandLineFile(arguments);
    m_doc.ProgramDir = services.programDir;
    m_commands.LoadOrReset(chooseStartFile(fromCommandLine, m_doc.ProgramDir, m_preferences));

    // Runs after the load, so the era upgrade in startPerUser works on the document that was just
    // loaded or reset.
    startPerUser(services.clock);

    m_doc.statusFileText = statusTextForFile(m_doc.CurrentFile);
    // Whatever the load and the per-user steps changed, the document starts as unchanged.
    m_doc.DirtyFlag = false;
    showDocument();
}

TOrvaneMain::~TOrvaneMain()
{
    // Clears the receiver set in the constructor so a later problem in the store does not call
    // into this destroyed window.
    m_preferences.setProblemReceiver({});
}

void TOrvaneMain::connectControls(const MainWindowServices &services)
{
    OrvaneMainForm &f = *m_form;
    // Each command runs its action and then redraws every control from the document. A null button
    // means the command has only a menu item.
    const auto command = [this](QAction *action, QToolButton *button, auto run) {
        const auto handler = [this, run] {
            run();
            showDocument();
        };
        connect(action, &QAction::triggered, this, handler);
        if (button)
            connect(button, &QToolButton::clicked, this, handler);
    };
    command(f.menu.resetItem, f.resetButton, [this] { m_commands.Reset(); });
    command(f.menu.openItem, f.openButton, [this] { m_commands.Open(); });
    command(f.menu.saveItem, f.saveButton, [this] { m_commands.SaveToCurrent(); });
    command(f.menu.saveAsItem, f.saveAsButton, [this] { m_commands.SaveAs(); });
    // Exit only asks the window to close, so the ExitQuery in closeEvent decides whether it ends.
    connect(f.menu.exitItem, &QAction::triggered, this, &QWidget::close);
    connect(f.tabs, &QTabWidget::currentChanged, this, &TOrvaneMain::changeTab);
    connect(m_centreTimer, &QTimer::timeout, this, &TOrvaneMain::appear);
    f.statusBar->installEventFilter(this);

    const EditingWiring w = editing();
    wireDateTab(w, f.date, services.clock, m_months);
    wireNameTab(w, f.name);
    wireRectTab(w, f.rect);
    wireOptionMenu(w, f.menu);
    wireOutputFormat(w, f);
    wireTransfer(w, f, m_transfer);
    wirePictureCommands(w, f, m_pipeline, m_transfer);
    wireClipStamp(w, f, m_clipStamp);
    wireProtection(w, f.menu, this, m_codec, m_nameLock);
    wireViewers(w, f.menu, this, f.applicationIconLabel);
    wireTrayMenus(w, f, m_transfer, [this] { bringToFront(); });
    wireEraDialog(w, f.menu.eraItem, services.clock, m_months, this);
    wireTiltDialog(w, f.menu.tiltItem, this);
    // Set after wiring, these hooks let the transfer minimise the window through MinimiseRestore
    // and run its long steps through runLongStep.
    m_transfer.minimise = [this] { m_windowState->minimise(); };
    m_transfer.runLongStep = runLongStep;
}

EditingWiring TOrvaneMain::editing()
{
    // The window serves as both the editing host and the context object, so connections made with
    // it end when the window does.
    return {m_doc, m_ui, m_preferences, m_options, *this, this};
}

void TOrvaneMain::placeOffScreen()
{
    move(screen()->geometry().width() + 2, 0);
}

void TOrvaneMain::takeProgramIcon()
{
    m_form->applicationIconLabel->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    const QIcon icon = programIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void TOrvaneMain::startPerUser(const Clock &clock)
{
    // UpgradePerUserState returns the version of the last run, which is handed to the era upgrade
    // at the end. The month names are applied before that upgrade, since it is given m_months.
    const QString lastVersion = UpgradePerUserState(m_preferences, m_ui);
    ApplyMonthForm(m_preferences, m_months);
    m_nameLock.restore();
    m_toggles->applyStored();
    UpgradeEraAtStart(m_doc, m_preferences, lastVersion, clock.today(), m_months);
}

void TOrvaneMain::createTrayIcon()
{
    Result<TTrayIcon *> tray = TTrayIcon::create(this);
    // On failure the error is shown and m_trayIcon stays null, so showTrayIcon and the
    // MinimiseRestore lambda then treat the tray as absent.
    if (!tray) {
        showFailure(tray.error());
        return;
    }
    m_trayIcon = *tray;
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon1"));
    m_trayIcon->setIcon(windowIcon());
    m_trayIcon->setTipHelp(QStringLiteral("Orvane"));
    m_trayIcon->setLbPopupMenu(m_form->tray.leftMenu);
    m_trayIcon->setRbPopupMenu(m_form->tray.rightMenu);
    connect(m_trayIcon, &TTrayIcon::doubleClicked, this, &TOrvaneMain::bringToFront);
    showTrayIcon(m_options.trayIcon, false);
}

void TOrvaneMain::showTrayIcon(bool on, bool byUser)
{
    if (!m_trayIcon)
        return;
    // Without a tray at start the window keeps its taskbar entry; only a click is told.
    if (const Status shown = m_trayIcon->setVisible(on); !shown && byUser)
        showFailure(shown.error());
}

void TOrvaneMain::appear()
{
    m_centred = true;
    if (m_options.startMinimised)
        m_windowState->minimise();
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    // Centres the outer frame, not the client area: on a 1920×1080 screen at the origin, an
    // 800×600 frame goes to (560, 240).
    move(screenArea.x() + (screenArea.width() - outer.width()) / 2,
         screenArea.y() + (screenArea.height() - outer.height()) / 2);
}

void TOrvaneMain::bringToFront()
{
    m_windowState->restore();
}

void TOrvaneMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown off the screen first, the window moves to the centre once it has its frame.
    if (!m_centred)
        m_centreTimer->start();
    // Each show clears the old preview, then renders the active stamp afresh.
    clearPreview();
    renderActiveStamp();
    raise();
    activateWindow();
}

void TOrvaneMain::closeEvent(QCloseEvent *event)
{
    // The query decides; the controls are refreshed from the document whether the close goes ahead
    // or not.
    if (m_commands.ExitQuery())
        event->accept();
    else
        event->ignore();
    showDocument();
}

bool TOrvaneMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->statusBar && event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a double-click right of the file-status part toggles the output format, but every
        // double-click on the status bar is consumed either way.
        if (mouse->position().x() > OrvaneMainForm::kFileStatusWidth)
            toggleOutputFormat(editing());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOrvaneMain::clearPreview()
{
    releaseShownPreview();
    m_pipeline.ClearPreview();
    showPreview();
}

void TOrvaneMain::showFailure(const Error &error)
{
    m_ui.showFailure(error);
}

void TOrvaneMain::renderActiveStamp()
{
    releaseShownPreview();
    // Unlike redraw, this renders the active kind and shows only the preview, leaving the other
    // controls to its callers.
    applyRenderResult(m_pipeline.RenderActiveStamp());
    showPreview();
    Q_EMIT previewRendered();
}

void TOrvaneMain::redraw(StampKind kind)
{
    releaseShownPreview();
    // Renders the given kind, which need not be the active one, and then refreshes the preview and
    // every control.
    applyRenderResult(m_pipeline.render(kind));
    refreshPreview();
    Q_EMIT previewRendered();
}

void TOrvaneMain::redrawActive()
{
    renderActiveStamp();
    showDocument();
}

void TOrvaneMain::refreshPreview()
{
    showPreview();
    showDocument();
}

void TOrvaneMain::refreshControls()
{
    showDocument();
}

void TOrvaneMain::refreshStatus()
{
    m_form->fileStatus->setText(m_doc.statusFileText);
}

void TOrvaneMain::applyRenderResult(const Result<RenderResult> &rendered)
{
    if (!rendered) {
        showFailure(rendered.error());
        return;
    }
    const RenderResult &result = *rendered;
    OrvaneMainForm &f = *m_form;
    // The date band layout and the clip side-file label follow the result only while their tab is
    // active. The rectangle shape controls change whenever the result carries a value for them.
    if (m_doc.activeKind == StampKind::DateStamp)
        f.date.layOutLowerBand(result.dateLowerMultiLine);
    if (result.rectControls)
        f.rect.enableShapeControls(*result.rectControls);
    if (m_doc.activeKind == StampKind::ClipStamp)
        f.clip.sideFileLabel->setText(result.clipSideFile);
    f.backgroundPictureButton->setEnabled(result.backgroundButtonsEnabled);
    f.clearBackgroundButton->setEnabled(result.backgroundButtonsEnabled);
}

void TOrvaneMain::showPreview()
{
    const PreviewImage &preview = m_pipeline.previewImage();
    // The preview control takes the place and size the pipeline chose for the picture.
    m_form->preview->setGeometry(preview.place);
    // Kept in the picture's own format, the pixmap shares its pixels rather than copying them.
    m_form->preview->setPixmap(QPixmap::fromImage(preview.bitmap, Qt::NoFormatConversion));
}

void TOrvaneMain::releaseShownPreview()
{
    m_form->preview->clear();
}

void TOrvaneMain::showDocument()
{
    OrvaneMainForm &f = *m_form;
    {
        // Signals are blocked so that setting the tab does not emit currentChanged and run
        // changeTab, which would render again and call showDocument again.
        const QSignalBlocker quiet(f.tabs);
        f.tabs->setCurrentIndex(static_cast<int>(m_doc.activeKind));
    }
    f.date.showDocument(m_doc);
    f.name.showDocument(m_doc);
    f.rect.showDocument(m_doc);
    f.menu.showDocument(m_doc);
    showItemLooks(f, m_doc);
    const ClipModeIndications shown = indicationsFor(m_doc.General.clipMode);
    f.outputFormatPanel->setText(shown.modeText);
    f.formatStatus->setText(shown.transferFormatText);
    f.tray.formatToggleItem->setText(shown.toggleCaption);
    // When the mode forbids a background colour, the three background-colour buttons show the
    // forbidden cursor.
    for (QPushButton *background :
         {f.date.ink.backgroundColourButton, f.name.ink.backgroundColourButton, f.rect.ink.backgroundColourButton}) {
        if (shown.backgroundColourForbidden)
            background->setCursor(Qt::ForbiddenCursor);
        else
            background->unsetCursor();
    }
    f.outputSizeEdit->setText(m_doc.OutputSizeBox.text);
    f.fileStatus->setText(m_doc.statusFileText);
    showNameLock();
}

void TOrvaneMain::showNameLock()
{
    OrvaneMainForm &f = *m_form;
    const bool locked = m_nameLock.locked();
    f.menu.nameLockItem->setChecked(locked);
    // Locking makes the date and name text fields read-only rather than disabled, so their text
    // can still be selected.
    for (QLineEdit *field : {f.date.lowerEdit, f.date.smallTextEdit})
        field->setReadOnly(locked);
    for (QPlainTextEdit *field : {f.date.upperMemo, f.date.lowerMemo, f.name.nameMemo})
        field->setReadOnly(locked);
}

bool TOrvaneMain::saveAs()
{
    // The controls are refreshed whether or not the save happened, and the result is passed back.
    const bool saved = m_commands.SaveAs();
    showDocument();
    return saved;
}

LogComment TOrvaneMain::askLogComment(bool compulsory)
{
    return AskLogComment(m_ui, compulsory, this);
}

bool TOrvaneMain::confirmStampPassword(const std::function<QImage(int side)> &thumbnail)
{
    // The dialog checks against the document's StampPass and shows a thumbnail of
    // Tcheckpass::kImageSize pixels a side.
    Tcheckpass prompt(m_ui, Tcheckpass::Mode::Transfer, m_doc.General.StampPass, this,
                      thumbnail(Tcheckpass::kImageSize));
    return prompt.exec() == QDialog::Accepted;
}

void TOrvaneMain::changeTab(int index)
{
    // The index is taken as a StampKind, so the tab order must match that enum.
    m_doc.activeKind = static_cast<StampKind>(index);
    renderActiveStamp();
    showDocument();
}

} // namespace orvane

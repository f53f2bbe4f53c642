#pragma once

#include "dates/DateText.h"
#include "document/SettingsFile.h"
#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "output/TransferHost.h"
#include "render/RenderPipeline.h"
#include "shell/ClipStampCommands.h"
#include "shell/DocumentCommands.h"
#include "shell/EditingHost.h"
#include "shell/MainWindowServices.h"
#include "shell/NameLock.h"
#include "shell/OptionStates.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QTimer;

namespace orvane {

class Clock;
class MinimiseRestore;
class OptionToggles;
class TTrayIcon;
struct OrvaneMainForm;

// The main window: shows the one StampDocument in its controls, runs the start-up
// sequence when it is created (the caller shows it) and the exit query when it closes.
// Every failure on outside input reaches the user through showFailure.
class TOrvaneMain : public QMainWindow, private EditingHost, private TransferHost {
    Q_OBJECT

public:
    // arguments: the command line after the program name.
    TOrvaneMain(const MainWindowServices &services, const QStringList &arguments, QWidget *parent = nullptr);
    ~TOrvaneMain() override;

    const StampDocument &document() const { return m_doc; }
    const OptionStates &options() const { return m_options; }

    // The restore command, also what a second start of the program asks for: the window
    // comes back from the minimised or hidden state, normal, on a screen and in front.
    void bringToFront();

Q_SIGNALS:
    // A stamp was drawn into the preview.
    void previewRendered();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls(const MainWindowServices &services);
    void placeOffScreen();
    void takeProgramIcon();
    // Timer1: the minimise at start when it is wanted, and the window to the screen's centre.
    void appear();
    // TrayIcon1 with its picture, tip and menus, shown as the option says.
    void createTrayIcon();
    // The tray icon shown or hidden; a click that cannot show it is told so.
    void showTrayIcon(bool on, bool byUser);
    // Steps 2 to 9 of the per-user start: upgrade, month names, stored options, era upgrade.
    void startPerUser(const Clock &clock);

    void clearPreview() override;
    void renderActiveStamp() override;
    void showFailure(const Error &error) override;
    // The render's control states, or its failure shown.
    void applyRenderResult(const Result<RenderResult> &rendered);
    void showPreview();
    // The preview control lets go of the picture it shows, so that the render draws into
    // the same memory instead of holding a second picture beside it.
    void releaseShownPreview();
    // Every control from the document, after each command.
    void showDocument();

    void redraw(StampKind kind) override;
    void redrawActive() override;
    void refreshPreview() override;
    void refreshControls() override;
    void refreshStatus() override;
    EditingWiring editing();

    void changeTab(int index);
    // The name fields the name lock makes read-only, and its menu item's mark.
    void showNameLock();

    bool saveAs() override;
    LogComment askLogComment(bool compulsory) override;
    bool confirmStampPassword(const std::function<QImage(int side)> &thumbnail) override;

    std::unique_ptr<OrvaneMainForm> m_form;
    UserInteraction &m_ui;
    PreferenceStore &m_preferences;
    PasswordCodec m_codec;
    MonthNames m_months;
    OptionStates m_options;
    StampDocument m_doc;
    RenderPipeline m_pipeline;
    SettingsContext m_settings;
    DocumentCommands m_commands;
    NameLock m_nameLock;
    ClipboardTransfer m_transfer;
    TTrayIcon *m_trayIcon = nullptr;   // TrayIcon1
    OptionToggles *m_toggles;
    MinimiseRestore *m_windowState;
    ClipStampCommands m_clipStamp;
    QTimer *m_centreTimer;   // Timer1
    bool m_centred = false;
};

} // namespace orvane

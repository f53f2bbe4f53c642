#pragma once

#include "dates/DateText.h"
#include "document/SettingsFile.h"
#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "output/TransferHost.h"
#include "render/RenderPipeline.h"
#include "shell/DocumentCommands.h"
#include "shell/EditingHost.h"
#include "shell/MainWindowServices.h"
#include "shell/NameLock.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QTimer;

namespace orvane {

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

    // A second start of the program asks for this: the window comes back from the
    // minimised state and to the front.
    void bringToFront();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls(const MainWindowServices &services);
    // Items and buttons that have no command in this program are disabled, so that none
    // does nothing when chosen.
    void disableCommandsWithoutFunction();
    void placeOffScreen();
    void takeProgramIcon();
    void centreOnScreen();

    void clearPreview() override;
    void renderActiveStamp() override;
    void showFailure(const Error &error) override;
    // The render's control states, or its failure shown.
    void applyRenderResult(const Result<RenderResult> &rendered);
    void showPreview();
    // Every control from the document, after each command.
    void showDocument();

    void redraw(StampKind kind) override;
    void redrawActive() override;
    void refreshPreview() override;
    void refreshControls() override;
    void refreshStatus() override;
    EditingWiring editing();

    void changeTab(int index);
    void toggleDefaultStart(bool on);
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
    StampDocument m_doc;
    RenderPipeline m_pipeline;
    SettingsContext m_settings;
    DocumentCommands m_commands;
    NameLock m_nameLock;
    ClipboardTransfer m_transfer;
    QTimer *m_centreTimer;   // Timer1
    bool m_centred = false;
};

} // namespace orvane

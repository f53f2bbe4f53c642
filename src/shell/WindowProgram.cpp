/*
 * Runs the window program in order: the single-instance lock, the platform services, the start-up
 * password, then the main window and the event loop. A second start makes the lock emit
 * activationRequested, which raises the shown window and any modal dialog. A QPointer tracks the
 * window, null until it exists and again after it is destroyed.
 */
#include "shell/WindowProgram.h"

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "platform/ui/QtUserInteraction.h"
#include "platform/ui/SingleInstanceLock.h"
#include "protection/ui/DialogFilePasswordPrompt.h"
#include "protection/ui/TInPass.h"
#include "shell/StartUpPassword.h"
#include "shell/TOrvaneMain.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

namespace orvane {

std::unique_ptr<TOrvaneMain> openMainWindow(const MainWindowServices &services, const QStringList &arguments)
{
    // The prompt reports true only on an accepted dialog; CheckStartUpPassword decides whether it
    // is called at all.
    const auto prompt = [&services](const QString &storedForm) {
        TInPass dialog(services.ui, TInPass::Mode::StartUp, storedForm);
        return dialog.exec() == QDialog::Accepted;
    };
    if (!CheckStartUpPassword(services.preferences, services.ui, services.codec, prompt))
        return nullptr;
    return std::make_unique<TOrvaneMain>(services, arguments);
}

void bringInstanceToFront(TOrvaneMain *window)
{
    if (window)
        window->bringToFront();
    // A modal dialog can be open with no window yet, such as the start-up prompt, so it is raised
    // on its own.
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

int runWindowProgram(const QStringList &arguments)
{
    SingleInstanceLock lock(SingleInstanceLock::userPath(QStringLiteral("MutexOrvane")));
    // A second instance ends here with exit code 0.
    if (!lock.acquire())
        return 0;

    QtUserInteraction ui;
    QtPreferenceStore preferences;
    // Preference problems are shown as failures through the same user interaction.
    preferences.setProblemReceiver([&ui](const Error &problem) { ui.showFailure(problem); });
    SystemClock clock;
    UniformRandom random;
    DialogFilePasswordPrompt filePassword(ui);
    QtClipboard clipboard;
    // The trailing slash lets file names be appended directly.
    const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');

    QPointer<TOrvaneMain> shown;
    // Connected before the password prompt, so a second start during the prompt still raises it
    // while shown is null.
    QObject::connect(&lock, &SingleInstanceLock::activationRequested, &lock,
                     [&shown] { bringInstanceToFront(shown); });

    std::unique_ptr<TOrvaneMain> window =
        openMainWindow({ui, preferences, clock, random, filePassword, clipboard, programDir}, arguments);
    if (!window)
        return 0;
    // shown is set only after the window was created.
    shown = window.get();
    ui.setParent(window.get());
    window->show();
    // window stays alive until the event loop returns.
    return QApplication::exec();
}

} // namespace orvane

#include "shell/WindowProgram.h"

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "platform/ui/QtUserInteraction.h"
#include "platform/ui/SingleInstanceLock.h"
#include "protection/ui/DialogFilePasswordPrompt.h"
#include "shell/TOrvaneMain.h"

#include <QApplication>
#include <QDir>

namespace orvane {

int runWindowProgram(const QStringList &arguments)
{
    SingleInstanceLock lock(QStringLiteral("MutexOrvane"));
    if (!lock.acquire())
        return 0;

    QtUserInteraction ui;
    QtPreferenceStore preferences;
    SystemClock clock;
    UniformRandom random;
    DialogFilePasswordPrompt filePassword(ui);
    QtClipboard clipboard;
    const QString programDir = QDir(QApplication::applicationDirPath()).absolutePath() + QLatin1Char('/');
    TOrvaneMain window({ui, preferences, clock, random, filePassword, clipboard, programDir}, arguments);
    ui.setParent(&window);
    window.show();
    QObject::connect(&lock, &SingleInstanceLock::activationRequested, &window, &TOrvaneMain::bringToFront);
    return QApplication::exec();
}

} // namespace orvane

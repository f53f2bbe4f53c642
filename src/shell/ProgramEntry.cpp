#include "shell/ProgramEntry.h"

#include "output/ExportCommand.h"
#include "platform/Cp932.h"
#include "platform/FontResolver.h"
#include "platform/QtJapanese.h"
#include "platform/ui/QtUserInteraction.h"
#include "shell/WindowProgram.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace orvane {
namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
}

// Only serious messages from Qt reach stderr during an export, so that a failure stays
// the one line the export writes.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orvane: %s\n", qPrintable(message));
}

// The export draws headless: no window and no display, on the offscreen platform.
int runHeadlessExport(int argc, char *argv[], const QStringList &args)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    nameApplication();
    FontResolver::installSubstitutions();
    QTextStream err(stderr);
    if (const Status codec = cp932::available(); !codec) {
        err << "orvane: " << codec.error().message << Qt::endl;
        return static_cast<int>(codec.error().exitCode);
    }
    return runExport(args, err);
}

} // namespace

int runProgram(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (isExportCommand(args))
        return runHeadlessExport(argc, argv, args);

    QApplication app(argc, argv);
    nameApplication();
    installQtJapanese();
    FontResolver::installSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    if (const Status codec = cp932::available(); !codec) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(codec.error().message));
        QtUserInteraction().showFailure(codec.error());
        return static_cast<int>(codec.error().exitCode);
    }
    return runWindowProgram(QApplication::arguments().mid(1));
}

} // namespace orvane

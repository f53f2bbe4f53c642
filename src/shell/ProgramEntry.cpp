#include "shell/ProgramEntry.h"

#include "ProgramVersion.h"
#include "output/BatchExport.h"
#include "output/CommandLine.h"
#include "output/ExportCommand.h"
#include "platform/Cp932.h"
#include "platform/FileNames.h"
#include "platform/FontResolver.h"
#include "platform/QtJapanese.h"
#include "platform/ui/QtUserInteraction.h"
#include "shell/ProgramStyle.h"
#include "shell/WindowProgram.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>

#include <unistd.h>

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

// The export and the batch draw headless: no window and no display, on the offscreen
// platform.
int runHeadless(int argc, char *argv[], const std::function<int(QTextStream &)> &work)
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
    return work(err);
}

int runWindow(int argc, char *argv[], const QString &settings)
{
    // The menu bar stays in the window, whose fixed size counts it, rather than moving to a
    // desktop's global menu; nor does the start wait on the session bus to look for one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    nameApplication();
    installQtJapanese();
    FontResolver::installSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    if (const Status codec = cp932::available(); !codec) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(codec.error().message));
        QtUserInteraction().showFailure(codec.error());
        return static_cast<int>(codec.error().exitCode);
    }
    return runWindowProgram(settings.isEmpty() ? QStringList() : QStringList{settings});
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = encodeFileName(text);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int runProgram(int argc, char *argv[])
{
    // The arguments as the system hands them over, so that a file name that is not UTF-8
    // reaches its file.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(decodeFileName(QByteArrayView(argv[i])));
    const Result<CommandLine> line = parseCommandLine(args);
    if (!line) {
        print(stderr, QStringLiteral("orvane: %1 (orvane --help shows the usage)\n").arg(line.error().message));
        return static_cast<int>(line.error().exitCode);
    }
    switch (line->action) {
    case ProgramAction::Help:
        print(stdout, usageText());
        return 0;
    case ProgramAction::Version:
        print(stdout, QStringLiteral("orvane %1\n").arg(QLatin1String(kProgramVersion)));
        return 0;
    case ProgramAction::Export:
        return runHeadless(argc, argv, [&](QTextStream &err) { return runExport(line->request, err); });
    case ProgramAction::Batch:
        return runHeadless(argc, argv, [&](QTextStream &err) {
            return runBatch(line->batchSource, err, ::isatty(STDERR_FILENO) == 1);
        });
    case ProgramAction::Window:
        break;
    }
    return runWindow(argc, argv, line->settings);
}

} // namespace orvane

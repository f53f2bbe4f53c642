// The settings reader on arbitrary file contents. A file that loads is drawn, every kind,
// and saved, and must load again: the writer's output is always a settings file of this
// program.
#include "FuzzApplication.h"
#include "document/SettingsFile.h"
#include "platform/Clock.h"
#include "platform/HeadlessUserInteraction.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using namespace orvane;

// The user who knows every password.
class AcceptingPrompt final : public FilePasswordPrompt {
public:
    bool ask(const QString &, const QString &) override { return true; }
};

// Memory-backed when the system has it: the target writes two files per input.
QString workFolder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/orvane-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/orvane-fuzz-XXXXXX"));
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    orvane::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString input = workFolder() + QStringLiteral("/input.ini");
    static const QString saved = workFolder() + QStringLiteral("/saved.ini");
    static const MonthNames months;
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    HeadlessUserInteraction ui;
    AcceptingPrompt prompt;
    const FixedClock clock(QDateTime(QDate(2019, 6, 1), QTime(9, 0)));
    SettingsContext context{ui, prompt, clock, months, PasswordCodec(1)};

    StampDocument doc{QDate(2019, 6, 1)};
    if (!LoadSettingsFile(doc, input, context))
        return 0;
    // Whatever the file holds draws (a failure is a Result, never a crash).
    UniformRandom random(1);
    RenderPipeline pipeline(doc, clock, random);
    for (int kind = 0; kind < kStampKindCount; ++kind)
        (void)pipeline.render(static_cast<StampKind>(kind));
    QFile::remove(saved);
    if (!SaveSettingsFile(doc, saved, context))
        __builtin_trap();
    StampDocument again{QDate(2019, 6, 1)};
    if (!LoadSettingsFile(again, saved, context))
        __builtin_trap();
    return 0;
}

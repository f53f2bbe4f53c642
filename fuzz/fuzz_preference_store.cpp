// The per-user store file on arbitrary contents, read through the preference table as a
// start-up reads it, then changed and read again by a second store as the next run would.
#include "platform/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using namespace orvane;

// Memory-backed when the system has it: the target writes the file for every input.
QString workFolder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/orvane-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/orvane-fuzz-XXXXXX"));
    return dir.path();
}

// Every value as the program reads it: a problem is told, never a crash.
void readAll(const PreferenceStore &store)
{
    for (const PreferenceRow &row : preferenceTable()) {
        const QString text = store.read(row.key);
        if (row.type != PreferenceType::Text)
            (void)store.isOn(row.key);
        if (text.isEmpty() && !row.whenMissing.isEmpty())
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = workFolder() + QStringLiteral("/store.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    int problems = 0;
    const auto count = [&problems](const Error &) { ++problems; };
    {
        QtPreferenceStore store(path);
        store.setProblemReceiver(count);
        readAll(store);
        const PreferenceStore::Batch startUp(store);
        store.write(Preference::Version, QStringLiteral("2.7"));
        store.setOn(Preference::TrayDisp, true);
        store.write(Preference::ActiveFile, QStringLiteral("/seal/部署, 1.ini"));
    }
    QtPreferenceStore nextRun(path);
    nextRun.setProblemReceiver(count);
    readAll(nextRun);
    // What this program wrote reads back as written.
    if (nextRun.read(Preference::Version) != QLatin1String("2.7") || !nextRun.isOn(Preference::TrayDisp) ||
        nextRun.read(Preference::ActiveFile) != QStringLiteral("/seal/部署, 1.ini"))
        __builtin_trap();
    return 0;
}

#include "output/ExportSettings.h"

#include "dates/DateText.h"
#include "document/ProfileFile.h"
#include "document/SettingsFile.h"
#include "output/CommandLine.h"
#include "platform/Clock.h"
#include "platform/HeadlessUserInteraction.h"
#include "platform/InputFile.h"
#include "platform/PathProblem.h"

#include <QCoreApplication>

namespace orvane {
namespace {

// Answers the file-password prompt with the password of the password file, once.
class PasswordFilePrompt final : public FilePasswordPrompt {
public:
    explicit PasswordFilePrompt(std::optional<QString> password) : m_password(std::move(password)) {}

    bool ask(const QString &, const QString &storedForm) override
    {
        m_asked = true;
        return m_password && PasswordCodec::Matches(storedForm, *m_password);
    }
    bool asked() const { return m_asked; }

private:
    std::optional<QString> m_password;
    bool m_asked = false;
};

// Passwords are short; a longer first line is not one.
constexpr qint64 kMaxPasswordBytes = 1024;

// The first line of the password file (UTF-8), without its line end; none without a file.
Result<std::optional<QString>> readPassword(const QString &passwordFile)
{
    if (passwordFile.isEmpty())
        return std::optional<QString>();
    const Result<QByteArray> line = readFirstLine(passwordFile, kMaxPasswordBytes);
    if (!line) {
        return Error::failed(
            QStringLiteral("cannot read the password file '%1': %2").arg(passwordFile, line.error().message));
    }
    return std::optional(QString::fromUtf8(*line));
}

// A message of the window's boxes as one line of the command line.
QString oneLine(const QString &message)
{
    return displayText(message).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QString programDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

Result<LoadedSettings> loadExportSettings(const QString &argument, const QString &passwordFile, const Clock &clock)
{
    const QString path = settingsFilePath(argument, programDir());
    if (!pathExists(path))
        return Error::failed(QStringLiteral("cannot read the settings file '%1': there is no such file").arg(path));
    // The reader's own reasons (a folder, a FIFO, too large), which the window's message
    // gives only among its other lines.
    if (const Result<ProfileFile> readable = ProfileFile::read(path); !readable) {
        return Error::failed(
            QStringLiteral("cannot read the settings file '%1': %2").arg(path, readable.error().message));
    }
    const Result<std::optional<QString>> password = readPassword(passwordFile);
    if (!password)
        return password.error();
    PasswordFilePrompt prompt(*password);

    HeadlessUserInteraction ui;
    const MonthNames months;
    SettingsContext context{ui, prompt, clock, months};
    LoadedSettings loaded{StampDocument(clock.today()), {}};
    if (const Status done = LoadSettingsFile(loaded.document, path, context); !done) {
        if (prompt.asked()) {
            return Error::failed(passwordFile.isEmpty()
                       ? QStringLiteral("'%1' has a password: give it in a file with --password-file").arg(path)
                       : QStringLiteral("the password in '%1' does not open '%2'").arg(passwordFile, path));
        }
        return Error::failed(
            QStringLiteral("cannot read the settings file '%1': %2").arg(path, oneLine(done.error().message)));
    }
    // The clip stamp's picture lies beside the settings file.
    loaded.document.CurrentFile = path;
    for (const QString &notice : ui.messages())
        loaded.notices << QStringLiteral("%1: %2").arg(path, notice);
    return loaded;
}

Result<LoadedSettings> ExportSettingsCache::load(const QString &argument, const QString &passwordFile,
                                                 const Clock &clock)
{
    const std::pair key(argument, passwordFile);
    std::lock_guard lock(m_mutex);
    auto found = m_loaded.find(key);
    if (found == m_loaded.end())
        found = m_loaded.emplace(key, loadExportSettings(argument, passwordFile, clock)).first;
    return found->second;
}

} // namespace orvane

#include "output/ExportSettings.h"

#include "dates/DateText.h"
#include "document/SettingsFile.h"
#include "platform/HeadlessUserInteraction.h"

#include <QFile>
#include <QFileInfo>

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

// The first line of the password file, without its line end; none without a file.
Result<std::optional<QString>> readPassword(const QString &passwordFile)
{
    if (passwordFile.isEmpty())
        return std::optional<QString>();
    QFile file(passwordFile);
    if (!file.open(QIODevice::ReadOnly))
        return Error::failed(
            QStringLiteral("cannot read the password file '%1': %2").arg(passwordFile, file.errorString()));
    const QByteArray contents = file.readAll();
    const QByteArray line = contents.left(contents.indexOf('\n'));
    return std::optional(QString::fromLocal8Bit(line.endsWith('\r') ? line.chopped(1) : line));
}

// A message of the window's boxes as one line of the command line.
QString oneLine(const QString &message)
{
    return displayText(message).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QString settingsPath(const QString &argument)
{
    return argument.contains(QLatin1String(".ini")) ? argument : argument + QStringLiteral(".ini");
}

} // namespace

Status loadExportSettings(StampDocument &doc, const QString &argument, const QString &passwordFile,
                          const Clock &clock)
{
    const QString path = QFileInfo(settingsPath(argument)).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return Error::failed(QStringLiteral("cannot read the settings file '%1': there is no such file").arg(path));
    const Result<std::optional<QString>> password = readPassword(passwordFile);
    if (!password)
        return password.error();
    PasswordFilePrompt prompt(*password);

    HeadlessUserInteraction ui;
    const MonthNames months;
    SettingsContext context{ui, prompt, clock, months};
    const Status loaded = LoadSettingsFile(doc, path, context);
    if (loaded)
        return {};
    if (prompt.asked()) {
        return Error::failed(passwordFile.isEmpty()
                   ? QStringLiteral("'%1' has a password: give it in a file with --password-file").arg(path)
                   : QStringLiteral("the password in '%1' does not open '%2'").arg(passwordFile, path));
    }
    return Error::failed(QStringLiteral("cannot read the settings file '%1': %2").arg(path, oneLine(loaded.error().message)));
}

} // namespace orvane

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

// The first line of the password file, without its line end.
std::optional<QString> readPassword(const QString &passwordFile, QString &problem)
{
    if (passwordFile.isEmpty())
        return std::nullopt;
    QFile file(passwordFile);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot read the password file '%1': %2").arg(passwordFile, file.errorString());
        return std::nullopt;
    }
    const QByteArray contents = file.readAll();
    const QByteArray line = contents.left(contents.indexOf('\n'));
    return QString::fromLocal8Bit(line.endsWith('\r') ? line.chopped(1) : line);
}

QString settingsPath(const QString &argument)
{
    return argument.contains(QLatin1String(".ini")) ? argument : argument + QStringLiteral(".ini");
}

} // namespace

std::optional<QString> loadExportSettings(StampDocument &doc, const QString &argument,
                                          const QString &passwordFile, const Clock &clock)
{
    const QString path = QFileInfo(settingsPath(argument)).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return QStringLiteral("cannot read the settings file '%1': there is no such file").arg(path);
    QString problem;
    PasswordFilePrompt prompt(readPassword(passwordFile, problem));
    if (!problem.isEmpty())
        return problem;

    HeadlessUserInteraction ui;
    const MonthNames months;
    SettingsContext context{ui, prompt, clock, months};
    if (LoadSettingsFile(doc, path, context))
        return std::nullopt;
    if (prompt.asked()) {
        return passwordFile.isEmpty()
                   ? QStringLiteral("'%1' has a password: give it in a file with --password-file").arg(path)
                   : QStringLiteral("the password in '%1' does not open '%2'").arg(passwordFile, path);
    }
    return QStringLiteral("cannot read the settings file '%1': %2").arg(path, ui.messages().join(QLatin1Char(' ')));
}

} // namespace orvane

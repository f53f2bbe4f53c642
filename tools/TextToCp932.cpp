// Converts a UTF-8 text file of the source tree to the CP932 text file installed beside
// the program, with CR LF line ends, through the program's own converter. Fails, naming
// the line, on bytes that are not UTF-8 and on a character that has no CP932 form.
#include "platform/Cp932.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return fail(QStringLiteral("usage: text_to_cp932 INPUT.utf8 OUTPUT"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(input, in.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(in.readAll());
    if (utf8.hasError())
        return fail(QStringLiteral("%1: not UTF-8").arg(input));
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);

    QByteArray converted;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> bytes = orvane::cp932::encodeExact(lines.at(i));
        if (!bytes)
            return fail(QStringLiteral("%1:%2: a character has no CP932 form: %3").arg(input).arg(i + 1).arg(lines.at(i)));
        converted += *bytes + "\r\n";
    }
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(converted) != converted.size() || !out.commit())
        return fail(QStringLiteral("%1: %2").arg(output, out.errorString()));
    return 0;
}

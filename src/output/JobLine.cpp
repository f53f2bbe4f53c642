/*
 * Splits one batch line into arguments with a small state machine: quote holds the open quote
 * character (null outside quotes), current gathers the word being built, and inWord tells whether
 * a word has begun, so that '' or "" still gives an empty argument.
 */
#include "output/JobLine.h"

#include "platform/FileNames.h"

namespace orvane {

Result<QStringList> splitJobLine(QByteArrayView line)
{
    const QString text = decodeFileName(line);
    QStringList args;
    QString current;
    bool inWord = false;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quote == u'\'') {
            if (c == u'\'')
                quote = QChar();
            else
                current += c;
        } else if (quote == u'"') {
            if (c == u'"')
                quote = QChar();
            else if (c == u'\\' && i + 1 < text.size() && (text.at(i + 1) == u'"' || text.at(i + 1) == u'\\'))
                current += text.at(++i);
            else
                current += c;
        } else if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            if (inWord)
                args << current;
            current.clear();
            inWord = false;
        } else if (c == u'#' && !inWord && args.isEmpty()) {
            return QStringList();
        } else {
            inWord = true;
            // A backslash that is the very last character has nothing to take, so it stays a
            // literal backslash.
            if (c == u'\'' || c == u'"')
                quote = c;
            else if (c == u'\\' && i + 1 < text.size())
                current += text.at(++i);
            else
                current += c;
        }
    }
    // Checked before the last word is kept, so an unclosed quote fails the whole line instead of
    // giving a partial argument.
    if (!quote.isNull())
        return Error::wrongArguments(QStringLiteral("the quote %1 is not closed").arg(quote));
    if (inWord)
        args << current;
    return args;
}

} // namespace orvane

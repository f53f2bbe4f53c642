#pragma once

#include "document/StampDocument.h"
#include "protection/PasswordCodec.h"

#include <random>

namespace orvane::test {

// Documents with every settings field drawn at random, within what a settings file can
// hold: CP932 texts without blanks at the ends of single values, multi-line texts that
// keep at least one line, numbers within the ranges of their controls.
class RandomDocument {
public:
    explicit RandomDocument(unsigned seed, const PasswordCodec &codec) : m_rng(seed), m_codec(codec) {}
    StampDocument next();
    // The plain password of the last document's stored form; empty when it has none.
    const QString &password() const { return m_password; }

private:
    int number(int minimum, int maximum);
    bool chance();
    QString text(int maxChars);
    QString nonEmptyText(int maxChars);
    QStringList lines(int minimum);
    QString font();
    Colour colour();
    NumberBox box(int minimum, int maximum);
    FontStyle style();
    void item(TextLineSpec &item);
    LabelSpec label();
    void clipFields(CommonStampFields &c);
    void common(CommonStampFields &c);

    std::mt19937 m_rng;
    const PasswordCodec &m_codec;
    QString m_password;
};

} // namespace orvane::test

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace orvane::test {

// Types text into widget one character at a time, as a keyboard (or an input method that
// commits single characters) would. QTest::keyClicks takes Latin-1 only.
inline void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const Qt::Key key = character.size() == 1 && character.at(0).unicode() < 0x80
                                ? static_cast<Qt::Key>(character.at(0).toUpper().unicode())
                                : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
        i += length;
    }
}

} // namespace orvane::test

/*
 * A masked password field. It can take back any edit that a caller's rule refuses, and it empties
 * itself whenever it is shown or hidden.
 */
#include "protection/ui/PasswordEdit.h"

#include <algorithm>

namespace orvane {

PasswordEdit::PasswordEdit(QWidget *parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    // The style's password character; Qt's own default is a dot.
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void PasswordEdit::keepTextsWhere(bool (*allowed)(const QString &))
{
    m_allowed = allowed;
    m_lastAllowed = text();
    // Only allowed texts are remembered, so a refused edit can never become the text that
    // checkEdit restores.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        if (m_allowed(now))
            m_lastAllowed = now;
    });
    connect(this, &QLineEdit::textEdited, this, &PasswordEdit::checkEdit);
}

void PasswordEdit::checkEdit(const QString &edited)
{
    if (m_allowed(edited))
        return;
    // Keeps the cursor where it was before the edit. For example, with "ab" allowed and "abあ"
    // typed at cursor 3, it becomes 3 − (3 − 2) = 2.
    const qsizetype cursor = cursorPosition() - (edited.size() - m_lastAllowed.size());
    setText(m_lastAllowed);
    setCursorPosition(static_cast<int>(std::max<qsizetype>(0, cursor)));
    Q_EMIT textRefused();
}

void PasswordEdit::showEvent(QShowEvent *event)
{
    clear();
    QLineEdit::showEvent(event);
}

void PasswordEdit::hideEvent(QHideEvent *event)
{
    clear();
    QLineEdit::hideEvent(event);
}

} // namespace orvane

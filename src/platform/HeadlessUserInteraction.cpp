/*
 * Stands in for dialogs without a window: each message text is recorded as one line, and questions
 * or boxes offering more than Ok get No.
 */
#include "platform/HeadlessUserInteraction.h"

namespace orvane {

bool HeadlessUserInteraction::askYesNo(const QString &text)
{
    keep(text);
    return false;
}

MessageAnswer HeadlessUserInteraction::plainBox(const QString &, const QString &text, MessageButtons buttons)
{
    keep(text);
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

void HeadlessUserInteraction::keep(const QString &text)
{
    m_messages << displayText(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

} // namespace orvane

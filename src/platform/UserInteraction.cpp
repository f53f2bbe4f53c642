/*
 * Prepares message text for display and sends an Error to the box its kind names, built on the
 * pure virtual boxes of UserInteraction.
 */
#include "platform/UserInteraction.h"

#include "platform/SystemReason.h"

namespace orvane {

QString displayText(const QString &text)
{
    QString shown = text;
    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing lone "\r" first would give
    // "a\n\nb".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return withJapaneseReasons(shown);
}

QString UserInteraction::chooseSaveFile(const FileDialogOptions &request)
{
    const std::optional<SaveChoice> chosen = chooseSaveTarget(request);
    return chosen ? chosen->path : QString();
}

void UserInteraction::showFailure(const Error &error)
{
    switch (error.box) {
    case ErrorBox::ApplicationError:
        applicationError(error.message);
        return;
    case ErrorBox::Information:
        beep();
        information(error.message);
        return;
    case ErrorBox::Warning:
        beep();
        warning(error.message);
        return;
    }
}

} // namespace orvane

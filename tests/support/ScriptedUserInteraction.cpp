/*
 * Records each message or question the program sends through the user-interaction service in
 * m_calls, and answers questions from m_script. m_script is a queue that the answer* methods fill
 * in the order the test expects the questions. Each question first records its call through
 * record(), then pops the front of the script through take(). take() fails the test when the
 * script is empty or its front is of another kind. A beep sets a flag that the next recorded call
 * takes as afterBeep, and the destructor reports every answer still left.
 */
#include "support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace orvane::test {

// Runs when the object goes out of scope at the end of a test, so each scripted answer that no
// question consumed adds its own failure.
ScriptedUserInteraction::~ScriptedUserInteraction()
{
    for (const Scripted &s : m_script)
        ADD_FAILURE() << "scripted answer for a " << s.kind.toStdString() << " was never asked for";
}

// Each answer is queued under the same kind string its question passes to take(), so the answer*
// calls must come in the same order as the questions.
void ScriptedUserInteraction::answerYesNo(bool yes) { m_script.push_back({QStringLiteral("askYesNo"), yes}); }
void ScriptedUserInteraction::answerPlain(MessageAnswer answer) { m_script.push_back({QStringLiteral("plainBox"), answer}); }
void ScriptedUserInteraction::answerColour(std::optional<QColor> colour) { m_script.push_back({QStringLiteral("colour"), colour}); }
void ScriptedUserInteraction::answerFont(std::optional<FontChoice> font) { m_script.push_back({QStringLiteral("font"), font}); }
void ScriptedUserInteraction::answerOpenFile(const QString &path) { m_script.push_back({QStringLiteral("open"), path}); }
void ScriptedUserInteraction::answerSaveFile(const QString &path, int filterIndex)
{
    m_script.push_back({QStringLiteral("save"), SaveChoice{path, filterIndex}});
}

QStringList ScriptedUserInteraction::texts(const QString &kind) const
{
    // An empty kind matches every call, so texts() with no argument lists every shown text in call
    // order.
    QStringList out;
    for (const InteractionCall &c : m_calls) {
        if (kind.isEmpty() || c.kind == kind)
            out << c.text;
    }
    return out;
}

// Forgets recorded calls and beeps but keeps the script, so answers queued earlier and never used
// still fail in the destructor.
void ScriptedUserInteraction::clear()
{
    m_calls.clear();
    m_beeps = 0;
    m_pendingBeep = false;
}

// Returns a reference into m_calls so the caller can fill in title, buttons or the dialog request;
// a later push_back may reallocate the vector, so the reference is used at once.
InteractionCall &ScriptedUserInteraction::record(const QString &kind, const QString &text)
{
    InteractionCall call;
    call.kind = kind;
    call.text = text;
    // The beep flag is consumed here, so a beep marks only the call directly after it: beep(),
    // warning(), information() marks the warning alone.
    call.afterBeep = m_pendingBeep;
    m_pendingBeep = false;
    m_calls.push_back(call);
    return m_calls.back();
}

std::optional<ScriptedUserInteraction::Answer> ScriptedUserInteraction::take(const QString &kind,
                                                                             const QString &text)
{
    // A mismatch is reported but not thrown, and the queued entry stays in place; the caller then
    // falls back to its cancel-like result.
    if (m_script.empty() || m_script.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kind.toStdString() << ": " << text.toStdString()
                      << (m_script.empty() ? std::string(" (script empty)")
                                           : " (script expects " + m_script.front().kind.toStdString() + ")");
        return std::nullopt;
    }
    Answer answer = m_script.front().answer;
    m_script.pop_front();
    return answer;
}

void ScriptedUserInteraction::beep()
{
    ++m_beeps;
    m_pendingBeep = true;
}

void ScriptedUserInteraction::information(const QString &text) { record(QStringLiteral("information"), text); }
void ScriptedUserInteraction::warning(const QString &text) { record(QStringLiteral("warning"), text); }
void ScriptedUserInteraction::applicationError(const QString &text) { record(QStringLiteral("error"), text); }

bool ScriptedUserInteraction::askYesNo(const QString &text)
{
    record(QStringLiteral("askYesNo"), text).buttons = MessageButtons::YesNo;
    const auto answer = take(QStringLiteral("askYesNo"), text);
    // Without a usable scripted answer, askYesNo gives false, the same as No.
    return answer && std::get<bool>(*answer);
}

MessageAnswer ScriptedUserInteraction::plainBox(const QString &title, const QString &text, MessageButtons buttons)
{
    InteractionCall &call = record(QStringLiteral("plainBox"), text);
    call.title = title;
    call.buttons = buttons;
    // A box with only an Ok button needs no script entry; it is recorded and answered Ok at once.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    const auto answer = take(QStringLiteral("plainBox"), text);
    // Without a scripted answer the box counts as cancelled.
    return answer ? std::get<MessageAnswer>(*answer) : MessageAnswer::Cancel;
}

std::optional<QColor> ScriptedUserInteraction::chooseColour(const QColor &initial)
{
    // The colour dialog is recorded under QColor::name() of the initial colour, for example
    // #ff0000 for red, and texts("colour") returns that.
    record(QStringLiteral("colour"), initial.name());
    const auto answer = take(QStringLiteral("colour"), initial.name());
    return answer ? std::get<std::optional<QColor>>(*answer) : std::nullopt;
}

std::optional<FontChoice> ScriptedUserInteraction::chooseFont(const FontChoice &initial)
{
    // The font dialog is recorded under the initial face, and the whole initial choice is kept in
    // fontPreset.
    record(QStringLiteral("font"), initial.face).fontPreset = initial;
    const auto answer = take(QStringLiteral("font"), initial.face);
    return answer ? std::get<std::optional<FontChoice>>(*answer) : std::nullopt;
}

QString ScriptedUserInteraction::chooseOpenFile(const FileDialogOptions &request)
{
    record(QStringLiteral("open"), request.title).fileSpec = request;
    const auto answer = take(QStringLiteral("open"), request.title);
    return answer ? std::get<QString>(*answer) : QString();
}

std::optional<SaveChoice> ScriptedUserInteraction::chooseSaveTarget(const FileDialogOptions &request)
{
    record(QStringLiteral("save"), request.title).fileSpec = request;
    const auto answer = take(QStringLiteral("save"), request.title);
    // An empty scripted path means the user cancelled, so it gives nullopt, the same as a missing
    // answer.
    if (!answer || std::get<SaveChoice>(*answer).path.isEmpty())
        return std::nullopt;
    return std::get<SaveChoice>(*answer);
}

} // namespace orvane::test

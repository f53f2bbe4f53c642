#pragma once

#include "platform/UserInteraction.h"

#include <QStringList>

#include <deque>
#include <variant>
#include <vector>

namespace orvane::test {

// One thing the program showed or asked.
struct InteractionCall {
    QString kind;          // information, askYesNo, warning, plainBox, error, colour, font, open, save
    QString title;         // plain boxes only
    QString text;          // message text, or the dialog title
    MessageButtons buttons = MessageButtons::Ok;
    bool afterBeep = false;
    FileDialogOptions fileSpec;   // open and save dialogs
    FontChoice fontPreset;     // font dialog
};

// The test double of the user-interaction service: records every call and answers
// questions from a script. A question the script does not expect fails the test, and
// so does a script left with unused answers.
class ScriptedUserInteraction : public UserInteraction {
public:
    ~ScriptedUserInteraction() override;

    void answerYesNo(bool yes);
    void answerPlain(MessageAnswer answer);
    void answerColour(std::optional<QColor> colour);
    void answerFont(std::optional<FontChoice> font);
    void answerOpenFile(const QString &path);   // empty = cancel
    // empty = cancel; filterIndex 1 is the first filter
    void answerSaveFile(const QString &path, int filterIndex = 1);

    const std::vector<InteractionCall> &calls() const { return m_calls; }
    // The texts of the calls of one kind (all kinds when empty), in order.
    QStringList texts(const QString &kind = QString()) const;
    int beeps() const { return m_beeps; }
    bool scriptUsedUp() const { return m_script.empty(); }
    void clear();

    void beep() override;
    void information(const QString &text) override;
    bool askYesNo(const QString &text) override;
    void warning(const QString &text) override;
    MessageAnswer plainBox(const QString &title, const QString &text, MessageButtons buttons) override;
    void applicationError(const QString &text) override;
    std::optional<QColor> chooseColour(const QColor &initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    QString chooseOpenFile(const FileDialogOptions &request) override;
    std::optional<SaveChoice> chooseSaveTarget(const FileDialogOptions &request) override;

private:
    using Answer =
        std::variant<bool, MessageAnswer, std::optional<QColor>, std::optional<FontChoice>, QString, SaveChoice>;
    struct Scripted {
        QString kind;
        Answer answer;
    };
    InteractionCall &record(const QString &kind, const QString &text);
    std::optional<Answer> take(const QString &kind, const QString &text);

    std::vector<InteractionCall> m_calls;
    std::deque<Scripted> m_script;
    bool m_pendingBeep = false;
    int m_beeps = 0;
};

} // namespace orvane::test

#pragma once

#include "platform/Result.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace orvane {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// A font as the font dialog hands it over: face, style, colour, size in points and
// the writing systems the face supports (the character-set test of the font command).
struct FontChoice {
    QString face;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    QColor colour = Qt::black;
    int pointSize = 0;
    bool supportsJapaneseOrChinese = true;
};

// What the open and save dialogs are given.
struct FileDialogOptions {
    QString title;
    QString filter;          // Qt filter text, e.g. "設定ﾌｧｲﾙ(*.ini)"
    // Without the dot. A save dialog with several filters appends the chosen filter's
    // extension instead, as the Windows dialog does.
    QString defaultSuffix;
    QString initialDir;
    QString initialFile;
    bool confirmOverwrite = true;
    // An open dialog shows the picture of the file under the cursor, drawn by this into
    // at most the given size; no preview when empty.
    std::function<QImage(const QString &path, QSize size)> picturePreview;
};

// A file chosen in a save dialog, with the filter chosen beside it (1 for the first).
struct SaveChoice {
    QString path;
    int filterIndex = 1;
};

// Every message box, question, beep and common dialog goes through this service, so
// tests can script the answers and check the exact texts. Texts use "\r\n" for line
// breaks exactly as written; implementations show them as line breaks.
class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    virtual void beep() = 0;
    // Information box with one OK button.
    virtual void information(const QString &text) = 0;
    // Information box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    // Box without icon, with its own title.
    virtual MessageAnswer plainBox(const QString &title, const QString &text, MessageButtons buttons) = 0;
    // The application's error handler: an unexpected failure that stopped an operation.
    virtual void applicationError(const QString &text) = 0;

    virtual std::optional<QColor> chooseColour(const QColor &initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    // Empty result = cancelled.
    virtual QString chooseOpenFile(const FileDialogOptions &request) = 0;
    // Nothing = cancelled.
    virtual std::optional<SaveChoice> chooseSaveTarget(const FileDialogOptions &request) = 0;
    // The chosen path alone; empty = cancelled.
    QString chooseSaveFile(const FileDialogOptions &request);

    // Shows a failure in the box its Error asks for (information and warning boxes after a beep).
    void showFailure(const Error &error);
};

// The text as a box shows it: "\r\n" and lone "\r" become "\n", and the system's reasons
// for the common failures read in Japanese (withJapaneseReasons).
QString displayText(const QString &text);

} // namespace orvane

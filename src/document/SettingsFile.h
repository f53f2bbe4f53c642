#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"
#include "protection/PasswordCodec.h"

#include <QString>

namespace orvane {

class Clock;
class MonthNames;
class UserInteraction;

// Asks for the per-file password of a settings file (the TInPass prompt in its
// settings-file mode). Returns true only after a password that matches storedForm was typed.
class FilePasswordPrompt {
public:
    virtual ~FilePasswordPrompt() = default;
    virtual bool ask(const QString &pathLowerCased, const QString &storedForm) = 0;
};

struct SettingsContext {
    UserInteraction &ui;
    FilePasswordPrompt &passwordPrompt;
    const Clock &clock;
    const MonthNames &months;
    // Re-protects legacy per-file passwords as they are read.
    PasswordCodec codec{};
};

// Reads the file (path not empty) into the document. Fails when the file is missing,
// refused, its password prompt was cancelled or its password value is damaged: the stamp
// fields and options are as they were and CurrentFile is cleared. A required key that is
// missing or unusable takes its reset default and the user is told which keys did.
// Sets and clears doc.LoadingFlag; does not redraw.
Status LoadSettingsFile(StampDocument &doc, const QString &path, SettingsContext &context);

// Writes the whole document atomically, keeping the lines of an existing file that it does
// not write. Values over 254 bytes are shortened and the user is told which. Fails when
// the file could not be written; the previous file is intact then. Commits the saved
// number boxes; does not change CurrentFile or DirtyFlag.
Status SaveSettingsFile(StampDocument &doc, const QString &path, SettingsContext &context);

} // namespace orvane

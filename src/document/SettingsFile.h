#pragma once

// Contract of the settings-file reader and writer. The settings helper owns the
// implementation and may extend this header; callers rely on what is declared here.

#include "document/StampDocument.h"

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
};

// Reads the file into the document. False when the file is missing, refused or its
// password prompt was cancelled; the user has been told, and the stamp fields and options
// are as they were. Sets and clears doc.LoadingFlag; does not redraw.
bool LoadSettingsFile(StampDocument &doc, const QString &path, SettingsContext &context);

// Writes the whole document atomically. False when the file could not be written: the
// user has been told, the previous file is intact. Does not change CurrentFile or DirtyFlag.
bool SaveSettingsFile(StampDocument &doc, const QString &path, SettingsContext &context);

} // namespace orvane

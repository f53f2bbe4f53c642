#pragma once

#include <QString>

namespace orvane {

struct Error;
class PreferenceStore;
struct FileDialogOptions;
struct SettingsContext;
struct StampDocument;

// What the file commands need of the window: the preview's surface reset, the redraw of
// the active stamp kind, and the one place where a failure is shown to the user.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual void clearPreview() = 0;
    virtual void renderActiveStamp() = 0;
    virtual void showFailure(const Error &error) = 0;
};

// The file commands of the main window: which settings file is current, loading, saving,
// the save question, and remembering the current file across runs. Each command leaves
// CurrentFile, DirtyFlag and status panel 0's text in step.
class DocumentCommands {
public:
    DocumentCommands(StampDocument &doc, SettingsContext &settings, PreferenceStore &preferences,
                     DocumentHost &host);

    // Makes path the current file and loads it; a failed load (no path, missing, refused,
    // password not given) gives the defaults. Then redraws.
    void LoadOrReset(const QString &path);
    // The settings of "default.ini" beside the program, or the defaults, as a new document.
    void Reset();
    void Open();
    // Saves to the current file, or asks for a name when there is none.
    void SaveToCurrent();
    // True when a file was written.
    bool SaveAs();
    // Asks whether to save unsaved changes; false when the user cancels or the save fails
    // (the changes are still only in the window then).
    bool AskToSaveChanges();
    // Runs when the window is about to close; false refuses the close.
    bool ExitQuery();

private:
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome saveToCurrent();
    SaveOutcome saveAs();
    // Loads or saves, showing a failure; true when done.
    bool load(const QString &path);
    bool saveTo(const QString &path);
    void resetToDefaults();
    FileDialogOptions dialogSpec(const QString &title) const;

    StampDocument &m_doc;
    SettingsContext &m_settings;
    PreferenceStore &m_preferences;
    DocumentHost &m_host;
};

// The name ActiveFile remembers: lower-cased, as file names are shown and compared on a
// file system that ignores case, unless the lower-cased name would not reach the same file
// here (a file system that tells case apart keeps the name as it is).
QString rememberedFileName(const QString &path);

} // namespace orvane

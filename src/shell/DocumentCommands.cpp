/*
 * Carries out the file commands on one StampDocument. A command either loads a settings file or
 * falls back to the defaults, saves to the current or a chosen file, or asks whether to save
 * before the document is replaced or the window closes. Every load or save failure goes to the
 * host's showFailure. Reset, Open and saveTo then set CurrentFile, statusFileText and DirtyFlag
 * together. The private SaveOutcome tells a cancelled file dialog apart from a failed write, which
 * the save question depends on.
 */
#include "shell/DocumentCommands.h"

#include "document/ResetToDefaults.h"
#include "document/SettingsFile.h"
#include "document/StampDocument.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace orvane {

DocumentCommands::DocumentCommands(StampDocument &doc, SettingsContext &settings, PreferenceStore &preferences,
                                   DocumentHost &host)
    : m_doc(doc), m_settings(settings), m_preferences(preferences), m_host(host)
{
}

void DocumentCommands::resetToDefaults()
{
    // The preview is cleared before the document takes its defaults.
    m_host.clearPreview();
    ResetToDefaults(m_doc, m_settings.clock.today());
}

bool DocumentCommands::load(const QString &path)
{
    const Status loaded = LoadSettingsFile(m_doc, path, m_settings);
    if (!loaded)
        m_host.showFailure(loaded.error());
    return loaded.ok();
}

void DocumentCommands::LoadOrReset(const QString &path)
{
    // CurrentFile is set before the load and cleared on an empty path or a failed load, so the
    // defaults never carry a file name. The status text and DirtyFlag are left to the caller.
    m_doc.CurrentFile = path;
    if (path.isEmpty() || !load(path)) {
        m_doc.CurrentFile.clear();
        resetToDefaults();
    }
    m_host.renderActiveStamp();
}

void DocumentCommands::Reset()
{
    if (!AskToSaveChanges())
        return;
    const QString defaults = m_doc.ProgramDir + QStringLiteral("default.ini");
    // A missing default.ini goes straight to the defaults without a message. One that exists but
    // fails to load shows its failure first.
    if (!QFileInfo::exists(defaults) || !load(defaults))
        resetToDefaults();
    m_host.renderActiveStamp();
    // The document ends with no current file, so a later save asks for a name instead of writing
    // over default.ini.
    m_doc.CurrentFile.clear();
    m_doc.statusFileText = statusTextForFile(QString());
    m_doc.DirtyFlag = false;
}

void DocumentCommands::Open()
{
    if (!AskToSaveChanges())
        return;
    const QString chosen = m_settings.ui.chooseOpenFile(dialogSpec(QStringLiteral("設定ﾌｧｲﾙを開く")));
    if (chosen.isEmpty())
        return;
    LoadOrReset(chosen);
    // The status text is taken from CurrentFile after LoadOrReset, so a failed load shows the text
    // for no file.
    m_doc.statusFileText = statusTextForFile(m_doc.CurrentFile);
    m_doc.DirtyFlag = false;
}

void DocumentCommands::SaveToCurrent()
{
    saveToCurrent();
}

bool DocumentCommands::SaveAs()
{
    return saveAs() == SaveOutcome::Saved;
}

DocumentCommands::SaveOutcome DocumentCommands::saveToCurrent()
{
    // With no current file this is Save As, and a cancelled dialog is passed up as Cancelled.
    if (m_doc.CurrentFile.isEmpty())
        return saveAs();
    return saveTo(m_doc.CurrentFile) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

DocumentCommands::SaveOutcome DocumentCommands::saveAs()
{
    const QString chosen = m_settings.ui.chooseSaveFile(dialogSpec(QStringLiteral("名前を付けて保存 ( Orvane )")));
    if (chosen.isEmpty())
        return SaveOutcome::Cancelled;
    return saveTo(chosen) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

bool DocumentCommands::saveTo(const QString &path)
{
    // On failure nothing in the document changes: CurrentFile keeps its old name and DirtyFlag
    // stays set.
    if (const Status saved = SaveSettingsFile(m_doc, path, m_settings); !saved) {
        m_host.showFailure(saved.error());
        return false;
    }
    m_doc.CurrentFile = path;
    m_doc.statusFileText = statusTextForFile(path);
    m_doc.DirtyFlag = false;
    return true;
}

bool DocumentCommands::AskToSaveChanges()
{
    if (!m_doc.DirtyFlag)
        return true;
    m_settings.ui.beep();
    switch (m_settings.ui.plainBox(QStringLiteral("Orvane 終了ﾒｯｾｰｼﾞ"),
                                   QStringLiteral("設定が変更されています。保存しますか？"),
                                   MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        // A save that failed leaves the changes only in the window: go no further. One
        // cancelled in its dialog goes on, as the question was answered.
        return saveToCurrent() != SaveOutcome::Failed;
    case MessageAnswer::No:
        return true;
    // Cancel, and any answer other than Yes or No, stops the command that asked.
    default:
        return false;
    }
}

bool DocumentCommands::ExitQuery()
{
    if (!AskToSaveChanges())
        return false;
    // Without a current file, ActiveFile is not written and keeps its earlier value.
    if (!m_doc.CurrentFile.isEmpty())
        m_preferences.write(Preference::ActiveFile, rememberedFileName(m_doc.CurrentFile));
    return true;
}

FileDialogOptions DocumentCommands::dialogSpec(const QString &title) const
{
    FileDialogOptions request;
    request.title = title;
    request.filter = QStringLiteral("設定ﾌｧｲﾙ(*.ini)");
    request.defaultSuffix = QStringLiteral("ini");
    request.initialDir = m_doc.ProgramDir;
    // With no current file, the dialog offers orvane.ini in the program folder.
    request.initialFile = m_doc.CurrentFile.isEmpty() ? m_doc.ProgramDir + QStringLiteral("orvane.ini") : m_doc.CurrentFile;
    request.confirmOverwrite = true;
    return request;
}

// For "D:/Stamps/Orvane.ini", the lower-cased "d:/stamps/orvane.ini" is returned only when both
// names reach one file. An already lower-case path returns at once without touching the file
// system. The error_code overload of equivalent gives false on any error, for example when the
// lower-cased name does not exist, so the name stays as it is.
QString rememberedFileName(const QString &path)
{
    const QString lower = path.toLower();
    if (lower == path)
        return path;
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                                  std::filesystem::path(QFile::encodeName(lower).toStdString()), error);
    return same ? lower : path;
}

} // namespace orvane

/*
 * Wires the main menu's protection items: the stamp and start-up password dialogs, the name lock
 * toggle and the transfer-check switch. Two PasswordSlot implementations let the same TInputpass
 * dialog store into either the document or the per-user store. nameLockDialogs builds NameLock's
 * check and set dialogs the same way. Each menu item's handler ends by refreshing the controls so
 * they show the new state.
 */
#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"
#include "protection/PasswordChange.h"
#include "protection/PasswordCodec.h"
#include "protection/ui/TInputpass.h"
#include "protection/ui/Tcheckpass.h"
#include "shell/MainMenuForm.h"
#include "shell/NameLock.h"
#include "shell/WindowWiring.h"

#include <QAction>

namespace orvane {
namespace {

// The document's stamp password: a new one marks the document, and reaches the file when
// it is saved.
class StampPassword final : public PasswordSlot {
public:
    explicit StampPassword(StampDocument &doc) : m_doc(doc) {}
    QString stored() const override { return m_doc.General.StampPass; }
    void store(const QString &stored) override
    {
        m_doc.General.StampPass = stored;
        MarkDirty(m_doc);
    }

private:
    StampDocument &m_doc;
};

// The start-up password, kept in the per-user store and written there at once.
class StartUpPassword final : public PasswordSlot {
public:
    explicit StartUpPassword(PreferenceStore &preferences) : m_preferences(preferences) {}
    QString stored() const override { return m_preferences.stored(Preference::StartPass); }
    void store(const QString &stored) override { m_preferences.write(Preference::StartPass, stored); }

private:
    PreferenceStore &m_preferences;
};

void setPassword(const EditingWiring &w, QWidget *window, const PasswordCodec &codec, PasswordKind kind,
                 PasswordSlot &password)
{
    // The dialog writes through the slot, so where the password lands depends only on which slot
    // was passed.
    TInputpass dialog(w.ui, kind, password, codec, w.hintsOn(), window);
    dialog.exec();
    // Refreshed whether the dialog was accepted or cancelled.
    w.host.refreshControls();
}

// The transfer check, on or off; switching it off asks for the stamp password.
void toggleTransferCheck(const EditingWiring &w, QWidget *window)
{
    GeneralSettings &general = w.doc.General;
    const bool passwordSet = PasswordCodec::IsSet(general.StampPass);
    // To switch the check off, a set password must first be confirmed in Tcheckpass; with no
    // password set, it switches off without asking.
    if (general.ClipPassChk) {
        if (passwordSet) {
            Tcheckpass prompt(w.ui, Tcheckpass::Mode::ReleaseTransferCheck, general.StampPass, window);
            // A refused or cancelled prompt leaves the check on and only refreshes the controls.
            if (prompt.exec() != QDialog::Accepted) {
                w.host.refreshControls();
                return;
            }
        }
        general.ClipPassChk = false;
        MarkDirty(w.doc);
    } else if (!passwordSet) {
        w.ui.beep();
        w.ui.information(QStringLiteral("パスワードが設定されていません。\r\n\r\nオプション設定のファイル別パスワードを\r\n"
                                        "開いてパスワードを設定して下さい。"));
    } else {
        general.ClipPassChk = true;
        MarkDirty(w.doc);
    }
    w.host.refreshControls();
}

} // namespace

NameLock::Dialogs nameLockDialogs(const EditingWiring &w, QWidget *window, const PasswordCodec &codec)
{
    return {
        [w, window](const QString &stored) {
            Tcheckpass prompt(w.ui, Tcheckpass::Mode::ReleaseNameLock, stored, window);
            // Returns whether the prompt was accepted; the stored password is handed to the prompt
            // for checking.
            return prompt.exec() == QDialog::Accepted;
        },
        [w, window, &codec](PasswordSlot &password) {
            TInputpass dialog(w.ui, PasswordKind::NameLock, password, codec, w.hintsOn(), window);
            dialog.exec();
        },
    };
}

void wireProtection(const EditingWiring &w, const MainMenuForm &menu, QWidget *window, const PasswordCodec &codec,
                    NameLock &nameLock)
{
    QObject::connect(menu.filePasswordItem, &QAction::triggered, w.context, [w, window, &codec] {
        // Each slot is built per click and lives only as long as the dialog.
        StampPassword password(w.doc);
        setPassword(w, window, codec, PasswordKind::Stamp, password);
    });
    QObject::connect(menu.startPasswordItem, &QAction::triggered, w.context, [w, window, &codec] {
        StartUpPassword password(w.preferences);
        setPassword(w, window, codec, PasswordKind::StartUp, password);
    });
    QObject::connect(menu.nameLockItem, &QAction::triggered, w.context, [w, &nameLock] {
        nameLock.toggle();
        w.host.refreshControls();
    });
    QObject::connect(menu.transferPasswordItem, &QAction::triggered, w.context,
                     [w, window] { toggleTransferCheck(w, window); });
}

} // namespace orvane

/*
 * Applies the set-password dialog's checks for one of three passwords. It reads and writes through
 * a PasswordSlot, checks and makes stored forms with PasswordCodec, and reports only through
 * UserInteraction. The dialog calls warnWhenUnset on show, oldPasswordProblem when the focus
 * leaves the old field, and confirm on OK; confirm's Outcome tells the dialog where the focus
 * goes. isAllowedInNewPassword filters what the new fields may hold.
 */
#include "protection/PasswordChange.h"

#include "platform/Cp932.h"
#include "platform/UserInteraction.h"
#include "protection/PasswordCodec.h"

#include <algorithm>

namespace orvane {
namespace {

const QString kOldMissing = QStringLiteral("以前のﾊﾟｽﾜｰﾄﾞを入力して下さい。");
const QString kOldWrong = QStringLiteral("以前のﾊﾟｽﾜｰﾄﾞが違います。");

bool isPasswordByte(unsigned char b)
{
    return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF);
}

} // namespace

// For example, "ｱ" is one character with one CP932 byte, 0xB1, so it is kept. "あ" is one character
// with two bytes, and 2 ≠ 1, so it is refused.
bool isAllowedInNewPassword(const QString &text)
{
    const std::optional<QByteArray> bytes = cp932::encodeExact(text);
    // One byte per character: the byte count equals the UTF-16 length only when no
    // character took two bytes (no allowed character needs a surrogate pair).
    return bytes && bytes->size() == text.size() &&
           std::all_of(bytes->begin(), bytes->end(), [](char b) { return isPasswordByte(static_cast<unsigned char>(b)); });
}

PasswordChange::PasswordChange(PasswordKind kind, PasswordSlot &slot, UserInteraction &ui, const PasswordCodec &codec,
                               bool hintsOn)
    : m_kind(kind), m_slot(slot), m_ui(ui), m_codec(codec), m_hintsOn(hintsOn)
{
}

QString PasswordChange::caption() const
{
    switch (m_kind) {
    case PasswordKind::Stamp:
        return QStringLiteral("印鑑別パスワード設定 ( Orvane )");
    case PasswordKind::StartUp:
        return QStringLiteral("起動時パスワード設定 ( Orvane )");
    case PasswordKind::NameLock:
        return QStringLiteral("名前変更ﾛｯｸﾊﾟｽﾜｰﾄﾞ設定 ( Orvane )");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

bool PasswordChange::asksOldPassword() const
{
    return PasswordCodec::IsSet(m_slot.stored());
}

void PasswordChange::warnWhenUnset()
{
    if (asksOldPassword())
        return;
    QString text;
    if (m_kind == PasswordKind::StartUp)
        text = QStringLiteral("このﾊﾟｽﾜｰﾄﾞを設定すると、以後起動時に\r\nﾊﾟｽﾜｰﾄﾞ確認を行うようになります。\r\n"
                              "ﾊﾟｽﾜｰﾄﾞを忘れないようにご注意下さい。");
    else if (m_kind == PasswordKind::NameLock)
        text = QStringLiteral("このロック設定をすると、以後日付印およびネーム印で\r\n名前の欄が変更できないようになります。\r\n"
                              "まずロック解除時のﾊﾟｽﾜｰﾄﾞを設定して下さい。");
    else
        return;
    m_ui.beep();
    m_ui.warning(text);
}

std::optional<QString> PasswordChange::oldPasswordProblem(const QString &oldTyped) const
{
    // For a name-lock password no message comes at this point, even when one is set. Confirm still
    // checks the old password for every kind once one is set.
    if (m_kind == PasswordKind::NameLock || !asksOldPassword())
        return std::nullopt;
    if (oldTyped.isEmpty())
        return kOldMissing;
    if (!PasswordCodec::Matches(m_slot.stored(), oldTyped))
        return kOldWrong;
    return std::nullopt;
}

PasswordChange::Outcome PasswordChange::confirm(const QString &oldTyped, const QString &newTyped,
                                                const QString &repeated)
{
    // Read once, so the old-password check and the "unchanged" test below both use the form that
    // was stored before anything is written.
    const QString stored = m_slot.stored();
    if (PasswordCodec::IsSet(stored)) {
        if (oldTyped.isEmpty()) {
            tell(kOldMissing);
            return Outcome::StayAtOld;
        }
        if (!PasswordCodec::Matches(stored, oldTyped)) {
            tell(kOldWrong);
            return Outcome::StayAtOld;
        }
    }
    // A mismatch is reported before emptiness is looked at, so a blank new field with a filled
    // repeat field clears both.
    if (newTyped != repeated) {
        tell(QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。"));
        return Outcome::ClearedNew;
    }
    // m_hintsOn only adds messages here. With hints off, an empty new password for any kind goes
    // on to be stored as no password.
    if (newTyped.isEmpty() && m_hintsOn) {
        if (m_kind == PasswordKind::NameLock) {
            tell(QStringLiteral("ﾊﾟｽﾜｰﾄﾞを入力して下さい。"));
            return Outcome::StayAtNew;
        }
        tell(QStringLiteral("パスワードなしに設定しました。"));
    }
    // If the new password equals the old, the dialog closes without writing, so no fresh salt is
    // stored. For example, no password set and an empty new one gives Close.
    if (PasswordCodec::Matches(stored, newTyped))
        return Outcome::Close;
    // Fails for a character with no exact CP932 form. The codec's message is shown and the new
    // fields are cleared.
    const Result<QString> protectedForm = m_codec.Protect(newTyped);
    if (!protectedForm) {
        tell(protectedForm.error().message);
        return Outcome::ClearedNew;
    }
    m_slot.store(*protectedForm);
    // False only for an empty new password, which Protect turns into the empty stored form. A
    // stamp password gets no closing message.
    const bool nowSet = PasswordCodec::IsSet(*protectedForm);
    if (m_kind == PasswordKind::StartUp)
        tell(nowSet ? QStringLiteral("Orvane 起動時のﾊﾟｽﾜｰﾄﾞを設定しました。\r\n次回より起動時にﾊﾟｽﾜｰﾄﾞ確認が必要になります。")
                    : QStringLiteral("Orvane 起動時のﾊﾟｽﾜｰﾄﾞを削除しました。\r\n次回より起動時にﾊﾟｽﾜｰﾄﾞ確認は不要です。"));
    else if (m_kind == PasswordKind::NameLock)
        tell(nowSet ? QStringLiteral("名前変更ﾛｯｸ解除時のﾊﾟｽﾜｰﾄﾞを設定しました。\r\n解除の際にﾊﾟｽﾜｰﾄﾞ確認が必要になります。")
                    : QStringLiteral("名前変更ﾛｯｸ解除時のﾊﾟｽﾜｰﾄﾞを削除しました。\r\n次回より解除時のﾊﾟｽﾜｰﾄﾞ確認は不要です。"));
    return Outcome::Close;
}

void PasswordChange::tell(const QString &text)
{
    m_ui.beep();
    m_ui.information(text);
}

} // namespace orvane

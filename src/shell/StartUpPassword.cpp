/*
 * Gates start-up on the StartPass preference. The stored text goes through the codec's Adopt, and
 * an adopted value that is set must pass prompt. A form that Adopt changed is written back to the
 * store.
 */
#include "shell/StartUpPassword.h"

#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"
#include "protection/PasswordCodec.h"

namespace orvane {

bool CheckStartUpPassword(PreferenceStore &preferences, UserInteraction &ui, const PasswordCodec &codec,
                          const std::function<bool(const QString &storedForm)> &prompt)
{
    const QString stored = preferences.stored(Preference::StartPass);
    const Result<QString> adopted = codec.Adopt(stored);
    if (!adopted) {
        ui.showFailure(adopted.error());
        return false;
    }
    if (PasswordCodec::IsSet(*adopted)) {
        ui.beep();
        if (!prompt(*adopted)) {
            ui.beep();
            ui.information(QStringLiteral("ｷｬﾝｾﾙされましたので、Orvane を終了します。"));
            return false;
        }
    }
    // Reached only after a passed or absent prompt, so a cancelled start leaves the stored value
    // as it was.
    if (*adopted != stored)
        preferences.write(Preference::StartPass, *adopted);
    return true;
}

} // namespace orvane

#pragma once

#include "protection/PasswordChange.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvane {

class PasswordEdit;

// The set-password dialog for one of the three passwords: the old password (asked only
// when one is set), the new one and its repetition. What OK does is PasswordChange's; the
// dialog adds the keys that move between the fields and the rule for the new field's
// characters, which holds for typing, pasting and dropping alike.
class TInputpass : public QDialog {
    Q_OBJECT

public:
    TInputpass(UserInteraction &ui, PasswordKind kind, PasswordSlot &slot, const PasswordCodec &codec, bool hintsOn,
               QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();
    void checkOldPassword();

    PasswordChange m_change;
    PasswordEdit *m_oldEdit;      // Edit1
    PasswordEdit *m_newEdit;      // Edit2
    PasswordEdit *m_repeatEdit;   // Edit3
    QPushButton *m_okButton;      // Button1
    QPushButton *m_cancelButton;  // Button2
};

} // namespace orvane

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvane {

class PasswordEdit;
class UserInteraction;

// What the password prompts share: Label2 "パスワードを入力してください。", the field Edit1,
// Button1 "OK" (also Enter in the field) and Button2 "Cancel" (also Esc). OK closes the
// prompt only for the password whose stored form it holds; a wrong one gets a beep and
// "ﾊﾟｽﾜｰﾄﾞが違います。", and the field is cleared and focused. A fixed dialog frame.
class PasswordPromptDialog : public QDialog {
    Q_OBJECT

protected:
    PasswordPromptDialog(UserInteraction &ui, QString storedForm, QWidget *parent);

    void showEvent(QShowEvent *event) override;

    QLabel *promptLabel() const { return m_label2; }
    PasswordEdit *passwordField() const { return m_edit1; }
    // A new row with Button1 and Button2 at the right, for the subclass's layout.
    QLayout *makeButtonRow() const;

private:
    void confirm();

    UserInteraction &m_ui;
    QString m_storedForm;
    QLabel *m_label2;
    PasswordEdit *m_edit1;
    QPushButton *m_button1;
    QPushButton *m_button2;
};

} // namespace orvane

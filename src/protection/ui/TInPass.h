#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace orvane {

class UserInteraction;

// The password prompt: closes with OK only after a password that matches the stored one
// was typed; a wrong one is refused with a message and the field is cleared. This is its
// settings-file mode, asking for the per-file password of a file being read.
class TInPass : public QDialog {
    Q_OBJECT

public:
    // storedForm: the password's stored form; fileName: the file being read, shown lower-cased.
    TInPass(UserInteraction &ui, QString storedForm, const QString &fileName, QWidget *parent = nullptr);

    QLineEdit *passwordEdit() const { return m_passwordEdit; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirm();

    UserInteraction &m_ui;
    QString m_storedForm;
    QLineEdit *m_passwordEdit;     // Edit1
    QPushButton *m_okButton;       // Button1
    QPushButton *m_cancelButton;   // Button2
};

} // namespace orvane

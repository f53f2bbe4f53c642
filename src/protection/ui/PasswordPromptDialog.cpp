/*
 * The shared password prompt. It builds the label, the field and the two buttons, which subclasses
 * place with promptLabel, passwordField and makeButtonRow. OK checks the field against the stored
 * form and accepts only on a match; any mismatch leaves the dialog open with the field emptied for
 * another try.
 */
#include "protection/ui/PasswordPromptDialog.h"

#include "platform/UserInteraction.h"
#include "protection/PasswordCodec.h"
#include "protection/ui/PasswordEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace orvane {

PasswordPromptDialog::PasswordPromptDialog(UserInteraction &ui, QString storedForm, QWidget *parent)
    : QDialog(parent),
      m_ui(ui),
      m_storedForm(std::move(storedForm)),
      m_label2(new QLabel(QStringLiteral("パスワードを入力してください。"), this)),
      m_edit1(new PasswordEdit(this)),
      m_button1(new QPushButton(QStringLiteral("OK"), this)),
      m_button2(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button2->setObjectName(QStringLiteral("Button2"));
    // As the default button, Button1 is pressed by Enter in the field, so Enter runs the same
    // check as a click.
    m_button1->setDefault(true);
    connect(m_button1, &QPushButton::clicked, this, &PasswordPromptDialog::confirm);
    connect(m_button2, &QPushButton::clicked, this, &QDialog::reject);
}

QLayout *PasswordPromptDialog::makeButtonRow() const
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_button1);
    row->addWidget(m_button2);
    return row;
}

void PasswordPromptDialog::showEvent(QShowEvent *event)
{
    // Runs after the base show, so each showing starts with an empty field that has the focus.
    QDialog::showEvent(event);
    m_edit1->clear();
    m_edit1->setFocus();
}

void PasswordPromptDialog::confirm()
{
    // An empty stored form matches only an empty field. For example, with no password set, OK on a
    // blank field accepts.
    if (PasswordCodec::Matches(m_storedForm, m_edit1->text())) {
        accept();
        return;
    }
    m_ui.beep();
    m_ui.information(QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。"));
    m_edit1->clear();
    m_edit1->setFocus();
}

} // namespace orvane

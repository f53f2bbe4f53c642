/*
 * Builds the password-change dialog's three fields and two buttons, and hands every decision to
 * m_change. The constructor lays out labelled rows and installs the dialog as event filter on each
 * field. showEvent resets the fields on every showing and decides whether the old field can be
 * used. eventFilter turns Enter, Return and Down into a step forward, turns Up in the repeat field
 * into a step back, and checks the old password when focus enters the new field. confirm passes
 * all three texts to m_change and maps the outcome to closing, refocusing or clearing.
 */
#include "protection/ui/TInputpass.h"

#include "protection/ui/PasswordEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {
namespace {

// Both Return and Enter count, and Down steps forward like them.
bool isEnterOrDown(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down;
}

} // namespace

TInputpass::TInputpass(UserInteraction &ui, PasswordKind kind, PasswordSlot &slot, const PasswordCodec &codec,
                       bool hintsOn, QWidget *parent)
    : QDialog(parent),
      m_change(kind, slot, ui, codec, hintsOn),
      m_oldEdit(new PasswordEdit(this)),
      m_newEdit(new PasswordEdit(this)),
      m_repeatEdit(new PasswordEdit(this)),
      m_okButton(new QPushButton(QStringLiteral("OK"), this)),
      m_cancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("Inputpass"));
    // The fixed-size hint goes with the SetFixedSize constraint set on the layout below, so the
    // dialog's size follows its contents only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    // Each row pairs a label with its field and gives both the object names listed in the header;
    // the loop adds the rows in the order old, new, repeat.
    const struct {
        const char *labelName;
        const char16_t *text;
        const char *editName;
        PasswordEdit *edit;
    } rows[] = {
        {"Label1", u"以前のパスワードを入力してください。", "Edit1", m_oldEdit},
        {"Label2", u"新しいパスワードを入力してください。", "Edit2", m_newEdit},
        {"Label3", u"確認のためもう一度入力してください。", "Edit3", m_repeatEdit},
    };
    for (const auto &row : rows) {
        auto *label = new QLabel(QString::fromUtf16(row.text), this);
        label->setObjectName(QString::fromLatin1(row.labelName));
        row.edit->setObjectName(QString::fromLatin1(row.editName));
        // Without this filter, eventFilter would never see these fields' keys or focus changes,
        // and neither the arrow nor the Enter navigation would work.
        row.edit->installEventFilter(this);
        layout->addWidget(label);
        layout->addWidget(row.edit);
    }
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_cancelButton->setObjectName(QStringLiteral("Button2"));
    // Enter belongs to the fields; OK is not the default button.
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &TInputpass::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Only the new field restricts its characters; a refused text emits textRefused, and the
    // lambda reports it through m_change.
    m_newEdit->keepTextsWhere(isAllowedInNewPassword);
    connect(m_newEdit, &PasswordEdit::textRefused, this,
            [this] { m_change.tell(QStringLiteral("その文字はﾊﾟｽﾜｰﾄﾞに使用できません。")); });
}

// This runs on every showing, so the same dialog can be shown again with empty fields. The unset
// warning comes only after the base class has shown the window.
void TInputpass::showEvent(QShowEvent *event)
{
    setWindowTitle(m_change.caption());
    QDialog::showEvent(event);
    m_change.warnWhenUnset();
    for (PasswordEdit *edit : {m_oldEdit, m_newEdit, m_repeatEdit})
        edit->clear();
    // With no old password to ask, the old field is disabled and focus starts in the new field.
    const bool asksOld = m_change.asksOldPassword();
    m_oldEdit->setEnabled(asksOld);
    // Without an old password to ask, its field looks like the menu.
    QPalette look = palette();
    if (!asksOld)
        look.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    m_oldEdit->setPalette(look);
    (asksOld ? m_oldEdit : m_newEdit)->setFocus();
}

// Focus entering the new field triggers the old-password check but still lets the event through
// (false). The key presses handled below are consumed (true), so the fields never receive them.
bool TInputpass::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_newEdit && event->type() == QEvent::FocusIn) {
        checkOldPassword();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_oldEdit && isEnterOrDown(key)) {
        m_newEdit->setFocus();
        return true;
    }
    if (watched == m_newEdit && isEnterOrDown(key)) {
        m_repeatEdit->setFocus();
        return true;
    }
    if (watched == m_repeatEdit && isEnterOrDown(key)) {
        confirm();
        return true;
    }
    if (watched == m_repeatEdit && key->key() == Qt::Key_Up) {
        m_newEdit->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns quietly when m_change finds nothing wrong with the old text. Otherwise focus goes back
// to the old field and the problem is shown.
void TInputpass::checkOldPassword()
{
    const std::optional<QString> problem = m_change.oldPasswordProblem(m_oldEdit->text());
    if (!problem)
        return;
    // The focus moves first, so that it does not come back here when the message closes.
    m_oldEdit->setFocus();
    m_change.tell(*problem);
}

// Close accepts the dialog, and StayAtOld and StayAtNew only move focus. ClearedNew empties both
// new fields, so the pair is typed again from the start.
void TInputpass::confirm()
{
    switch (m_change.confirm(m_oldEdit->text(), m_newEdit->text(), m_repeatEdit->text())) {
    case PasswordChange::Outcome::Close:
        accept();
        break;
    case PasswordChange::Outcome::StayAtOld:
        m_oldEdit->setFocus();
        break;
    case PasswordChange::Outcome::ClearedNew:
        m_newEdit->clear();
        m_repeatEdit->clear();
        m_newEdit->setFocus();
        break;
    case PasswordChange::Outcome::StayAtNew:
        m_newEdit->setFocus();
        break;
    }
}

} // namespace orvane

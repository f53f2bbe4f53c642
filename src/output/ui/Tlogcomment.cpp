/*
 * Implements the comment dialog of a logged transfer and the call that runs it. OK goes through
 * confirm, which keeps the dialog open while logCommentProblem reports a problem with the comment.
 * Cancel, the close button and Escape reject the dialog. The skip button ends it with kSkipLog.
 * AskLogComment maps these three outcomes to a LogComment choice and returns the typed text only
 * for OK.
 */
#include "output/ui/Tlogcomment.h"

#include "platform/UserInteraction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

Tlogcomment::Tlogcomment(UserInteraction &ui, bool compulsory, QWidget *parent)
    : QDialog(parent), m_ui(ui), m_compulsory(compulsory), m_commentEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("logcomment"));
    setWindowTitle(QStringLiteral("Orvane ログ出力"));
    // The fixed-size hint and the title and close button flags leave the window without minimise
    // or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *label1 = new QLabel(QStringLiteral("印影転送時のログに、コメントを入力できます。"), this);
    auto *label2 = new QLabel(compulsory ? QStringLiteral("* コメントを入力しないと印影転送できません。")
                                         : QStringLiteral("コメントが不要の場合は、そのまま OK を押して下さい。"),
                              this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto *skip = new QPushButton(QStringLiteral("一時ログ出力不要"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label2->setObjectName(QStringLiteral("Label2"));
    m_commentEdit->setObjectName(QStringLiteral("Edit1"));
    m_commentEdit->setMinimumWidth(360);
    ok->setObjectName(QStringLiteral("Button1"));
    cancel->setObjectName(QStringLiteral("Button2"));
    skip->setObjectName(QStringLiteral("Button3"));
    // As the default button, OK is what Enter triggers, so Enter also goes through confirm's
    // check.
    ok->setDefault(true);
    // A compulsory comment may not be skipped, so the button that leaves the transfer unlogged is
    // disabled.
    skip->setEnabled(!compulsory);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(skip);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(m_commentEdit);
    layout->addLayout(buttons);
    // The dialog's size follows its contents and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &Tlogcomment::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // kSkipLog (2) differs from QDialog's Accepted (1) and Rejected (0), so exec can report the
    // skip on its own.
    connect(skip, &QPushButton::clicked, this, [this] { done(kSkipLog); });
}

QString Tlogcomment::comment() const
{
    return m_commentEdit->text();
}

// On a problem the user hears a beep and sees the warning, then focus returns to the comment field
// and the dialog stays open; only a comment without a problem accepts it.
void Tlogcomment::confirm()
{
    if (const std::optional<QString> problem = logCommentProblem(m_commentEdit->text(), m_compulsory)) {
        m_ui.beep();
        m_ui.warning(*problem);
        m_commentEdit->setFocus();
        return;
    }
    accept();
}

LogComment AskLogComment(UserInteraction &ui, bool compulsory, QWidget *parent)
{
    Tlogcomment dialog(ui, compulsory, parent);
    ui.beep();
    switch (dialog.exec()) {
    case QDialog::Accepted:
        return {LogComment::Choice::Ok, dialog.comment()};
    case Tlogcomment::kSkipLog:
        return {LogComment::Choice::SkipLog, {}};
    // Rejected, and any other result, counts as Cancel with no comment.
    default:
        return {LogComment::Choice::Cancel, {}};
    }
}

} // namespace orvane

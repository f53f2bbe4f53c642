#include "protection/ui/TInPass.h"

#include "platform/UserInteraction.h"
#include "protection/PasswordCodec.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {
namespace {

template <class Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

TInPass::TInPass(UserInteraction &ui, QString storedForm, const QString &fileName, QWidget *parent)
    : QDialog(parent), m_ui(ui), m_storedForm(std::move(storedForm))
{
    setObjectName(QStringLiteral("InPass"));
    setWindowTitle(QStringLiteral("Orvane 設定ﾌｧｲﾙ読込"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel(QStringLiteral("設定ファイルを読み込みます。"), this), "Label1"));
    layout->addWidget(named(new QLabel(fileName.toLower(), this), "Label3"));
    layout->addWidget(named(new QLabel(QStringLiteral("パスワードを入力してください。"), this), "Label2"));
    m_passwordEdit = named(new QLineEdit(this), "Edit1");
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    layout->addWidget(m_passwordEdit);

    m_okButton = named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    m_cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "Button2");
    m_okButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &TInPass::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TInPass::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The prompt may come before the main window is visible.
    raise();
    activateWindow();
    QCoreApplication::processEvents();
    m_passwordEdit->clear();
    m_passwordEdit->setFocus();
}

void TInPass::confirm()
{
    if (PasswordCodec::Matches(m_storedForm, m_passwordEdit->text())) {
        accept();
        return;
    }
    m_ui.beep();
    m_ui.information(QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。"));
    m_passwordEdit->clear();
    m_passwordEdit->setFocus();
}

} // namespace orvane

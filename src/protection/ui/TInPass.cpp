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

TInPass::TInPass(UserInteraction &ui, QString storedForm, const QString &fileName, QWidget *parent)
    : QDialog(parent), m_ui(ui), m_storedForm(std::move(storedForm))
{
    setObjectName(QStringLiteral("InPass"));
    setWindowTitle(QStringLiteral("Orvane 設定ﾌｧｲﾙ読込"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("設定ファイルを読み込みます。"), this);
    Label3 = new QLabel(fileName.toLower(), this);
    Label2 = new QLabel(QStringLiteral("パスワードを入力してください。"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setDefault(true);
    const char *names[] = {"Label1", "Label3", "Label2", "Edit1", "Button1", "Button2"};
    const QList<QWidget *> controls{Label1, Label3, Label2, Edit1, Button1, Button2};
    for (int i = 0; i < controls.size(); ++i)
        controls[i]->setObjectName(QString::fromLatin1(names[i]));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *row : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label3),
                         static_cast<QWidget *>(Label2), static_cast<QWidget *>(Edit1)})
        layout->addWidget(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TInPass::confirm);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TInPass::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The prompt may come before the main window is visible.
    raise();
    activateWindow();
    QCoreApplication::processEvents();
    Edit1->clear();
    Edit1->setFocus();
}

void TInPass::confirm()
{
    if (PasswordCodec::Matches(m_storedForm, Edit1->text())) {
        accept();
        return;
    }
    m_ui.beep();
    m_ui.information(QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。"));
    Edit1->clear();
    Edit1->setFocus();
}

} // namespace orvane

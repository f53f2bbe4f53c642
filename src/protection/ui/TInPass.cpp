/*
 * The start-up and settings-file variant of the password prompt. The mode picks the title and the
 * first label, the file name is shown only for a settings file, and the whole window keeps the
 * size its layout needs.
 */
#include "protection/ui/TInPass.h"

#include "protection/ui/PasswordEdit.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace orvane {

TInPass::TInPass(UserInteraction &ui, Mode mode, QString storedForm, const QString &fileName)
    : PasswordPromptDialog(ui, std::move(storedForm), nullptr)
{
    const bool settingsFile = mode == Mode::SettingsFile;
    setObjectName(QStringLiteral("InPass"));
    setWindowTitle(settingsFile ? QStringLiteral("Orvane 設定ﾌｧｲﾙ読込") : QStringLiteral("Orvane 起動ﾁｪｯｸ"));
    auto *label1 = new QLabel(settingsFile ? QStringLiteral("設定ファイルを読み込みます。")
                                           : QStringLiteral("Orvane の起動ﾊﾟｽﾜｰﾄﾞを確認します。"),
                              this);
    // In start-up mode this label stays empty.
    auto *label3 = new QLabel(settingsFile ? fileName.toLower() : QString(), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label3->setObjectName(QStringLiteral("Label3"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label3);
    layout->addWidget(promptLabel());
    layout->addWidget(passwordField());
    layout->addLayout(makeButtonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TInPass::showEvent(QShowEvent *event)
{
    PasswordPromptDialog::showEvent(event);
    // Nothing of the program may be on the screen yet: come to the front.
    raise();
    activateWindow();
    // Lets the raise and activation requests be handled before the focus is set, so the focus
    // lands in the field of an active window.
    QCoreApplication::processEvents();
    passwordField()->setFocus();
}

} // namespace orvane

/*
 * Builds the fixed-size version dialog: the icon, the bold program name, the version line and the
 * licence text in a grid, with a default OK button that accepts. showEvent places the pointer on
 * OK after the dialog is shown.
 */
#include "shell/Tverform.h"

#include "ProgramVersion.h"
#include "platform/ui/PointerPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace orvane {

Tverform::Tverform(const QPixmap &icon, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("verform"));
    setWindowTitle(QStringLiteral("Orvane ﾊﾞｰｼﾞｮﾝ情報"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *image1 = new QLabel(this);
    image1->setPixmap(icon);
    auto *label1 = new QLabel(QStringLiteral("Orvane"), this);
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    // kProgramVersion is a narrow string, read as Latin-1.
    auto *label2 = new QLabel(QStringLiteral("Ver ") + QLatin1String(kProgramVersion), this);
    auto *licence = new QLabel(QStringLiteral("GNU 一般公衆利用許諾書 第2版以降 (GPL-2.0-or-later)\n"
                                              "このプログラムは無保証です。"),
                               this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    m_okButton = ok;
    image1->setObjectName(QStringLiteral("Image1"));
    label1->setObjectName(QStringLiteral("Label1"));
    label2->setObjectName(QStringLiteral("Label2"));
    licence->setObjectName(QStringLiteral("Licence"));
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);

    auto *layout = new QGridLayout(this);
    // The icon spans the two rows holding the name and version lines, top-aligned beside them.
    layout->addWidget(image1, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(label1, 0, 1);
    layout->addWidget(label2, 1, 1);
    layout->addWidget(licence, 2, 0, 1, 2);
    layout->addWidget(ok, 3, 0, 1, 2, Qt::AlignHCenter);
    // SetFixedSize fixes the dialog at the layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Tverform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero-delay timer runs after the event loop has shown the dialog, so the button has its
    // final screen position when the pointer moves.
    QTimer::singleShot(0, this, [this] { movePointerOnto(m_okButton); });
}

} // namespace orvane

/*
 * Builds a fixed-size modal text viewer over a QStringListModel of the given lines, and turns a
 * file into such lines. The constructor lays out the list, search field and buttons and connects
 * them; showEvent resets the search field, scrolls to the end when asked, then moves the pointer
 * onto OK. search and showLine share the list's selection: a search starts one row after the
 * selected line, and showLine clears the selection so the next search starts from the first row.
 * viewerLinesOf reports a missing or unreadable file as a single message line instead of failing.
 */
#include "shell/Tdisptext.h"

#include "platform/UserInteraction.h"
#include "platform/ui/PointerPlacement.h"
#include "text/LineSearch.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane {

Tdisptext::Tdisptext(UserInteraction &ui, const QString &title, const QStringList &lines, Opening opening,
                     QWidget *parent)
    : QDialog(parent),
      m_ui(ui),
      m_opening(opening),
      m_model(new QStringListModel(lines, this)),
      m_list(new QListView(this)),
      m_searchEdit(new QLineEdit(this)),
      m_searchButton(new QPushButton(QStringLiteral("検索"), this)),
      m_okButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("disptext"));
    setWindowTitle(QStringLiteral("テキスト表示 ( Orvane )"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(572, 435);

    auto *label1 = new QLabel(title, this);
    auto *firstButton = new QPushButton(QStringLiteral("先頭へ"), this);
    auto *lastButton = new QPushButton(QStringLiteral("最後へ"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_searchEdit->setObjectName(QStringLiteral("Edit1"));
    m_searchButton->setObjectName(QStringLiteral("Button2"));
    firstButton->setObjectName(QStringLiteral("Button3"));
    lastButton->setObjectName(QStringLiteral("Button4"));
    m_okButton->setObjectName(QStringLiteral("Button1"));

    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With autoDefault off these buttons never take the default role when they get focus, so Enter
    // in the dialog keeps pressing OK.
    for (QPushButton *button : {m_searchButton, firstButton, lastButton})
        button->setAutoDefault(false);
    m_okButton->setDefault(true);

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_searchEdit, 1);
    controls->addWidget(m_searchButton);
    controls->addSpacing(12);
    controls->addWidget(firstButton);
    controls->addWidget(lastButton);
    controls->addSpacing(12);
    controls->addWidget(m_okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(m_list, 1);
    layout->addLayout(controls);

    connect(m_searchButton, &QPushButton::clicked, this, &Tdisptext::search);
    connect(firstButton, &QPushButton::clicked, this, [this] { showLine(0); });
    // With an empty list this asks for row -1, which showLine ignores.
    connect(lastButton, &QPushButton::clicked, this, [this] { showLine(m_model->rowCount() - 1); });
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void Tdisptext::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_searchEdit->clear();
    m_searchEdit->setFocus();
    if (m_opening == Opening::LastLine)
        showLine(m_model->rowCount() - 1);
    // Once the window has its place on the screen.
    QTimer::singleShot(0, this, [this] { movePointerOnto(m_okButton); });
}

// Scrolls the line into view and leaves no line selected, so a search starts at the top.
void Tdisptext::showLine(int row)
{
    // Guards the -1 that an empty model gives for its last line.
    if (row < 0)
        return;
    m_list->scrollTo(m_model->index(row), QAbstractItemView::EnsureVisible);
    m_list->clearSelection();
}

void Tdisptext::search()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    // Continues after the selected row: row 4 selected means the search begins at row 5. With
    // nothing selected (the first search, after showLine or after a failed search) it begins at
    // row 0.
    const qsizetype from = selected.isEmpty() ? 0 : selected.first().row() + 1;
    const std::optional<qsizetype> found = findLineContaining(m_model->stringList(), from, m_searchEdit->text());
    // On no further match the button reads "検索" again and the selection is cleared, so the next
    // search wraps to the top.
    if (!found) {
        m_ui.beep();
        m_ui.plainBox(QStringLiteral("検索終了"), QStringLiteral("検索を終了しました。"), MessageButtons::Ok);
        m_searchButton->setText(QStringLiteral("検索"));
        m_list->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(static_cast<int>(*found));
    // In single selection this also selects the row, which becomes the starting point of the next
    // search.
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
    m_searchButton->setText(QStringLiteral("次を検索"));
}

QStringList viewerLinesOf(const QString &path, KeptPart kept)
{
    // Checked apart from the read so a missing file gets its own message rather than a read error.
    if (!QFileInfo::exists(path))
        return {path + QStringLiteral(" が見つかりませんでした。")};
    Result<TextFileLines> read = readTextFileLines(path, kept);
    if (!read)
        return {path + QStringLiteral(" を読み込めませんでした。（") + read.error().message + QStringLiteral("）")};
    QStringList lines = std::move(read->lines);
    // The note goes where the cut is: keeping the end means the start was dropped, so the note
    // comes first; keeping the start puts it last.
    if (read->shortened) {
        const QString note = QStringLiteral("（ファイルが大きいため、一部を省略して表示しています。）");
        if (kept == KeptPart::End)
            lines.prepend(note);
        else
            lines.append(note);
    }
    return lines;
}

} // namespace orvane

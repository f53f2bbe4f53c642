#pragma once

#include "text/TextFileLines.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;

namespace orvane {

class UserInteraction;

// The text viewer: a file's lines in a list (ListBox1) under a title line (Label1), a
// search forward from the selected line (Edit1, Button2 "検索", which reads "次を検索"
// while a search is under way), Button3 "先頭へ", Button4 "最後へ" and Button1 "OK".
class Tdisptext : public QDialog {
    Q_OBJECT

public:
    // Where the list opens: at the first line, or at the last (the log's latest entries).
    enum class Opening { FirstLine, LastLine };

    Tdisptext(UserInteraction &ui, const QString &title, const QStringList &lines, Opening opening, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void showLine(int row);

    UserInteraction &m_ui;
    Opening m_opening;
    QStringListModel *m_model;
    QListView *m_list;             // ListBox1
    QLineEdit *m_searchEdit;       // Edit1
    QPushButton *m_searchButton;   // Button2
    QPushButton *m_okButton;       // Button1
};

// The lines the viewer shows for a file: its lines as CP932 text, or one line saying it
// was not found or could not be read. A file too long to show whole keeps the part kept
// says, and one line at the cut says so.
QStringList viewerLinesOf(const QString &path, KeptPart kept);

} // namespace orvane

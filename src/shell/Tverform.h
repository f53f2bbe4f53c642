#pragma once

#include <QDialog>

class QPixmap;

namespace orvane {

// The version box: the program's own icon (Image1), "Orvane" in bold (Label1), "Ver " and
// the version (Label2), the licence, and Button1 "OK", which the pointer is put on.
class Tverform : public QDialog {
    Q_OBJECT

public:
    Tverform(const QPixmap &icon, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_okButton;
};

} // namespace orvane

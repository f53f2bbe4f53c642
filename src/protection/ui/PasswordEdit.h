#pragma once

#include <QLineEdit>

namespace orvane {

// A password field: "*" for each typed character, the input method off, and empty each
// time it is shown or hidden, so a typed password outlives neither the dialog nor its
// next showing.
class PasswordEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit PasswordEdit(QWidget *parent = nullptr);

    // From now on an edit (typed, pasted or dropped) whose text allowed refuses is taken
    // back, and textRefused tells of it.
    void keepTextsWhere(bool (*allowed)(const QString &));

Q_SIGNALS:
    void textRefused();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void checkEdit(const QString &text);

    bool (*m_allowed)(const QString &) = nullptr;
    QString m_lastAllowed;
};

} // namespace orvane

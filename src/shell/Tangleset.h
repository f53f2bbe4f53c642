#pragma once

#include "document/TiltSettings.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace orvane {

class UpDown;

// The tilt dialog: an angle per stamp kind and the random spread, each a field with arrows
// and a reset button. Every field always holds an integer within its range; each change
// that gives new values asks for a preview. OK is the default button; the caller reads
// values() after an accepted close.
class Tangleset : public QDialog {
    Q_OBJECT

public:
    explicit Tangleset(const TiltSettings &shown, QWidget *parent = nullptr);
    ~Tangleset() override;

    // What the fields hold.
    TiltSettings values() const;

Q_SIGNALS:
    // The fields give other values than the ones last previewed (at first, those shown).
    void previewRequested(const TiltSettings &tilt);

private:
    // A field with its arrows, its reset button and its range.
    struct Field {
        QLineEdit *edit;
        UpDown *arrows;
        QPushButton *reset;
    };
    static constexpr int kFieldCount = kStampKindCount + 1;

    Field makeField(int index, int minimum, int maximum, int value);
    void fieldEdited(const Field &field);
    void resetField(const Field &field);
    void previewWhenChanged();

    std::array<Field, kFieldCount> m_fields{};
    QPushButton *m_okButton;
    TiltSettings m_previewed;
};

} // namespace orvane

/*
 * Implements UserInteraction with Qt's message boxes and its colour, font and file dialogs, all
 * modal and parented to m_parent. Every message box goes through showBox, which passes the text
 * through displayText and returns the pressed button. The font dialog's result is mapped back to a
 * FontChoice, keeping any style the chosen family cannot show. File dialogs are Qt's own when a
 * picture preview is asked for, and the save dialog follows the selected filter's extension when a
 * default suffix is set.
 */
#include "platform/ui/QtUserInteraction.h"

#include "platform/FontResolver.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMessageBox>

#include <algorithm>

namespace orvane {
namespace {

const QString kTitle = QStringLiteral("Orvane");

QMessageBox::StandardButton showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, displayText(text), buttons, parent);
    // exec returns the pressed standard button as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool writesJapaneseOrChinese(const QString &family)
{
    const auto systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::Japanese) || systems.contains(QFontDatabase::SimplifiedChinese) ||
           systems.contains(QFontDatabase::TraditionalChinese);
}

// Whether the dialog can show a style of the family: the IPA faces have no bold and no
// italic of their own (they are drawn emboldened and slanted), so their list holds only the
// regular style, and an item's bold or italic is kept rather than lost by OK.
bool familyOffers(const QString &family, bool (*has)(const QString &family, const QString &style))
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&](const QString &style) { return has(family, style); });
}

bool boldStyle(const QString &family, const QString &style)
{
    // Demi-bold and anything heavier counts as bold.
    return QFontDatabase::weight(family, style) >= QFont::DemiBold;
}

bool italicStyle(const QString &family, const QString &style)
{
    return QFontDatabase::italic(family, style);
}

// The extension of a filter's first pattern, from its last parentheses: "bmp" for
// "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp) (*.bmp)"; empty when it has none.
QString filterSuffix(const QString &filter)
{
    // Because it is anchored at the end, it reads only the last group in parentheses and takes
    // that group's first "*.ext": "Pictures (*.png *.jpg)" gives "png", while "(*.*)" or "(*)"
    // match nothing and give an empty string.
    static const QRegularExpression lastPattern(QStringLiteral("\\(\\*\\.(\\w+)[^()]*\\)\\s*$"));
    const QRegularExpressionMatch match = lastPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

// A picture beside the file list of a non-native open dialog, drawn for the file under
// the cursor.
void addPicturePreview(QFileDialog &dialog, const std::function<QImage(const QString &, QSize)> &draw)
{
    // Only Qt's own dialog has a grid layout to extend; with any other layout no preview is added.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (!grid)
        return;
    constexpr QSize kPreview(200, 200);
    auto *preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("PicturePreview"));
    preview->setFixedSize(kPreview);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Placed in a new column on the right that spans every existing row.
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview, draw, kPreview](const QString &path) {
        // A folder or an empty path clears the label with a null picture, without calling draw.
        const QImage picture = QFileInfo(path).isFile() ? draw(path, kPreview) : QImage();
        preview->setPixmap(QPixmap::fromImage(picture));
    });
}

} // namespace

void QtUserInteraction::beep()
{
    QApplication::beep();
}

void QtUserInteraction::information(const QString &text)
{
    showBox(m_parent, QMessageBox::Information, kTitle, text, QMessageBox::Ok);
}

bool QtUserInteraction::askYesNo(const QString &text)
{
    return showBox(m_parent, QMessageBox::Information, kTitle, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtUserInteraction::warning(const QString &text)
{
    showBox(m_parent, QMessageBox::Warning, kTitle, text, QMessageBox::Ok);
}

MessageAnswer QtUserInteraction::plainBox(const QString &title, const QString &text, MessageButtons buttons)
{
    // MessageButtons::Ok keeps this single OK button.
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    if (buttons == MessageButtons::YesNo)
        qtButtons = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == MessageButtons::YesNoCancel)
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (showBox(m_parent, QMessageBox::NoIcon, title, text, qtButtons)) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    // Cancel, and any other result, reads as Cancel.
    default: return MessageAnswer::Cancel;
    }
}

void QtUserInteraction::applicationError(const QString &text)
{
    showBox(m_parent, QMessageBox::Critical, kTitle, text, QMessageBox::Ok);
}

std::optional<QColor> QtUserInteraction::chooseColour(const QColor &initial)
{
    const QColor chosen = QColorDialog::getColor(initial, m_parent);
    // The colour dialog returns an invalid colour when it is cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<FontChoice> QtUserInteraction::chooseFont(const FontChoice &initial)
{
    // The dialog lists installed families: it starts on the one the item is drawn with.
    QFont preset(FontResolver::familyFor(initial.face));
    preset.setBold(initial.bold);
    preset.setItalic(initial.italic);
    preset.setUnderline(initial.underline);
    preset.setStrikeOut(initial.strikeout);
    // A size of 0 or less leaves the font at its default size.
    if (initial.pointSize > 0)
        preset.setPointSize(initial.pointSize);
    bool ok = false;
    // ok stays false when the dialog is cancelled.
    const QFont font = QFontDialog::getFont(&ok, preset, m_parent);
    if (!ok)
        return std::nullopt;
    FontChoice choice;
    choice.face = FontResolver::faceForChosenFamily(font.family(), initial.face);
    // Only a family that has a matching style takes the dialog's bold and italic; a family with
    // regular styles only keeps initial.bold true even though the dialog returned false.
    choice.bold = familyOffers(font.family(), boldStyle) ? font.bold() : initial.bold;
    choice.italic = familyOffers(font.family(), italicStyle) ? font.italic() : initial.italic;
    choice.underline = font.underline();
    choice.strikeout = font.strikeOut();
    // The font dialog offers no colour, so the item's colour carries over unchanged.
    choice.colour = initial.colour;
    choice.pointSize = font.pointSize();
    choice.supportsJapaneseOrChinese = writesJapaneseOrChinese(font.family());
    return choice;
}

QString QtUserInteraction::chooseOpenFile(const FileDialogOptions &request)
{
    QFileDialog dialog(m_parent, request.title, request.initialDir, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialFile.isEmpty())
        dialog.selectFile(request.initialFile);
    if (request.picturePreview) {
        // The preview widget can be added only to Qt's own dialog, not to the platform's native
        // one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        addPicturePreview(dialog, request.picturePreview);
    }
    // A cancel, or an accept with nothing selected, gives the empty string that means cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<SaveChoice> QtUserInteraction::chooseSaveTarget(const FileDialogOptions &request)
{
    QFileDialog dialog(m_parent, request.title, request.initialDir, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!request.defaultSuffix.isEmpty()) {
        // Qt's default suffix ignores the filter; a name typed without extension gets the
        // chosen filter's, as on Windows.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
            const QString suffix = filterSuffix(filter);
            // A filter with no extension, such as "(*.*)", leaves the previous suffix in place.
            if (!suffix.isEmpty())
                dialog.setDefaultSuffix(suffix);
        });
    }
    if (!request.initialFile.isEmpty())
        dialog.selectFile(request.initialFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the selected filter is not in the list, and that becomes filter 1; the
    // second filter (index 1) gives 2.
    const int index = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return SaveChoice{dialog.selectedFiles().constFirst(), std::max(index, 0) + 1};
}

} // namespace orvane

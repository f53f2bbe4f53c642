#include "render/CornerLabels.h"

#include "render/DrawTarget.h"
#include "render/TimePattern.h"

#include <QDate>

#include <optional>

namespace orvane {
namespace {

// The label font: the target's current style and character set with the label's face
// and size, natural width, no escapement. An empty face stands for ＭＳ ゴシック.
void setLabelFont(DrawTarget &target, const LabelSpec &label)
{
    LogFont font = target.font();
    font.faceName = label.N.isEmpty() ? QStringLiteral("ＭＳ ゴシック") : label.N;
    font.height = -pointsToPixels(label.S);
    font.width = 0;
    font.escapement = 0;
    target.setFont(font);
    target.setTextColour(label.C);
}

// Draws text right-aligned at the picture's width + x; top is either a fixed top or,
// without one, the text is bottom-aligned at the picture's height + y.
void drawLabel(DrawTarget &target, QSize picture, const LabelSpec &label, const QString &text,
               std::optional<int> top)
{
    setLabelFont(target, label);
    const QSize size = picture;
    const int x = size.width() + label.X - target.textWidth(text);
    const int y = top ? *top : size.height() + label.Y - target.textHeight(text);
    target.textOut(x, y, text);
}

} // namespace

QString stampNumberText(const QDateTime &now)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(now.date());
    const double serial = static_cast<double>(days) + now.time().msecsSinceStartOfDay() / 86400000.0;
    return QString::asprintf("%.15g", serial).left(11);
}

QString transferTimeText(const QDateTime &now, const QString &pattern)
{
    return formatTimePattern(now, pattern);
}

void DrawStampNumber(DrawTarget &bitmap, DrawTarget &metafile, const LabelSpec &label, const QDateTime &now,
                     QSize bitmapPicture)
{
    const QString text = stampNumberText(now);
    drawLabel(bitmap, bitmapPicture.boundedTo(bitmap.size()), label, text, std::nullopt);
    drawLabel(metafile, metafile.size(), label, text, std::nullopt);
}

void DrawTransferTime(DrawTarget &bitmap, DrawTarget &metafile, const LabelSpec &label, const QString &pattern,
                      const QDateTime &now)
{
    const QString text = transferTimeText(now, pattern);
    drawLabel(bitmap, bitmap.size(), label, text, label.Y);
    drawLabel(metafile, metafile.size(), label, text, label.Y);
}

} // namespace orvane

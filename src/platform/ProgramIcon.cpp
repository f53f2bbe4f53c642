#include "platform/ProgramIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <array>

// The resource lives in a static library: name its initialiser so the linker keeps it.
static void loadProgramIconResource()
{
    Q_INIT_RESOURCE(ProgramIcon);
}

namespace orvane {
namespace {

// The sizes drawn at build time, which a window's title, its task bar entry and the
// window's icon picture ask for.
constexpr std::array kPictureSides{16, 32, 48};

// The PNGs for their sizes; any other size is drawn from the SVG when it is asked for. The
// SVG is thus read only where a desktop wants an odd size, not at every start, and no
// picture plugin is loaded to find out what the files are.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        if (std::find(kPictureSides.begin(), kPictureSides.end(), side) != kPictureSides.end()) {
            // Read as PNG only: a reader left to find the format asks every picture plugin.
            QImageReader png(QStringLiteral(":/icons/orvane-%1.png").arg(side), "png");
            png.setAutoDetectImageFormat(false);
            return QPixmap::fromImage(png.read());
        }
        QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/icons/orvane.svg")).render(&painter);
        painter.end();
        return QPixmap::fromImage(std::move(picture));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : kPictureSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("OrvaneProgramIcon"); }
};

} // namespace

QIcon programIcon()
{
    loadProgramIconResource();
    return QIcon(new ProgramIconEngine);
}

} // namespace orvane

// Measures pictures that another program drew from Orvane's metafiles
// (scripts/check-receivers.sh):
//   orvane_receiver_measure roundness PICTURE
//       how far the picture's outer ring strays from a circle: the spread of its inner
//       edge's distances from the centre, in pixels of a 2000-pixel ring; a smooth circle
//       gives about one pixel, a dented one several;
//   orvane_receiver_measure likeness PICTURE REFERENCE
//       both cut to their ink and brought to the same coarse size (128 pixels on the
//       longer side, where a 2000-pixel picture's small shifts and a bitmap's steps fade):
//       1 minus the share of their ink that differs (1 for the same drawing, about 0.15
//       for a column of text against the same column drawn sideways);
//   orvane_receiver_measure inksize PICTURE
//       the width and height of the box around the picture's ink, in pixels
//       (scripts/check-office-import.sh: a metafile drawn at its physical size).
// Ink is every pixel darker than light grey; the answer is one line on stdout.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>
#include <numbers>
#include <optional>

namespace {

constexpr int kInkGrey = 160;
constexpr int kRays = 1440;
constexpr double kMeasuredDiameter = 2000;
constexpr int kCoarse = 128;

bool inked(const QImage &image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < kInkGrey;
}

QRect inkBox(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

std::optional<QImage> load(const QString &file, QTextStream &err)
{
    QImage image(file);
    if (image.isNull()) {
        err << "cannot read " << file << Qt::endl;
        return std::nullopt;
    }
    // Transparent pixels are paper.
    QImage onPaper(image.size(), QImage::Format_RGB32);
    onPaper.fill(Qt::white);
    QPainter painter(&onPaper);
    painter.drawImage(0, 0, image);
    return onPaper;
}

// The centre and radius of the circle nearest to the points (least squares on
// x² + y² + Dx + Ey + F = 0).
std::optional<std::pair<QPointF, double>> fittedCircle(const std::vector<QPointF> &points)
{
    double m[3][4] = {};
    for (const QPointF &p : points) {
        const double row[3] = {p.x(), p.y(), 1.0}, rhs = -(p.x() * p.x() + p.y() * p.y());
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * rhs;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (std::abs(m[i][i]) < 1e-9)
            return std::nullopt;
        for (int k = 0; k < 3; ++k)
            if (k != i) {
                const double f = m[k][i] / m[i][i];
                for (int j = i; j < 4; ++j)
                    m[k][j] -= f * m[i][j];
            }
    }
    const double d = m[0][3] / m[0][0], e = m[1][3] / m[1][1], f = m[2][3] / m[2][2];
    const QPointF centre(-d / 2, -e / 2);
    const double squared = centre.x() * centre.x() + centre.y() * centre.y() - f;
    if (squared <= 0)
        return std::nullopt;
    return std::pair{centre, std::sqrt(squared)};
}

// The inner edge of the outer ring, found along rays from outside (it never touches the
// picture's border, unlike the outer edge), fitted with a circle; the spread of its
// distances from the centre, the 2nd to the 98th hundredth.
std::optional<double> roundness(const QImage &image)
{
    const QRect box = inkBox(image);
    if (box.width() < 50 || box.height() < 50)
        return std::nullopt;
    const QPointF middle = QRectF(box).center();
    const double radius = std::min(box.width(), box.height()) / 2.0;
    struct Crossing {
        QPointF inner;
        double thickness;
    };
    std::vector<Crossing> crossings;
    for (int k = 0; k < kRays; ++k) {
        const double angle = 2 * std::numbers::pi * k / kRays;
        const auto at = [&](double r) {
            return QPointF(middle.x() + r * std::cos(angle), middle.y() + r * std::sin(angle));
        };
        const auto inkAt = [&](double r) { return inked(image, int(std::floor(at(r).x())), int(std::floor(at(r).y()))); };
        // Inward: through the ring, to the first paper behind it.
        double r = radius + 5;
        while (r > radius / 2 && !inkAt(r))
            r -= 0.25;
        const double outer = r;
        while (r > radius / 2 && inkAt(r))
            r -= 0.25;
        if (r > radius / 2)
            crossings.push_back({at(r), outer - r});
    }
    if (crossings.size() < kRays / 2)
        return std::nullopt;
    // Rays that ran on into a character or a band line touching the ring do not count.
    std::vector<double> thicknesses;
    for (const Crossing &c : crossings)
        thicknesses.push_back(c.thickness);
    std::nth_element(thicknesses.begin(), thicknesses.begin() + thicknesses.size() / 2, thicknesses.end());
    const double usual = thicknesses[thicknesses.size() / 2];
    std::vector<QPointF> edge;
    for (const Crossing &c : crossings)
        if (c.thickness <= usual * 1.5 + 1)
            edge.push_back(c.inner);
    const auto circle = fittedCircle(edge);
    if (edge.size() < crossings.size() / 2 || !circle)
        return std::nullopt;
    std::vector<double> distances;
    for (const QPointF &p : edge)
        distances.push_back(std::hypot(p.x() - circle->first.x(), p.y() - circle->first.y()));
    std::sort(distances.begin(), distances.end());
    const auto at = [&distances](double share) { return distances[size_t(share * (distances.size() - 1))]; };
    return (at(0.98) - at(0.02)) * kMeasuredDiameter / (2 * circle->second);
}

// The darkness of every pixel of an ink box brought to size.
std::vector<double> coarseDarkness(const QImage &image, const QRect &box, QSize size)
{
    const QImage small = image.copy(box).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<double> darkness;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            darkness.push_back((255 - qGray(small.pixel(x, y))) / 255.0);
    return darkness;
}

std::optional<double> likeness(const QImage &picture, const QImage &reference)
{
    const QRect pictureBox = inkBox(picture), referenceBox = inkBox(reference);
    if (pictureBox.isEmpty() || referenceBox.isEmpty())
        return std::nullopt;
    const QSize size = referenceBox.size().scaled(kCoarse, kCoarse, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const std::vector<double> a = coarseDarkness(picture, pictureBox, size), b = coarseDarkness(reference, referenceBox, size);
    double apart = 0, total = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        apart += std::abs(a[i] - b[i]);
        total += a[i] + b[i];
    }
    return total > 0 ? 1 - apart / total : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout), err(stderr);
    std::optional<double> answer;
    if (args.size() == 2 && args[0] == QLatin1String("inksize")) {
        const auto image = load(args[1], err);
        const QRect box = image ? inkBox(*image) : QRect();
        if (box.isEmpty()) {
            err << "nothing to measure" << Qt::endl;
            return 1;
        }
        out << box.width() << ' ' << box.height() << Qt::endl;
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("roundness")) {
        if (const auto image = load(args[1], err))
            answer = roundness(*image);
    } else if (args.size() == 3 && args[0] == QLatin1String("likeness")) {
        const auto picture = load(args[1], err), reference = load(args[2], err);
        if (picture && reference)
            answer = likeness(*picture, *reference);
    } else {
        err << "usage: orvane_receiver_measure roundness PICTURE | likeness PICTURE REFERENCE | inksize PICTURE" << Qt::endl;
        return 2;
    }
    if (!answer) {
        err << "nothing to measure" << Qt::endl;
        return 1;
    }
    out << QString::number(*answer, 'f', 3) << Qt::endl;
    return 0;
}

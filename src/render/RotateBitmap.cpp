/*
 * Turns a bitmap into its bounding box at an angle by nearest-pixel lookup, then fits it into the
 * preview panel. turnedPicture makes the turned image, rotatedPlace picks its place from its
 * proportions, and RotateBitmap draws it, stretched or cropped, into the top-left of a cleared
 * bitmap one pixel smaller than the panel.
 */
#include "render/RotateBitmap.h"

#include "render/BitmapCanvas.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace orvane {

QImage turnedPicture(const QImage &bitmap, Colour fill, int angle)
{
    const QImage source = bitmap.convertToFormat(kBitmapFormat);
    const int sw = source.width(), sh = source.height();
    const double radians = -angle * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    // The bounding box of the turned rectangle, rounded to nearest; at 90 degrees c is 0 and s is
    // -1, so width and height swap.
    const int dw = static_cast<int>(std::trunc(std::fabs(sh * -s) + std::fabs(sw * c) + 0.5));
    const int dh = static_cast<int>(std::trunc(std::fabs(sh * c) + std::fabs(sw * s) + 0.5));
    const QColor fillColour = toQColor(fill);
    const QRgb fillPixel = qRgb(fillColour.red(), fillColour.green(), fillColour.blue());

    QImage turned(dw, dh, kBitmapFormat);
    // The source point under the centre of turned pixel (0, 0), found by turning it back about the
    // picture's centre; at angle 0 it is (0.5, 0.5), so pixel (i, j) reads source (i, j).
    const double startX = sw / 2.0 - (dw / 2.0 - 0.5) * c - (dh / 2.0 - 0.5) * s;
    const double startY = sh / 2.0 + (dw / 2.0 - 0.5) * s - (dh / 2.0 - 0.5) * c;
    for (int j = 0; j < dh; ++j) {
        auto *row = reinterpret_cast<QRgb *>(turned.scanLine(j));
        // The source position is carried along the row by adding c and subtracting s.
        double sx = startX + j * s;
        double sy = startY + j * c;
        for (int i = 0; i < dw; ++i) {
            const double fx = std::floor(sx), fy = std::floor(sy);
            // Points outside the source take the fill colour, which qRgb makes opaque.
            row[i] = fx >= 0 && fx < sw && fy >= 0 && fy < sh
                         ? reinterpret_cast<const QRgb *>(source.constScanLine(static_cast<int>(fy)))[static_cast<int>(fx)]
                         : fillPixel;
            sx += c;
            sy -= s;
        }
    }
    return turned;
}

QRect rotatedPlace(QSize turned, QSize panel)
{
    const int dw = turned.width(), dh = turned.height();
    // The longer side takes the panel's full length and the other keeps the proportions, less one,
    // centred; 200 by 100 in a 257 by 257 panel gets height 128 at (0, 64).
    if (dw > dh) {
        const int height = static_cast<int>(std::trunc(static_cast<double>(dh) / dw * panel.height() + 0.5)) - 1;
        return {0, (panel.height() - height) / 2, panel.width(), height};
    }
    const int width = static_cast<int>(std::trunc(static_cast<double>(dw) / dh * panel.width() + 0.5)) - 1;
    return {(panel.width() - width) / 2, 0, width, panel.height()};
}

RotatedPreview RotateBitmap(const QImage &bitmap, Colour fill, int angle, RotateForm form, QSize panel)
{
    const QImage turned = turnedPicture(bitmap, fill, angle);
    const QRect place = rotatedPlace(turned.size(), panel);
    RotatedPreview preview{QImage(panel - QSize(1, 1), kBitmapFormat), place};
    preview.bitmap.fill(toQColor(fill));
    const QRect target(0, 0, place.width(), place.height());
    QPainter painter(&preview.bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (form == RotateForm::Stretching) {
        painter.drawImage(target, turned);
    } else {
        // Cropping cuts the turned picture's centre to about the target's size, so it is shown
        // nearly unscaled and its edges are lost.
        const int left = (turned.width() - place.width()) / 2;
        const int top = (turned.height() - place.height()) / 2;
        painter.drawImage(target, turned, QRect(left, top, turned.width() - 2 * left, turned.height() - 2 * top));
    }
    return preview;
}

} // namespace orvane

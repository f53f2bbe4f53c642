#pragma once

#include "document/Colour.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace orvane {

enum class RotateForm { Stretching, Cropping };

// The preview after a bitmap tilt: the cleared preview bitmap (panel − 1 square, in
// the fill colour) with the turned picture drawn into its top-left control-sized
// rectangle, and the control's new place in the panel.
struct RotatedPreview {
    QImage bitmap;
    QRect place;
};

// The turned picture itself: the bounding box of bitmap turned by angle degrees
// (counter-clockwise), nearest sampling, uncovered pixels in the fill colour.
QImage turnedPicture(const QImage &bitmap, Colour fill, int angle);

// The control's place for a turned picture of the given size in a panel.
QRect rotatedPlace(QSize turned, QSize panel);

RotatedPreview RotateBitmap(const QImage &bitmap, Colour fill, int angle, RotateForm form, QSize panel);

} // namespace orvane

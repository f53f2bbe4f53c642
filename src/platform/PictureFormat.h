#pragma once

#include <QByteArray>

namespace orvane {

// The picture formats the program reads, told apart by their first bytes.
enum class PictureFormat { Unknown, Bmp, Png, Jpeg, Emf, Wmf };

// The format of a picture from its content, never from a file name.
PictureFormat sniffPictureFormat(const QByteArray &bytes);

// Limits for every picture read from outside: decoded size and bytes read.
constexpr qint64 kMaxPicturePixels = 40'000'000;
constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;

} // namespace orvane

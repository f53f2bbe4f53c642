#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace orvane {

// File names as the system keeps them: bytes in the local 8-bit encoding (UTF-8). A byte
// that does not belong to a valid UTF-8 character becomes the unpaired low surrogate
// U+DC80..U+DCFF in the text and that byte again when the name is encoded, so every name
// the system hands over reaches the same file, whatever its bytes. Every file this program
// opens by a name from outside goes through these two.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(QStringView name);

// The process's current folder, decoded as above.
QString currentFolder();

} // namespace orvane

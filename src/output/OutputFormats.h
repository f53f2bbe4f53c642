#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

class QIODevice;

namespace orvane {

class StampPicture;

// Which form of the stamp a format writes.
enum class PictureForm { Bitmap, Recording };

// The formats a stamp is written in, one row each: the command line, the clipboard and
// the export take their formats from here. A new format is a row and its writer.
struct OutputFormat {
    const char *name;          // the command line's name for it
    QStringList extensions;    // file extensions, lower case, without the dot
    QStringList mimeTypes;     // its clipboard types, the first its own MIME type
    PictureForm form;
    // Offered, beside the recording, when the transfer puts a metafile on the clipboard.
    bool withMetafileTransfer;
    // Its caption in the image export's save dialog, exactly as shown; null when the
    // export does not offer it.
    const char16_t *exportCaption;
    // Writes the picture straight to the device (a file, or a buffer for the clipboard).
    Status (*write)(const StampPicture &picture, QIODevice &device);
};

// The picture written in that format into memory.
Result<QByteArray> writtenBytes(const OutputFormat &format, const StampPicture &picture);

std::span<const OutputFormat> outputFormats();
// The format of that name, or of a file with that extension (any case); null for none.
const OutputFormat *outputFormatNamed(QStringView name);
// The names of every format, as the command line lists them: "bmp, emf, wmf, jpg, png or svg".
QString outputFormatNames();
// The formats the image export offers, in the order of its save dialog's filters.
std::vector<const OutputFormat *> exportFormats();

} // namespace orvane

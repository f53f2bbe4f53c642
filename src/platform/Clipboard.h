#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace orvane {

// The types under which pictures travel on the clipboard. Metafiles: the EMF types
// (office programs look for the last one), then the WMF types. Bitmaps: PNG, BMP, JPEG.
extern const char *const kEmfMimeTypes[3];
extern const char *const kWmfMimeTypes[3];
extern const char *const kBitmapMimeTypes[3];

// A picture offered on the clipboard: the raw bytes of the first type found, to be
// decoded by the program's own readers.
struct OfferedPicture {
    QString mimeType;
    QByteArray bytes;
    bool isNull() const { return mimeType.isEmpty(); }
};

// The system clipboard: the transfer replaces or empties it, the clip stamp reads it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Takes ownership of data.
    virtual void replace(QMimeData *data) = 0;
    virtual void clear() = 0;
    // What the clipboard holds now (owned by the clipboard), or null.
    virtual const QMimeData *contents() const = 0;

    // Whether a metafile or a bitmap is offered, from the offered types alone.
    bool offersMetafile() const;
    bool offersBitmap() const;
    // The first offered metafile (EMF types before WMF types) or bitmap; null when none.
    OfferedPicture metafile() const;
    OfferedPicture bitmap() const;

private:
    QString metafileType() const;
    QString bitmapType() const;
};

class QtClipboard final : public Clipboard {
public:
    void replace(QMimeData *data) override;
    void clear() override;
    const QMimeData *contents() const override;
};

} // namespace orvane

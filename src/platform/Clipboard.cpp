/*
 * Defines the clipboard picture types and the shared Clipboard logic that finds and reads an
 * offered metafile or bitmap, with QtClipboard binding the abstract parts to Qt's system
 * clipboard. All lookups go through contents(), so a test double only needs to supply replace,
 * clear and contents.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <initializer_list>
#include <span>

namespace orvane {

const char *const kEmfMimeTypes[3] = {
    "image/x-emf",
    "image/emf",
    "application/x-openoffice-emf;windows_formatname=\"Image EMF\"",
};

const char *const kWmfMimeTypes[3] = {
    "image/x-wmf",
    "image/wmf",
    "application/x-openoffice-wmf;windows_formatname=\"Image WMF\"",
};

const char *const kBitmapMimeTypes[3] = {"image/png", "image/bmp", "image/jpeg"};

namespace {

// Goes through the lists in the order given and, within each list, through its types in order,
// returning the first type the clipboard offers. Our order decides, not the clipboard's: with both
// EMF and WMF offered, "image/x-emf" wins. A null clipboard or no match gives an empty string.
QString firstOffered(const QMimeData *data, std::initializer_list<std::span<const char *const>> lists)
{
    if (!data)
        return {};
    const QStringList offered = data->formats();
    for (std::span<const char *const> types : lists)
        for (const char *type : types)
            if (offered.contains(QLatin1String(type)))
                return QString::fromLatin1(type);
    return {};
}

OfferedPicture take(const QMimeData *data, const QString &type)
{
    // An empty type means nothing suitable was offered, so the result is a null OfferedPicture.
    if (type.isEmpty())
        return {};
    return {type, data->data(type)};
}

} // namespace

QString Clipboard::metafileType() const
{
    return firstOffered(contents(), {kEmfMimeTypes, kWmfMimeTypes});
}

QString Clipboard::bitmapType() const
{
    return firstOffered(contents(), {kBitmapMimeTypes});
}

bool Clipboard::offersMetafile() const
{
    return !metafileType().isEmpty();
}

bool Clipboard::offersBitmap() const
{
    return !bitmapType().isEmpty();
}

OfferedPicture Clipboard::metafile() const
{
    return take(contents(), metafileType());
}

OfferedPicture Clipboard::bitmap() const
{
    return take(contents(), bitmapType());
}

// Qt's clipboard takes ownership of data, which is what Clipboard::replace promises its callers.
void QtClipboard::replace(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

const QMimeData *QtClipboard::contents() const
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace orvane

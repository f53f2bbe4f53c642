#pragma once

#include "platform/Result.h"
#include "render/playback/MetafilePicture.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <variant>

class QPainter;

namespace orvane {

// A picture from a file or the clipboard: a bitmap, or a metafile that draws itself.
class Picture {
public:
    explicit Picture(QImage bitmap) : m_content(std::move(bitmap)) {}
    explicit Picture(MetafilePicture metafile) : m_content(std::move(metafile)) {}

    // Pixels, or the metafile's size at 96 dpi.
    QSize size() const;
    const QImage *bitmap() const { return std::get_if<QImage>(&m_content); }
    const MetafilePicture *metafile() const { return std::get_if<MetafilePicture>(&m_content); }

    // Stretched over target: a bitmap from its whole area, a metafile played.
    void draw(QPainter &painter, const QRectF &target) const;
    // The picture stretched over a white picture of that size.
    QImage onWhite(QSize size) const;

private:
    std::variant<QImage, MetafilePicture> m_content;
};

// The one reader of pictures from outside (files and clipboard bytes alike): BMP, PNG,
// JPEG, EMF or WMF, told apart by their content. wanted lets a JPEG decode at a reduced
// scale that still covers it. The Error names the picture (name) and what is wrong.
Result<Picture> readPicture(const QByteArray &bytes, const QString &name, QSize wanted = QSize());
Result<Picture> readPictureFile(const QString &path, QSize wanted = QSize());

} // namespace orvane

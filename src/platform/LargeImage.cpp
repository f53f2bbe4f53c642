#include "platform/LargeImage.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace orvane {
namespace {

QImage heapImage(QSize size, QImage::Format format, bool zeroed)
{
    QImage image(size, format);
    if (zeroed && !image.isNull())
        image.fill(0);
    return image;
}

} // namespace

#ifdef Q_OS_LINUX

namespace {

// From this size on, the heap maps fresh memory for every picture anyway.
constexpr size_t kMappedBytes = 32 << 20;

struct Mapping {
    void *address;
    size_t bytes;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->bytes);
    delete mapping;
}

} // namespace

QImage largeImage(QSize size, QImage::Format format, bool zeroed)
{
    if (size.isEmpty())
        return {};
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    if (bytes < kMappedBytes)
        return heapImage(size, format, zeroed);
    void *address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
    madvise(address, bytes, MADV_HUGEPAGE);
    return QImage(static_cast<uchar *>(address), size.width(), size.height(), bytesPerLine, format, unmap,
                  new Mapping{address, bytes});
}

#else

QImage largeImage(QSize size, QImage::Format format, bool zeroed)
{
    return heapImage(size, format, zeroed);
}

#endif

} // namespace orvane

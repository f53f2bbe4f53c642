#include "platform/LargeImage.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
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

// Pictures from one huge page on get memory of their own, in whole huge pages: a mapping
// of such a length is placed on a huge-page boundary, so no part of it falls back to small
// pages, each of which costs a page fault.
constexpr size_t kHugePage = 2 << 20;
// The memory of the last picture up to this size is kept for the next one, as the heap
// keeps a freed block of that size: a picture made again costs no fresh pages.
constexpr size_t kKeptBytes = 32 << 20;

struct Mapping {
    void *address = nullptr;
    size_t bytes = 0;
};

// The kept mapping; pictures are made and dropped on several threads.
struct KeptMapping {
    std::mutex lock;
    Mapping mapping;
};

KeptMapping &kept()
{
    static KeptMapping keptMapping;
    return keptMapping;
}

// The kept mapping when it holds bytes (its pages written before), else a fresh one (its
// pages zero); no address when the memory cannot be had.
std::pair<Mapping, bool> takeMapping(size_t bytes)
{
    {
        KeptMapping &k = kept();
        const std::lock_guard guard(k.lock);
        if (k.mapping.address && k.mapping.bytes >= bytes)
            return {std::exchange(k.mapping, Mapping()), false};
    }
    void *address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {Mapping(), true};
    madvise(address, bytes, MADV_HUGEPAGE);
    return {Mapping{address, bytes}, true};
}

// A picture's memory given back: kept in place of the kept one when small enough.
void release(void *info)
{
    const std::unique_ptr<Mapping> mapping(static_cast<Mapping *>(info));
    Mapping dropped = *mapping;
    if (dropped.bytes <= kKeptBytes) {
        KeptMapping &k = kept();
        const std::lock_guard guard(k.lock);
        std::swap(dropped, k.mapping);
    }
    if (dropped.address)
        munmap(dropped.address, dropped.bytes);
}

} // namespace

QImage largeImage(QSize size, QImage::Format format, bool zeroed)
{
    if (size.isEmpty())
        return {};
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    if (bytes < kHugePage)
        return heapImage(size, format, zeroed);
    const auto [mapping, fresh] = takeMapping((bytes + kHugePage - 1) / kHugePage * kHugePage);
    if (!mapping.address)
        return {};
    if (zeroed && !fresh)
        std::memset(mapping.address, 0, bytes);
    return QImage(static_cast<uchar *>(mapping.address), size.width(), size.height(), bytesPerLine, format, release,
                  new Mapping(mapping));
}

#else

QImage largeImage(QSize size, QImage::Format format, bool zeroed)
{
    return heapImage(size, format, zeroed);
}

#endif

} // namespace orvane

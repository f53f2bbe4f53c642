#pragma once

class QMimeData;

namespace orvane {

// The system clipboard, as the transfer uses it: replace everything, or empty it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Takes ownership of data.
    virtual void replace(QMimeData *data) = 0;
    virtual void clear() = 0;
};

class QtClipboard final : public Clipboard {
public:
    void replace(QMimeData *data) override;
    void clear() override;
};

} // namespace orvane

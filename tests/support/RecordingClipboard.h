#pragma once

#include "platform/Clipboard.h"

#include <QMimeData>

#include <memory>

namespace orvane::test {

// Keeps what the program put on the clipboard; a test puts another program's offer
// there with replace().
class RecordingClipboard : public Clipboard {
public:
    void replace(QMimeData *data) override { m_data.reset(data); }
    void clear() override
    {
        m_data.reset();
        ++m_clears;
    }
    const QMimeData *contents() const override { return m_data.get(); }
    const QMimeData *data() const { return m_data.get(); }
    int clears() const { return m_clears; }

private:
    std::unique_ptr<QMimeData> m_data;
    int m_clears = 0;
};

} // namespace orvane::test

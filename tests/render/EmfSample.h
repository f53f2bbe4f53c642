/*
 * Builds small EMF files in memory, record by record, with libUEMF for the playback tests. The
 * constructor starts the buffer and a handle table and writes the header. add, font, text and
 * bytesText append records, and bytes appends the end record, finishes the file and returns it, so
 * bytes is called once, last. The object owns both libUEMF structures and frees them on
 * destruction, which is why copying is deleted.
 */
#pragma once

// Small enhanced metafiles made record by record with libUEMF, for the player's tests.
#include <QByteArray>
#include <QSize>
#include <QString>

#include <uemf.h>

#include <gtest/gtest.h>

namespace orvane::test {

class EmfSample {
public:
    // A header whose frame is size pixels at 96 dpi (1920 device pixels are 508 mm), and
    // room for handles objects.
    explicit EmfSample(QSize size = QSize(200, 100))
    {
        // Both the initial buffer and its growth step are 64 KiB.
        EXPECT_EQ(emf_start("/dev/null", 1 << 16, 1 << 16, &m_track), 0);
        EXPECT_EQ(emf_htable_create(16, 16, &m_handles), 0);
        const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(size.width() - 1, size.height() - 1));
        const U_RECTL frame =
            rectl_set(point32_set(0, 0), point32_set(size.width() * 2540 / 96, size.height() * 2540 / 96));
        // 1920 device pixels over 508 mm is 96 per inch.
        add(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(1920, 1920), sizel_set(508, 508), 0));
    }
    ~EmfSample()
    {
        emf_free(&m_track);
        emf_htable_free(&m_handles);
    }
    EmfSample(const EmfSample &) = delete;
    EmfSample &operator=(const EmfSample &) = delete;

    EmfSample &add(char *record)
    {
        EXPECT_NE(record, nullptr);
        if (record) {
            // The last argument makes libUEMF free the record once appended, so add takes
            // ownership of it.
            EXPECT_EQ(emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_track, 1), 0);
        }
        return *this;
    }
    EMFHANDLES *handles() { return m_handles; }

    // A font of that height (negative: character height), escapement and character set.
    EmfSample &font(int height, int escapement = 0, int charSet = U_SHIFTJIS_CHARSET,
                    const QString &face = QStringLiteral("ＭＳ ゴシック"))
    {
        uint16_t name[U_LF_FACESIZE] = {};
        // At most U_LF_FACESIZE - 1 units are copied, keeping a zero at the end of the name.
        std::copy_n(face.utf16(), std::min<qsizetype>(face.size(), U_LF_FACESIZE - 1), name);
        // Escapement and orientation are set alike, with width 0 and weight 400.
        const U_LOGFONT lf = logfont_set(height, 0, escapement, escapement, 400, 0, 0, 0,
                                         static_cast<uint8_t>(charSet), 0, 0, 0, 0, name);
        uint32_t handle = 0;
        // The font is created in the handle table and then selected, so later text uses it.
        add(extcreatefontindirectw_set(&handle, m_handles, reinterpret_cast<const char *>(&lf), nullptr));
        return add(selectobject_set(handle, m_handles));
    }

    // Text at (x, y): UTF-16, or 8-bit bytes; advances optional (one per unit or byte).
    EmfSample &text(int x, int y, const QString &text, std::vector<uint32_t> dx = {})
    {
        std::vector<uint16_t> units(text.utf16(), text.utf16() + text.size());
        // Without given advances, each UTF-16 unit gets an advance of zero.
        if (dx.empty())
            dx.assign(units.size(), 0);
        return textRecord(x, y, units.data(), static_cast<uint32_t>(units.size()), 2, dx, true);
    }
    EmfSample &bytesText(int x, int y, const QByteArray &bytes, std::vector<uint32_t> dx)
    {
        return textRecord(x, y, const_cast<char *>(bytes.constData()), static_cast<uint32_t>(bytes.size()), 1, dx,
                          false);
    }

    // The file with its end record.
    QByteArray bytes()
    {
        add(U_EMREOF_set(0, nullptr, m_track));
        EXPECT_EQ(emf_finish(m_track, m_handles), 0);
        return QByteArray(m_track->buf, static_cast<qsizetype>(m_track->used));
    }

private:
    EmfSample &textRecord(int x, int y, void *string, uint32_t count, uint32_t charSize, std::vector<uint32_t> &dx,
                          bool wide)
    {
        // The text's own rectangle, (0, 0)-(-1, -1), is empty; the block emrtext_set returns is
        // copied into the record and freed right after.
        char *body = emrtext_set(point32_set(x, y), count, charSize, string, U_ETO_NONE,
                                 rectl_set(point32_set(0, 0), point32_set(-1, -1)), dx.data());
        EXPECT_NE(body, nullptr);
        const U_RECTL bounds = rectl_set(point32_set(x, y), point32_set(x, y));
        // wide chooses ExtTextOutW for UTF-16 units and ExtTextOutA for bytes, with 1 by 1 scales
        // in compatible graphics mode.
        char *record = wide ? U_EMREXTTEXTOUTW_set(bounds, U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(body))
                            : U_EMREXTTEXTOUTA_set(bounds, U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(body));
        std::free(body);
        return add(record);
    }

    EMFTRACK *m_track = nullptr;
    EMFHANDLES *m_handles = nullptr;
};

} // namespace orvane::test

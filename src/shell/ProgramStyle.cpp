/*
 * Gives the program's proxy style one lazily read icon. When the menu bar's overflow icon is asked
 * for without an option, standardIcon hands back an engine that fetches the base style's icon only
 * when the icon is first painted, sized or listed. Every other request goes straight to the
 * proxied style.
 */
#include "shell/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace orvane {
namespace {

class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredStyleIcon(m_style, m_which); }
    QString key() const override { return QStringLiteral("OrvaneDeferredStyleIcon"); }

private:
    // The first fetch is cached; if the base style is gone, an empty icon is cached instead.
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;   // gone with the program's style
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Only the option-less request is deferred; one with an option goes to the base style as
    // usual.
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredStyleIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace orvane

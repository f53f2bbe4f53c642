#pragma once

#include <QProxyStyle>

namespace orvane {

// The desktop's style, with one icon fetched late: the menu bar's overflow button, shown
// only when the menus do not fit, asks for its icon when the bar is built, and reading
// that picture makes Qt load every picture plugin to ask which of them reads it. The icon
// is read from the desktop's style when it is first drawn instead.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace orvane

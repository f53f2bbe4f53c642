/*
 * Narrows one side of the panel by the ratio's distance from 100, keeps the other at the panel
 * less one, and centres it.
 */
#include "render/StampArea.h"

#include "render/RenderPipeline.h"

namespace orvane {

QRect StampArea(int ratio)
{
    int width = kPanelWidth - 1;
    int height = kPanelHeight - 1;
    if (ratio > 100)
        height = (200 - ratio) * kPanelHeight / 100 - 1;
    else
        width = ratio * kPanelWidth / 100 - 1;
    return QRect((kPanelWidth - width) / 2, (kPanelHeight - height) / 2, width, height);
}

} // namespace orvane

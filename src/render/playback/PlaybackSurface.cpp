/*
 * Maps raster operation codes to BlitOp and back. The source and, or and xor codes get their own
 * op, and every other code becomes Copy.
 */
#include "render/playback/PlaybackSurface.h"

#include <uemf.h>

namespace orvane {

BlitOp blitOpOf(quint32 rop)
{
    switch (rop) {
    case U_SRCAND: return BlitOp::And;
    case U_SRCPAINT: return BlitOp::Or;
    case U_SRCINVERT: return BlitOp::Xor;
    default: return BlitOp::Copy;
    }
}

quint32 ropOf(BlitOp op)
{
    switch (op) {
    case BlitOp::And: return U_SRCAND;
    case BlitOp::Or: return U_SRCPAINT;
    case BlitOp::Xor: return U_SRCINVERT;
    case BlitOp::Copy: break;
    }
    return U_SRCCOPY;
}

} // namespace orvane

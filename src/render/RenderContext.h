#pragma once

#include "document/StampDocument.h"
#include "render/BackgroundPictures.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"

namespace orvane {

class Clock;
class UniformRandom;

// What every renderer works on: the document, the injected clock and random source,
// and the two products, PreviewImage and PreviewMetafile.
struct RenderContext {
    RenderContext(StampDocument &document, const Clock &clock, UniformRandom &random);

    StampDocument &doc;
    const Clock &clock;
    UniformRandom &random;
    PreviewImage preview;
    Metafile metafile;
    // The kinds' background pictures, decoded once while their files stay the same.
    BackgroundPictures backgrounds;

    // The full-panel preview in the active kind's paper colour.
    void clearPreview();
    // What a drawn render hands back whichever way it was asked for.
    RenderResult result() const;
};

} // namespace orvane

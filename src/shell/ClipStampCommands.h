#pragma once

#include "platform/Result.h"

#include <QString>

#include <functional>
#include <optional>

namespace orvane {

class Clipboard;
class RenderPipeline;
class UserInteraction;
struct StampDocument;

// The clip stamp's two buttons: the picture taken from the clipboard, and cleared.
class ClipStampCommands {
public:
    // saveAs runs the file command "save as"; true when a file was written.
    ClipStampCommands(StampDocument &doc, RenderPipeline &pipeline, UserInteraction &ui, Clipboard &clipboard,
                      std::function<bool()> saveAs);

    // After the user agrees (and, without a settings file, has saved one): the clipboard's
    // metafile, else its bitmap, becomes the preview and the side file of the current
    // output format; a bitmap in bitmap mode is turned at once by the clip stamp's own
    // angle. Returns the side file's name in lower case for the window to show, or nothing
    // when no picture was taken.
    std::optional<QString> ImportClipStamp();
    // After the user agrees: the white preview, and the side file of the current output
    // format deleted. Fails when the file stays.
    Status ClearClipStamp();

private:
    // Reads the offered picture and takes it; the user is told when that fails.
    bool take(const QString &mimeType, const QByteArray &bytes, const QString &sideFile);

    StampDocument &m_doc;
    RenderPipeline &m_pipeline;
    UserInteraction &m_ui;
    Clipboard &m_clipboard;
    std::function<bool()> m_saveAs;
};

} // namespace orvane

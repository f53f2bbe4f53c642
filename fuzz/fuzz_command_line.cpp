// A batch line from arbitrary bytes: the bytes as a file name come back unchanged, the
// line splits or is refused, and its arguments parse or are refused; an export that
// parses names its file and its format.
#include "output/CommandLine.h"
#include "output/JobLine.h"
#include "platform/FileNames.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvane;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (encodeFileName(decodeFileName(bytes)) != bytes)
        __builtin_trap();
    const Result<QStringList> args = splitJobLine(bytes);
    if (!args)
        return 0;
    const Result<CommandLine> line = parseCommandLine(*args);
    if (line && line->action == ProgramAction::Export && (line->request.file.isEmpty() || !line->request.format))
        __builtin_trap();
    if (!line && line.error().exitCode != ExitCode::WrongArguments)
        __builtin_trap();
    return 0;
}

#include "platform/ProgramIcon.h"

// The resource lives in a static library: name its initialiser so the linker keeps it.
static void loadProgramIconResource()
{
    Q_INIT_RESOURCE(ProgramIcon);
}

namespace orvane {

QIcon programIcon()
{
    static const bool loaded = (loadProgramIconResource(), true);
    Q_UNUSED(loaded);
    return QIcon(QStringLiteral(":/icons/orvane.svg"));
}

} // namespace orvane

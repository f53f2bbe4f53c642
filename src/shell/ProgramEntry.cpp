#include "shell/ProgramEntry.h"

#include "platform/FontResolver.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>

namespace orvane {

int runProgram(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    FontResolver::installSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane"));
    window.setFixedSize(542, 369);
    window.show();
    return QApplication::exec();
}

} // namespace orvane

// Tycorra II: the desktop program.
//   --no-sound    play silently, as on a machine without audio output
//   --small, --large   force the 800 x 600 or the 1024 x 768 layout
//   --data FOLDER      where company.txt, images/ and help/ are (default: beside the program in the build
//                      folder, the prefix's share folder once installed)
//   --probe       quit as soon as the main menu has painted (start-up timing)
#include <QApplication>

#include "core/program.h"
#include "presentation/install_layout.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tycorra II");
    QApplication::setOrganizationName("Tycorra");
    const QStringList args = QApplication::arguments();

    // The desktop entry of the installed game, so that desktops show its icon beside its windows.
    QGuiApplication::setDesktopFileName(TYCORRA_DESKTOP_ID);

    const tycorra::app::InstallLayout layout = tycorra::app::ThisProgramLayout(QApplication::applicationDirPath());
    tycorra::app::ProgramSettings settings;
    settings.dataFolder = layout.dataFolder;
    settings.moduleFolder = layout.moduleFolder;
    const qsizetype data = args.indexOf("--data");
    if (data >= 0 && data + 1 < args.size()) settings.dataFolder = args[data + 1];
    settings.noSoundDevice = args.contains("--no-sound");
    if (args.contains("--small")) settings.largeLayout = false;
    if (args.contains("--large")) settings.largeLayout = true;

    tycorra::app::Program program(settings);
    // Straight away, before the loading that follows the menu's first paint begins.
    if (args.contains("--probe")) QObject::connect(&program, &tycorra::app::Program::MenuShown, &app, &QApplication::quit);
    program.Start();
    return app.exec();
}

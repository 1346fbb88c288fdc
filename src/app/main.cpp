// Tycorra II: the desktop program.
//   --no-sound    play silently, as on a machine without audio output
//   --small, --large   force the 800 x 600 or the 1024 x 768 layout
//   --data FOLDER      where company.txt, images/ and help/ are (default: beside the program)
//   --probe       quit as soon as the main menu is on the screen (start-up timing)
#include <QApplication>
#include <QTimer>

#include "core/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tycorra II");
    QApplication::setOrganizationName("Tycorra");
    const QStringList args = QApplication::arguments();

    tycorra::app::ProgramSettings settings;
    settings.dataFolder = QApplication::applicationDirPath();
    const qsizetype data = args.indexOf("--data");
    if (data >= 0 && data + 1 < args.size()) settings.dataFolder = args[data + 1];
    settings.noSoundDevice = args.contains("--no-sound");
    if (args.contains("--small")) settings.largeLayout = false;
    if (args.contains("--large")) settings.largeLayout = true;

    tycorra::app::Program program(settings);
    if (args.contains("--probe"))
        QObject::connect(&program, &tycorra::app::Program::MenuShown, &app,
                         [&app] { QTimer::singleShot(0, &app, &QApplication::quit); });
    program.Start();
    return app.exec();
}

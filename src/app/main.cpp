// Tycorra II: the desktop program.
//   --no-sound    play silently, as on a machine without audio output
//   --small, --large   force the 800 x 600 or the 1024 x 768 layout
//   --data FOLDER      where company.txt, images/ and help/ are (default: beside the program in the build
//                      folder, the prefix's share folder once installed)
//   --probe       quit as soon as the main menu has painted (start-up timing)
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "core/program.h"
#include "presentation/install_layout.h"

namespace {

// The last guard: moves are undone where they start (the board and its screens), but nothing that
// escapes anywhere else may end the program and take the game with it; the player is told instead.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Tell(e.what());
        } catch (...) {
            Tell("an unknown error");
        }
        return false;
    }

private:
    static void Tell(const QString& what) {
        QMessageBox::critical(nullptr, "Error",
                              "Tycorra II met an error it did not expect (" + what +
                                  ").\n\nThe game goes on; saving it under a new name is wise.");
    }
};

}  // namespace

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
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

// Tycorra II: the desktop program.
//   --no-sound    play silently, as on a machine without audio output
//   --small, --large   force the 800 x 600 or the 1024 x 768 layout
//   --data FOLDER      where company.txt, images/ and help/ are (default: beside the program)
//   --probe       quit as soon as the main menu is on the screen (start-up timing)
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "core/program.h"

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

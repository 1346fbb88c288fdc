// Tycorra II: the desktop program. `tycorra --help` lists its options (core/command_line.cpp).
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "app/core/command_line.h"
#include "app/core/program.h"
#include "app/presentation/install_layout.h"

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

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help, version and a refused line are answered on the terminal, before any window system is reached.
int Answer(const tycorra::app::CommandLine& line) {
    using Action = tycorra::app::CommandLine::Action;
    const bool refused = line.action == Action::Refuse;
    const QString text = line.action == Action::PrintHelp      ? tycorra::app::HelpText()
                         : line.action == Action::PrintVersion ? tycorra::app::VersionLine()
                                                               : line.refusal + "\n";
    std::fputs(text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const tycorra::app::CommandLine line = tycorra::app::ReadCommandLine(Arguments(argc, argv));
    if (line.action != tycorra::app::CommandLine::Action::Play) return Answer(line);

    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tycorra II");
    QApplication::setOrganizationName("Tycorra");

    // The desktop entry of the installed game, so that desktops show its icon beside its windows.
    QGuiApplication::setDesktopFileName(TYCORRA_DESKTOP_ID);

    const tycorra::app::InstallLayout layout = tycorra::app::ThisProgramLayout(QApplication::applicationDirPath());
    tycorra::app::ProgramSettings settings = line.settings;
    if (settings.dataFolder.isEmpty()) settings.dataFolder = layout.dataFolder;
    settings.moduleFolder = layout.moduleFolder;

    tycorra::app::Program program(settings);
    // Straight away, before the loading that follows the menu's first paint begins.
    if (line.probe) QObject::connect(&program, &tycorra::app::Program::MenuShown, &app, &QApplication::quit);
    program.Start();
    return app.exec();
}

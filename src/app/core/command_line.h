#pragma once
// The program's command line. It is read before the window system is reached, so that --help and
// --version answer on a machine without a display. The game's own options have two dashes; anything else
// (Qt's own options, such as -platform NAME, and their values) is left to Qt.

#include <QString>
#include <QStringList>

#include "app/core/program.h"

namespace tycorra::app {

struct CommandLine {
    enum class Action { Play, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Play;
    ProgramSettings settings;  // the choices of the line; the folders stay empty unless given
    bool probe = false;        // quit once the main menu has painted
    QString refusal;           // why the line was refused
};

// arguments: the whole line, the program's name first.
CommandLine ReadCommandLine(const QStringList& arguments);

// What --help prints: every option of the game, one line each.
QString HelpText();
// What --version prints: the program's name and the version it was built as.
QString VersionLine();

}  // namespace tycorra::app

/*
 * Reads the game's two-dash options from one table that also writes the help, so the two list the
 * same options. ReadCommandLine walks the arguments after the program's name, skips any word
 * without two leading dashes, looks each option up, takes the next argument as its value when the
 * option has one, and lets the option's function set the CommandLine. An unknown option, or one
 * missing its value, refuses the whole line at once.
 */
#include "app/core/command_line.h"

#include <array>
#include <functional>

namespace tycorra::app {

namespace {

struct Option {
    const char* name;
    const char* value;  // the name of its value in the help, or nullptr for a switch
    const char* help;
    // For a switch this receives an empty string.
    std::function<void(CommandLine&, const QString& value)> apply;
};

// Every option of the game: the reader and the help both come from this table.
const std::array<Option, 7>& Options() {
    using Action = CommandLine::Action;
    // HelpText prints each entry of this array, so the count 7 in the type has to match the
    // entries listed.
    static const std::array<Option, 7> options = {{
        {"--no-sound", nullptr, "play silently, as on a machine without audio output",
         [](CommandLine& line, const QString&) { line.settings.noSoundDevice = true; }},
        {"--small", nullptr, "play in the 800 x 600 layout, whatever the screen",
         [](CommandLine& line, const QString&) { line.settings.largeLayout = false; }},
        {"--large", nullptr, "play in the 1024 x 768 layout, whatever the screen",
         [](CommandLine& line, const QString&) { line.settings.largeLayout = true; }},
        {"--data", "FOLDER", "read company.txt, images/ and help/ from FOLDER",
         [](CommandLine& line, const QString& folder) { line.settings.dataFolder = folder; }},
        {"--probe", nullptr, "quit as soon as the main menu has been drawn",
         [](CommandLine& line, const QString&) { line.probe = true; }},
        {"--help", nullptr, "print this help and exit",
         [](CommandLine& line, const QString&) { line.action = Action::PrintHelp; }},
        {"--version", nullptr, "print the version and exit",
         [](CommandLine& line, const QString&) { line.action = Action::PrintVersion; }},
    }};
    return options;
}

// An exact match of the whole word: "--data=X" is unknown and refused, since the value must come
// as the next argument.
const Option* Find(const QString& name) {
    for (const Option& option : Options())
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

CommandLine Refused(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = why + "\nTry 'tycorra --help' for the options.";
    return line;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Starts at 1 to pass over the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        // One-dash words and bare words, such as the NAME after -platform, are left for Qt.
        if (!word.startsWith("--")) continue;  // Qt's
        const Option* option = Find(word);
        if (!option) return Refused("tycorra: unknown option " + word);
        QString value;
        if (option->value) {
            // For "--data" as the last word, i + 1 equals the size, and the line is refused with
            // "needs a FOLDER".
            if (i + 1 >= arguments.size()) return Refused("tycorra: " + word + " needs a " + option->value);
            // The ++i makes the loop pass over the value, so a folder named like an option is
            // taken as the folder.
            value = arguments[++i];
        }
        option->apply(line, value);
        // Help and version answer at once, whatever else the line holds.
        if (line.action != CommandLine::Action::Play) return line;
    }
    return line;
}

QString HelpText() {
    QString text =
        "Usage: tycorra [OPTION]...\n"
        "Tycorra II, a board game of finance for two to four players, humans and computer opponents.\n\n";
    for (const Option& option : Options()) {
        const QString name = option.value ? QString("%1 %2").arg(option.name, option.value) : option.name;
        // arg(name, -16) pads the name on the right to 16 characters so the help texts line up;
        // "--data FOLDER" is 13.
        text += QString("  %1  %2\n").arg(name, -16).arg(option.help);
    }
    text += "\nQt's own options, such as -platform NAME, have one dash and go to Qt.\n";
    return text;
}

// TYCORRA_VERSION has to be a string literal to join the others here.
QString VersionLine() { return QStringLiteral("tycorra " TYCORRA_VERSION "\n"); }

}  // namespace tycorra::app

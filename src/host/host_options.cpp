/*
 * Turns the host's command line into HostOptions, a help text or an error message. Every option is
 * declared on one QCommandLineParser with the current HostOptions values as defaults, so an option
 * left out reads back as its default. Whole-number options carry an inclusive range and go through
 * ReadNumber. The address, seed and save folder are checked one by one after parsing.
 */
#include "host/host_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QHostAddress>

namespace tycorra::net {

namespace {

// An option together with the inclusive range its value must lie in.
struct NumberOption {
    QCommandLineOption option;
    qlonglong low;
    qlonglong high;
};

// A whole number within its range, or a message naming the option, the range and what was given.
std::optional<qlonglong> ReadNumber(const QCommandLineParser& parser, const NumberOption& number, QString& error) {
    // The first name is the long name without dashes, shown in the message as --name.
    const QString name = number.option.names().constFirst();
    bool ok = false;
    // toLongLong sets ok to false for text that is empty, not a whole number or too large to fit,
    // so such text also ends in the message below.
    const qlonglong value = parser.value(number.option).toLongLong(&ok);
    if (ok && value >= number.low && value <= number.high) return value;
    // For --port 70000 the message reads: --port takes a whole number from 0 to 65535, not
    // "70000".
    error = QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                .arg(name)
                .arg(number.low)
                .arg(number.high)
                .arg(parser.value(number.option));
    return std::nullopt;
}

}  // namespace

std::variant<HostOptions, HelpAsked, OptionsError> ReadHostOptions(const QStringList& arguments, const std::string& defaultData) {
    HostOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs network games of Tycorra II without a display. Players list the open games in its lobby, open "
                       "games of their own, and join them with their join codes."));
    const QCommandLineOption help(QStringLiteral("help"), QStringLiteral("Show this help and exit."));
    parser.addOption(help);
    // Answered before the options are read; listed here so that the help names it.
    parser.addOption(QCommandLineOption(QStringLiteral("version"), QStringLiteral("Print the version and exit.")));
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Listen on this address (default 0.0.0.0, every one)."),
                                     QStringLiteral("address"), options.address);
    // Each numeric option takes an argument shown as n and defaults to the field's current value,
    // written as text.
    auto number = [](const char* name, const char* text, qlonglong value, qlonglong low, qlonglong high) {
        return NumberOption{QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(text), QStringLiteral("n"), QString::number(value)),
                            low, high};
    };
    const NumberOption port = number("port", "Listen on this port; 0 picks a free one (default 4477).", options.port, 0, 65535);
    const NumberOption games = number("most-games", "Games running at once (default 200).", options.mostGames, 1, 10'000);
    const NumberOption connections =
        number("most-players", "Players connected at once, in the lobby and at the tables (default 1000).", options.mostConnections, 1, 100'000);
    const NumberOption perTable = number("players-per-game", "Connections to one game at once (default 8).", options.table.mostConnections, 1, 64);
    const NumberOption rate = number("messages-per-second", "Messages a player may send in a second; more are refused (default 50).",
                                     options.table.messagesPerSecond, 1, 100'000);
    const NumberOption faults = number("refusals-before-drop", "Refused messages in a row after which a player is dropped (default 10).",
                                       options.table.faultLimit, 1, 1000);
    // The allowed range runs from 64 to 1 << 20, that is 1048576 bytes.
    const NumberOption largest = number("largest-message", "Largest message a player may send, in bytes (default 16384).",
                                        static_cast<qlonglong>(options.table.largestMessage), 64, 1 << 20);
    // The default is divided by 1000 here and multiplied back below, so 10 seconds becomes 10000
    // ms.
    const NumberOption handshake = number("join-seconds", "Seconds a new connection has to join a game (default 10).",
                                          options.serving.handshakeMs / 1000, 1, 3600);
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the first game's random numbers; each next game takes one more. Drawn when absent."),
                                  QStringLiteral("n"));
    const QCommandLineOption saveFolder(QStringLiteral("save-ended"), QStringLiteral("Save each game that ends in this folder, as game-<number>.sav."),
                                        QStringLiteral("folder"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of company.txt."), QStringLiteral("folder"),
                                  QString::fromStdString(defaultData));
    parser.addOption(address);
    for (const NumberOption* n : {&port, &games, &connections, &perTable, &rate, &faults, &largest, &handshake}) parser.addOption(n->option);
    parser.addOption(seed);
    parser.addOption(saveFolder);
    parser.addOption(data);
    // parse fails on an unknown option or a missing value, with the parser's own error text.
    if (!parser.parse(arguments)) return OptionsError{parser.errorText()};
    // --help wins over every check below, even when other values are wrong.
    if (parser.isSet(help)) return HelpAsked{parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        return OptionsError{QStringLiteral("Unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst())};

    QString error;
    const auto value = [&](const NumberOption& n) { return ReadNumber(parser, n, error); };
    // All eight values are read before any check, and each failure overwrites error, so only the
    // last failing option in this order is reported.
    const auto portValue = value(port), gamesValue = value(games), connectionsValue = value(connections), perTableValue = value(perTable),
               rateValue = value(rate), faultsValue = value(faults), largestValue = value(largest), handshakeValue = value(handshake);
    if (!error.isEmpty()) return OptionsError{error};
    // Each dereference holds a value because an empty error means every read succeeded.
    options.port = static_cast<quint16>(*portValue);
    options.mostGames = static_cast<int>(*gamesValue);
    options.mostConnections = static_cast<int>(*connectionsValue);
    options.table.mostConnections = static_cast<int>(*perTableValue);
    options.table.messagesPerSecond = static_cast<int>(*rateValue);
    options.table.faultLimit = static_cast<int>(*faultsValue);
    options.table.largestMessage = static_cast<std::size_t>(*largestValue);
    options.serving.handshakeMs = static_cast<int>(*handshakeValue) * 1000;

    options.address = parser.value(address);
    // A host name is not an IP address, so QHostAddress stays null and the option is refused.
    if (QHostAddress(options.address).isNull()) return OptionsError{QStringLiteral("--address takes an IP address, not \"%1\".").arg(options.address)};
    if (parser.isSet(seed)) {
        bool ok = false;
        // toULongLong leaves ok false for a negative number, text, or a value too large to fit.
        options.seed = parser.value(seed).toULongLong(&ok);
        if (!ok) return OptionsError{QStringLiteral("--seed takes a whole number from 0 up, not \"%1\".").arg(parser.value(seed))};
    }
    if (parser.isSet(saveFolder)) {
        options.serving.saveFolder = parser.value(saveFolder);
        // The folder must already exist; it is not created.
        if (!QDir(options.serving.saveFolder).exists())
            return OptionsError{QStringLiteral("--save-ended: there is no folder \"%1\".").arg(options.serving.saveFolder)};
    }
    // The data folder is taken as given, with no check that it exists.
    options.dataFolder = parser.value(data).toStdString();
    return options;
}

}  // namespace tycorra::net

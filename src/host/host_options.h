#pragma once
// The settings of the host without a display, read from its command line: where it listens, how many
// games and players it takes, how fast a player may send, and how long a silent connection is kept.

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/network/host_session.h"
#include "game/network/join_form.h"
#include "netplay/hosted_game.h"

namespace tycorra::net {

struct HostOptions {
    QString address = QStringLiteral("0.0.0.0");
    quint16 port = kUsualHostPort;  // 0: any free port, printed when listening
    int mostGames = 200;
    int mostConnections = 1000;  // players connected to the host at once, in the lobby and at tables
    HostSettings table;          // per game: players connected, messages a second, message size, refusals
    ServingSettings serving;
    std::optional<std::uint64_t> seed;  // the first game's seed, the next game's one more; drawn when absent
    std::string dataFolder;
};

struct HelpAsked {
    QString text;
};
// The options, the help text when --help was given, or what is wrong with the command line.
struct OptionsError {
    QString message;
};
std::variant<HostOptions, HelpAsked, OptionsError> ReadHostOptions(const QStringList& arguments, const std::string& defaultData);

}  // namespace tycorra::net

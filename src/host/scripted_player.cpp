#include "host/scripted_player.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "game/core/table.h"
#include "game/network/numbers.h"

namespace tycorra::net {

namespace {

// A host takes 50 messages a second from a player unless it is set otherwise, and refuses the rest. The
// script answers the moment the host has answered, which on a quick host is faster than that: it keeps
// its requests this far apart, with room for the host hearing two of them closer together than they left.
constexpr qint64 kLeastGapMs = 25;

}  // namespace

ScriptedPlayer::ScriptedPlayer(const State& prepared, ScriptedPlayerOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), client_(prepared, options_.client), script_(options_.scriptSeed) {
    clock_.start();
    connect(&client_, &PlayerClient::Changed, this, &ScriptedPlayer::Heard);
    connect(&client_, &PlayerClient::Closed, this, [this] {
        std::printf("closed: %s\n", qPrintable(client_.Ended()));
        std::fflush(stdout);
        emit Done(client_.Ended() == QStringLiteral("The game has ended."));
    });
}

void ScriptedPlayer::Start() {
    if (options_.open) {
        networkSeats_ = options_.open->networkSeats;
        client_.AskLobby(options_.address, options_.port, *options_.open);
    } else if (!options_.code.empty()) {
        client_.Join(options_.address, options_.port, options_.name, options_.code);
        helloSent_ = true;
    } else {
        client_.AskLobby(options_.address, options_.port, ListGames{});
    }
}

void ScriptedPlayer::Heard() {
    const PlayerSession& session = client_.Session();
    for (; faultsSeen_ < session.Faults().size(); ++faultsSeen_) std::printf("fault: %s\n", session.Faults()[faultsSeen_].c_str());
    if (!helloSent_) {
        std::string code = session.OpenedCode();
        if (code.empty() && session.Games()) {
            for (const OpenGameEntry& game : session.Games()->games)
                if (game.openSeats > 0) {
                    code = game.joinCode;
                    networkSeats_ = game.networkSeats;
                    break;
                }
            if (code.empty()) return client_.Leave("No game is open.");
        }
        if (code.empty()) return;
        std::printf("game code %s\n", code.c_str());
        client_.SayHello(options_.name, code);
        helloSent_ = true;
        return;
    }
    if (session.MySeat() && !seatAnnounced_) {
        seatAnnounced_ = true;
        std::printf("seat %d rejoin code %s\n", SeatNumber(*session.MySeat()), session.RejoinCode().c_str());
        std::fflush(stdout);
    }
    Act();
}

bool ScriptedPlayer::EveryoneSeated() const {
    int humans = 0;
    for (Seat s : AllSeats())
        if (client_.Session().Game().Player(s).Status == PlayerStatus::Human) ++humans;
    return humans >= networkSeats_;
}

void ScriptedPlayer::Act() {
    const PlayerSession& session = client_.Session();
    if (!session.MySeat() || !session.HasGame() || !client_.Ended().isEmpty()) return;
    if (!started_ && !EveryoneSeated()) return;
    started_ = true;
    const Seat me = *session.MySeat();
    const bool refused = session.Outcomes().size() > outcomesSeen_ && !session.Outcomes().back().accepted;
    if (refused) std::printf("refused: %s\n", session.Outcomes().back().text.c_str());
    outcomesSeen_ = session.Outcomes().size();
    const auto& screen = session.Screen();
    if (screen && screen->waitsFor == me) {
        // Each view of the screen is answered once; a refused answer is tried again.
        if (session.ScreenViews() == answeredView_ && !refused) return;
        answeredView_ = session.ScreenViews();
        if (options_.announceOffers && screen->view.name == screen_names::kSitePurchase) {
            std::printf("site offer waiting\n");
            std::fflush(stdout);
        }
        Send(ScreenPress{script_.Press(screen->view)});
        return;
    }
    // The copy holds no turn phase (a saved game has none); it is this player's move when the turn is
    // theirs, no screen is open, and every request has its answer: the host answers a throw only once the
    // computer players after it have moved, and the copy has caught up by then.
    const State& game = session.Game();
    if (screen || game.game.CurrentPlayer != me || outcomesSeen_ < requestsSent_) return;
    if (!businessDone_) {
        businessDone_ = true;
        if (auto business = script_.Business(game, me)) return Send(*business);
    }
    businessDone_ = false;
    Send(ThrowRequest{});
}

void ScriptedPlayer::Send(const Request& request) {
    ++requestsSent_;
    const qint64 now = clock_.elapsed();
    const qint64 at = std::max(now, nextSendMs_);
    nextSendMs_ = at + kLeastGapMs;
    if (at == now) return client_.Send(request);
    QTimer::singleShot(at - now, this, [this, request] { client_.Send(request); });
}

}  // namespace tycorra::net

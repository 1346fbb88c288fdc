/*
 * Serves one game through its connections. Start sets up the rules, makes one empty pass through
 * Run and, for a timed game, starts a one-second clock whose ticks also go through Run. Each time
 * no delivery is under way, BetweenDeliveries either starts play once every seat is taken or
 * checks the game. Once the session has ended, End stops the clock, saves the game when a folder
 * was given and closes every connection, and Finished follows from AllClosed.
 */
#include "netplay/hosted_game.h"

#include <QDir>
#include <QSaveFile>
#include <QTimer>

#include "game/core/invariants.h"
#include "game/core/saved_game.h"

namespace tycorra::net {

namespace {

constexpr char kGameOver[] = "The game has ended.";

}  // namespace

// connections_ reads rules_.session and log_, so both must be declared, and so built, before it;
// the header keeps that order.
HostedGame::HostedGame(int number, const OpenGame& game, std::uint64_t seed, HostSettings settings, ServingSettings serving, Log log)
    : number_(number),
      rules_(display_, game, seed, SeatKind::OverNetwork, settings),
      saveFolder_(serving.saveFolder),
      log_(std::move(log)),
      connections_(rules_.session, std::move(serving), QStringLiteral("game %1").arg(number), log_, this) {
    connect(&connections_, &HostConnections::SeatsChanged, this, &HostedGame::SeatsChanged);
    connect(&connections_, &HostConnections::BetweenDeliveries, this, &HostedGame::BetweenDeliveries);
    // Finished can only come after CloseAll, which only Stop and End call.
    connect(&connections_, &HostConnections::AllClosed, this, &HostedGame::Finished);
}

std::optional<std::string> HostedGame::Start(const std::string& dataFolder) {
    if (auto error = rules_.SetUp(dataFolder)) return error;
    if (rules_.play.Game().GameType == GameType::RichestAfterTime) {
        // A second of the game's time is a second of the host's, whatever the players' machines say.
        gameClock_ = new QTimer(this);
        gameClock_->setTimerType(Qt::PreciseTimer);
        // Each tick goes through Run, so a screen the tick opens hears from its player, and the
        // game is checked only once the tick has returned.
        connect(gameClock_, &QTimer::timeout, this, [this] { connections_.Run([this] { rules_.session.ClockSecondPassed(); }); });
        gameClock_->start(1000);
    }
    // Goes through Run with nothing to do, so the checks Run makes after a call happen once, right
    // after set-up.
    connections_.Run([] {});
    return std::nullopt;
}

std::string HostedGame::SavedGame() const { return WriteGame(rules_.play.state); }

void HostedGame::Stop(const std::string& reason) {
    if (gameClock_) gameClock_->stop();
    log_(QStringLiteral("game %1: stopping").arg(number_));
    connections_.CloseAll(reason);
}

std::vector<std::string> HostedGame::Codes() const {
    std::vector<std::string> codes = {rules_.session.JoinCode()};
    for (Seat s : AllSeats())
        if (rules_.session.KindAt(s) == SeatKind::OverNetwork) codes.push_back(rules_.session.RejoinCodeAt(s));
    return codes;
}

void HostedGame::BetweenDeliveries() {
    HostSession& session = rules_.session;
    // While seats are open nothing starts, and the game is still checked below.
    if (!session.Started() && session.OpenSeats() == 0) {
        log_(QStringLiteral("game %1: every seat is taken; play begins").arg(number_));
        // The start's own settling checks the game once the computer players have moved.
        connections_.Run([&session] { session.Start(); });
        return;
    }
    if (auto broken = CheckGameState(rules_.play, session.Ended()))
        log_(QStringLiteral("game %1: invariant broken: %2").arg(number_).arg(QString::fromStdString(*broken)));
    // ended_ makes End run once, though BetweenDeliveries keeps coming while the goodbyes go out.
    if (session.Ended() && !ended_) End();
}

void HostedGame::End() {
    ended_ = true;
    if (gameClock_) gameClock_->stop();
    // An empty saveFolder_ turns saving off. QSaveFile writes to a temporary file and replaces
    // game-<number>.sav only on commit, so a failed write leaves any earlier file as it was.
    if (!saveFolder_.isEmpty()) {
        QSaveFile file(QDir(saveFolder_).filePath(QStringLiteral("game-%1.sav").arg(number_)));
        const std::string text = SavedGame();
        // If any of the three steps fails, the file's error text is logged, and the game still
        // ends and its players are still told.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 || !file.commit())
            log_(QStringLiteral("game %1: cannot save the ended game: %2").arg(number_).arg(file.errorString()));
    }
    log_(QStringLiteral("game %1: ended").arg(number_));
    connections_.CloseAll(kGameOver);
}

}  // namespace tycorra::net

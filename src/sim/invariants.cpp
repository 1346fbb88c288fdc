#include "sim/invariants.h"

#include "finance/fortune.h"

namespace tycorra {

BeforeThrow Capture(const Play& play) {
    BeforeThrow b;
    b.seat = play.Game().CurrentPlayer;
    for (int s = 1; s <= kSeats; ++s) b.historyLength[static_cast<std::size_t>(s)] = play.Player(s).HistoryLength;
    return b;
}

std::optional<std::string> CheckInvariants(const Play& play, const BeforeThrow& before) {
    const GameRecord& g = play.Game();
    if (g.CurrentPlayer < 1 || g.CurrentPlayer > g.PlayerCount || !play.IsActive(g.CurrentPlayer))
        return "Game.CurrentPlayer " + std::to_string(g.CurrentPlayer) + " is not a seat in the game";
    for (int s = 1; s <= kSeats; ++s) {
        if (!play.IsActive(s)) continue;
        const PlayerRecord& p = play.Player(s);
        std::string seat = "[" + std::to_string(s) + "]";
        if (p.Position < 1 || p.Position > kSquares) return "Player.Position" + seat + " is " + std::to_string(p.Position);
        // The court sentences at most 8 turns, and a prisoner stays on the court square.
        if (p.PrisonTurns < 0 || p.PrisonTurns > 8)
            return "Player.PrisonTurns" + seat + " is " + std::to_string(p.PrisonTurns);
        if (p.PrisonTurns > 0 && p.Position != 10)
            return "Player" + seat + " is in prison on square " + std::to_string(p.Position);
        if (p.Fortune != FortuneOf(p))
            return "Player.Fortune" + seat + " " + p.Fortune.ToPlainString() + " differs from its components " +
                   FortuneOf(p).ToPlainString();
        const auto& history = play.state.history.Fortune[static_cast<std::size_t>(s - 1)];
        if (history.size() < static_cast<std::size_t>(p.HistoryLength) + 1)
            return "History.Fortune" + seat + " holds fewer entries than Player.HistoryLength";
    }
    // The player who threw gained exactly one history entry (more when a human prisoner's notice threw
    // again for him), every other seat none.
    for (int s = 1; s <= kSeats; ++s) {
        int grown = play.Player(s).HistoryLength - before.historyLength[static_cast<std::size_t>(s)];
        if (s == before.seat ? grown < 1 : grown < 0)
            return "Player.HistoryLength[" + std::to_string(s) + "] grew by " + std::to_string(grown);
    }
    return std::nullopt;
}

}  // namespace tycorra

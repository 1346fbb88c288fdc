#include "host/one_computer.h"

#include <map>

#include "game/board/turn_phase.h"
#include "game/core/saved_game.h"
#include "game/network/numbers.h"
#include "game/network/open_screen.h"
#include "netplay/game_setup.h"
#include "netplay/scripted_play.h"
#include "sim/headless_table.h"

namespace tycorra::net {

namespace {

// The host's display, where the scripted seats' screens are answered by their scripts.
class ScriptedDisplay final : public HeadlessTable {
public:
    std::map<Seat, ScriptedPlay>* scripts = nullptr;

    int ShowEventScreen(const Play& play, const EventScreen& screen) override {
        ScriptedPlay* script = ScriptFor(play);
        if (!script) return HeadlessTable::ShowEventScreen(play, screen);
        OpenScreen open(screen, play.Game().CurrentPlayer);
        Answer(*script, open);
        return open.Pressed();
    }
    void RunEventSession(const Play& play, EventSession& session) override {
        ScriptedPlay* script = ScriptFor(play);
        if (!script) return HeadlessTable::RunEventSession(play, session);
        OpenScreen open(session, play.Game().CurrentPlayer);
        Answer(*script, open);
    }

private:
    ScriptedPlay* ScriptFor(const Play& play) {
        auto found = scripts->find(play.Game().CurrentPlayer);
        return found == scripts->end() || play.Player(found->first).Status != PlayerStatus::Human ? nullptr : &found->second;
    }
    // As over the network: each view answered, a refused answer tried again.
    static void Answer(ScriptedPlay& script, OpenScreen& open) {
        constexpr int kMostPresses = 10'000;
        // A refused press changes nothing: the loop presses again, as a player over the network would.
        for (int press = 0; !open.Closed() && press < kMostPresses; ++press)
            static_cast<void>(open.Press(open.WaitsFor(), script.Press(open.View())));
    }
};

}  // namespace

OneComputerResult PlayAtOneComputer(const OpenGame& game, std::uint64_t seed, const std::vector<ScriptedSeat>& seats,
                                    const std::string& dataFolder) {
    std::map<Seat, ScriptedPlay> scripts;
    for (std::size_t i = 0; i < seats.size(); ++i) scripts.emplace(*SeatFromNumber(static_cast<int>(i) + 1), ScriptedPlay(seats[i].scriptSeed));
    ScriptedDisplay display;
    display.scripts = &scripts;
    HostedRules rules(display, game, seed, SeatKind::AtThisComputer, HostSettings{});
    if (auto error = rules.SetUp(dataFolder)) return {{}, *error};
    for (std::size_t i = 0; i < seats.size(); ++i) rules.play.Player(*SeatFromNumber(static_cast<int>(i) + 1)).Name = seats[i].name;
    rules.session.Start();
    // Far more throws than any game of the scripts takes; a game that has not ended by then is a fault.
    constexpr int kMostTurns = 20'000;
    for (int turn = 0; !rules.session.Ended(); ++turn) {
        const GameRecord& g = rules.play.Game();
        auto script = scripts.find(g.CurrentPlayer);
        if (turn == kMostTurns || g.Phase != TurnPhase::HumanToMove || script == scripts.end())
            return {WriteGame(rules.play.state), "play stopped at turn " + std::to_string(turn) + " with no script to move"};
        const Seat me = g.CurrentPlayer;
        // Refused business changes nothing, as over the network; a refused throw leaves the turn where it was
        // and shows at the bound on turns.
        if (auto business = script->second.Business(rules.play.state, me)) static_cast<void>(rules.session.ApplyLocal(me, *business));
        static_cast<void>(rules.session.ApplyLocal(me, ThrowRequest{}));
    }
    return {WriteGame(rules.play.state), {}};
}

}  // namespace tycorra::net

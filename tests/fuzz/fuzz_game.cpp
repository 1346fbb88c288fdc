#include "fuzz_game.h"

#include <cstdlib>
#include <iostream>

#include "core/setup.h"

namespace tycorra::fuzz {

namespace {

class QuietTable final : public Table {
public:
    bool ShowMessage(const Play&, const MessageRequest&) override { return true; }
    int ShowEventScreen(const Play&, const EventScreen& screen) override { return screen.computerAnswer; }
    void PlaySound(const Play&, int) override {}
    void Wait(const Play&, int) override {}
    void Redraw(const Play&, tycorra::Redraw) override {}
    void AnimateDice(Play&) override {}
    void WalkToken(Play&, int) override {}
    void SetBoardEnabled(const Play&, bool) override {}
    void ArmComputerDriver(const Play&) override {}
};

State Prepare() {
    QuietTable table;
    SeededRandom rnd(1);
    Play play(table, rnd, rnd);
    play.dataFolder = TYCORRA_DATA_DIR;
    if (auto error = PrepareGame(play)) {
        std::cerr << *error << "\n";
        std::abort();
    }
    return play.state;
}

}  // namespace

const State& PreparedState() {
    static const State prepared = Prepare();
    return prepared;
}

}  // namespace tycorra::fuzz

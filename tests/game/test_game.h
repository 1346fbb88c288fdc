#pragma once
// A small game for rule tests: the real company data, a headless table, and a random source that a test
// can switch from a seeded stream (for the set-up) to a script of exact draws.

#include <initializer_list>
#include <memory>

#include "core/play.h"
#include "core/setup.h"
#include "sim/headless_table.h"

namespace tycorra::testing {

class SwitchableRandom final : public RandomSource {
public:
    float Draw() override { return script != nullptr && script->Remaining() == 0 ? rest->Draw() : target->Draw(); }
    RandomSource* target = nullptr;
    // When set, a script that has run out hands over to `rest` instead of failing.
    ScriptedRandom* script = nullptr;
    RandomSource* rest = nullptr;
};

struct TestGame {
    // Seats taking part; the others are out. All computer players unless listed in humans.
    explicit TestGame(std::initializer_list<int> seats = {1, 2}, std::initializer_list<int> humans = {});

    // From now on the rules draw exactly these numbers.
    ScriptedRandom& Script(std::initializer_list<float> draws);
    // These draws first, then the seeded stream: for a case whose later draws (the landing's event, a
    // market period) do not matter to it.
    ScriptedRandom& ScriptThenPlay(std::initializer_list<float> draws);

    HeadlessTable table;
    SeededRandom seeded{12345};
    SeededRandom looks{99};
    ScriptedRandom script;
    SwitchableRandom rnd;
    Play play;
};

}  // namespace tycorra::testing

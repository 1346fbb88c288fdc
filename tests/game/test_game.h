#pragma once
// A small game for rule tests: the real company data, a headless table, and a random source that a test
// can switch from a seeded stream (for the set-up) to a script of exact draws.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "game/core/play.h"
#include "game/core/setup.h"
#include "sim/headless_table.h"
#include "id_printing.h"

namespace tycorra::testing {

class SwitchableRandom final : public RandomSource {
public:
    float Draw() override { return target->Draw(); }
    RandomSource* target = nullptr;
};

// The headless table, telling the fixture when a throw starts and when its market period has been drawn.
class TestTable final : public HeadlessTable {
public:
    void CloseBusinessScreens(const Play&) override {
        if (onThrowStart) onThrowStart();
    }
    void Redraw(const Play&, tycorra::Redraw what) override {
        if (what == tycorra::Redraw::MarketFigures && onMarketDrawn) onMarketDrawn();
        if (onRedraw) onRedraw(what);
    }
    std::function<void()> onThrowStart;
    std::function<void()> onMarketDrawn;
    std::function<void(tycorra::Redraw)> onRedraw;
};

struct TestGame {
    // Seats taking part; the others are out. All computer players unless listed in humans.
    explicit TestGame(const std::vector<int>& seats = {1, 2}, const std::vector<int>& humans = {});

    // From now on the rules draw exactly these numbers.
    ScriptedRandom& Script(std::initializer_list<float> draws);
    // The market period of every throw draws from the seeded stream; everything after it (dice, the
    // square's event) draws exactly these numbers.
    ScriptedRandom& ScriptAfterMarket(std::initializer_list<float> draws);

    TestTable table;
    SeededRandom seeded{12345};
    SeededRandom looks{99};
    ScriptedRandom script;
    SwitchableRandom rnd;
    Play play;
};

}  // namespace tycorra::testing

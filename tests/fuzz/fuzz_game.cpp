#include "fuzz_game.h"

#include <cstdlib>
#include <iostream>

#include "game/core/setup.h"
#include "game/core/silent_table.h"

namespace tycorra::fuzz {

namespace {

State Prepare() {
    SilentTable table;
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

std::string CompanyDataFields(const State& state) {
    std::string out;
    auto add = [&out](auto... values) { ((out += std::to_string(values), out += ','), ...); };
    for (const CompanyRecord& c : state.companies) {
        out += c.Name + '|' + c.MainBuildingName + '|';
        add(c.Kind, c.MainLevels, c.SitePrice.Raw(), c.ExtraValue.Raw(), c.MainBuildingCost.Raw(), c.MainBuildingFee.Raw());
    }
    for (const GroupRecord& g : state.groups) {
        for (std::size_t t = 0; t < g.SlotCost.size(); ++t)
            add(g.SlotType[t], g.SlotMax[t], g.SlotCost[t].Raw(), g.SlotFee[t].Raw());
        for (Money cost : g.InfraCost) add(cost.Raw());
    }
    for (const std::string& name : state.BuildingTypeName) out += name + '|';
    for (std::size_t q = 0; q < state.board.SquareX.size(); ++q) add(state.board.SquareX[q], state.board.SquareY[q]);
    return out;
}

}  // namespace tycorra::fuzz

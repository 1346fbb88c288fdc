#include "fuzz_game.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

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

// The lines of the base game, each with its line end.
std::vector<std::string> BaseLines() {
    std::ifstream in(TYCORRA_FUZZ_BASE, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << TYCORRA_FUZZ_BASE << "\n";
        std::abort();
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

// "=N" or "-N" with a count of lines; nothing for any other line.
std::optional<std::size_t> RunOf(std::string_view line, char mark) {
    if (line.size() < 2 || line.front() != mark) return std::nullopt;
    std::size_t n = 0;
    auto [end, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), n);
    if (ec != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return n;
}

}  // namespace

const State& PreparedState() {
    static const State prepared = Prepare();
    return prepared;
}

std::string ExpandFromBase(const std::string& differences) {
    static const std::vector<std::string> base = BaseLines();
    std::string out;
    std::size_t at = 0;  // the next line of the base
    std::istringstream in(differences);
    for (std::string line; std::getline(in, line);) {
        const bool ended = !in.eof();
        if (auto copy = RunOf(line, '=')) {
            for (std::size_t i = 0; i < *copy && at < base.size(); ++i) out += base[at++];
        } else if (auto skip = RunOf(line, '-')) {
            at += std::min(*skip, base.size() - at);
        } else {
            out += line;
            if (ended) out += '\n';
        }
    }
    return out;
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

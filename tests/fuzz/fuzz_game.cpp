/*
 * Builds what the fuzz targets share, each made once and kept in a function-local static.
 * PreparedState runs the game's preparation with a silent table and seed 1 and keeps the resulting
 * state. CompanyDataFields flattens company, group, building type and square position fields into
 * one text, so two states compare with one string comparison. ExpandFromBase reads the base file,
 * indexes where its lines start, and rebuilds a saved game from "=N" copy lines, "-N" skip lines
 * and literal lines.
 */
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

// Any preparation error aborts the process, since no fuzz input can be judged without a prepared
// game.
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

// The base game, and where each of its lines starts (with one more start at its end).
struct Base {
    std::string text;
    std::vector<std::size_t> starts;
};

Base ReadBase() {
    std::ifstream in(TYCORRA_FUZZ_BASE, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << TYCORRA_FUZZ_BASE << "\n";
        std::abort();
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Starts has one entry more than there are lines; for "a\nb" the newline adds 2 and the
    // missing final newline adds 3, giving {0,2,3} and two lines, while "a\n" stays {0,2} and one
    // line.
    Base base{text.str(), {0}};
    for (std::size_t i = 0; i < base.text.size(); ++i)
        if (base.text[i] == '\n') base.starts.push_back(i + 1);
    if (base.starts.back() != base.text.size()) base.starts.push_back(base.text.size());
    return base;
}

// "=N" or "-N" with a count of lines; nothing for any other line.
std::optional<std::size_t> RunOf(std::string_view line, char mark) {
    if (line.size() < 2 || line.front() != mark) return std::nullopt;
    std::size_t n = 0;
    // A mark with nothing after it is refused by the size check, and "=5x" is refused because
    // parsing stops before the line's end.
    auto [end, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), n);
    if (ec != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return n;
}

}  // namespace

const State& PreparedState() {
    static const State prepared = Prepare();
    return prepared;
}

std::string CompanyDataFields(const State& state) {
    std::string out;
    // Each value goes through std::to_string and is followed by a comma.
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

std::string ExpandFromBase(const std::string& differences) {
    static const Base base = ReadBase();
    const std::size_t lines = base.starts.size() - 1;
    std::string out;
    out.reserve(base.text.size() + differences.size());
    std::size_t at = 0;  // the next line of the base
    std::istringstream in(differences);
    for (std::string line; std::getline(in, line);) {
        // Getline sets eof only when the last line has no newline, so the output keeps the input's
        // final newline or its absence.
        const bool ended = !in.eof();
        if (auto copy = RunOf(line, '=')) {
            // A run of the base's lines is copied whole: the seeds copy most of the 120,000 lines so.
            const std::size_t to = at + std::min(*copy, lines - at);
            out.append(base.text, base.starts[at], base.starts[to] - base.starts[at]);
            at = to;
        } else if (auto skip = RunOf(line, '-')) {
            // Skips are clamped the same way, so at never passes the last line start.
            at += std::min(*skip, lines - at);
        } else {
            out += line;
            if (ended) out += '\n';
        }
    }
    return out;
}

}  // namespace tycorra::fuzz

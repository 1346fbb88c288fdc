/*
 * Parses the company data file into the game state. SplitItems cuts the text into items separated
 * by commas or line breaks, and each item remembers its line. A Reader walks the items with one
 * position that only moves forward. It finds each of five sections by an item holding " *EOC* "
 * and reads that section's values in a fixed order with range checks. ParseCompanyData reads into
 * a copy of the state and assigns the copy only when every section was read. Any error therefore
 * leaves the state as it was, and the Reader's message names the file and the line.
 */
#include "game/core/company_data.h"

#include <cmath>
#include <vector>

#include "game/core/disk_files.h"

namespace tycorra {

// Caps every scaled amount read; ScaledAmount derives each item's own limit from it.
const Money kLargestBoardAmount = Money::FromWhole(1'000'000'000);

namespace {

struct Item {
    std::string text;
    bool quoted = false;
    // The line on which the item ended, counting line breaks inside quotes; used only in error
    // messages.
    int line = 0;
};

// Items are separated by commas or line breaks (an empty line is an empty item). A quoted item keeps its
// commas and spaces; an unquoted one loses the spaces around it.
std::vector<Item> SplitItems(const std::string& text) {
    std::vector<Item> items;
    Item current;
    int line = 1;
    // Before lasts while the item holds nothing but spaces. AfterQuotes drops everything after a
    // closing quote up to the next separator, so a, "b,c" x gives the items a and b,c.
    enum { Before, Unquoted, InQuotes, AfterQuotes } where = Before;
    auto finish = [&] {
        if (!current.quoted) {
            std::size_t b = current.text.find_first_not_of(" \t");
            std::size_t e = current.text.find_last_not_of(" \t");
            current.text = b == std::string::npos ? "" : current.text.substr(b, e - b + 1);
        }
        current.line = line;
        items.push_back(std::move(current));
        current = Item{};
        where = Before;
    };
    for (char ch : text) {
        if (where == InQuotes) {
            if (ch == '"') where = AfterQuotes;
            else current.text += ch;
            if (ch == '\n') ++line;
            continue;
        }
        // Carriage returns are dropped outside quotes only, so CRLF files split like LF files.
        if (ch == '\r') continue;
        if (ch == ',' || ch == '\n') {
            finish();
            if (ch == '\n') ++line;
        } else if (ch == '"' && where == Before) {
            current.text.clear();
            current.quoted = true;
            where = InQuotes;
        } else if (where != AfterQuotes) {
            if (ch != ' ' && ch != '\t') where = Unquoted;
            current.text += ch;
        }
    }
    // A last item without a closing line break is kept. A text ending in a line break adds no
    // empty item, while a trailing "" does.
    if (where != Before || !current.text.empty()) finish();
    return items;
}

class Reader {
public:
    Reader(std::vector<Item> items, std::string name) : items_(std::move(items)), name_(std::move(name)) {}

    // Skips to the next item holding the marker, then one more item (the heading).
    bool SkipToSection(int section) {
        while (pos_ < items_.size()) {
            const Item& item = items_[pos_++];
            // Any item containing the marker counts, even with other text around it; items between
            // the previous section's values and the marker are skipped unread.
            if (!item.text.empty() && item.text.find(" *EOC* ") != std::string::npos) {
                // The heading after the marker is skipped unread. If the marker is the last item,
                // the next read reports the end of the file.
                if (pos_ < items_.size()) ++pos_;
                return true;
            }
        }
        // The section number appears only in this message.
        error_ = name_ + ": section " + std::to_string(section) + " not found (no \" *EOC* \" marker before it)";
        return false;
    }

    bool Text(std::string& out, const char* what) {
        if (!Next(what)) return false;
        out = items_[pos_++].text;
        return true;
    }

    bool Integer(long long& out, const char* what, long long lo, long long hi) {
        if (!Next(what)) return false;
        const Item& item = items_[pos_];
        std::size_t used = 0;
        try {
            out = std::stoll(item.text, &used);
        } catch (...) {
            used = 0;
        }
        // used must cover the whole item, so 12x is refused. stoll throws on an empty item, on
        // text without digits or on values beyond long long, and these count as unreadable. A
        // value out of range still lands in out, but only the copied state sees it.
        if (used == 0 || used != item.text.size() || out < lo || out > hi) return Bad(item, what, "a whole number");
        ++pos_;
        return true;
    }

    // An amount of the file times its scale, from 0 to kLargestBoardAmount once scaled.
    bool ScaledAmount(Money& out, const char* what, std::int64_t scale) {
        if (!Next(what)) return false;
        const Item& item = items_[pos_];
        Money read;
        if (!Money::Parse(item.text, read) || read < Money()) return Bad(item, what, "an amount");
        // The limit is kLargestBoardAmount divided by the scale, so the product below never
        // exceeds it. With a scale of 10,000 the item may be at most 100,000.
        if (read > Money::FromRaw(kLargestBoardAmount.Raw() / scale))
            return Bad(item, what, "an amount of at most " + Money::FromRaw(kLargestBoardAmount.Raw() / scale).ToPlainString());
        out = read * scale;
        ++pos_;
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    bool Next(const char* what) {
        if (pos_ < items_.size()) return true;
        error_ = name_ + ": the file ends before " + what;
        return false;
    }
    bool Bad(const Item& item, const char* what, const std::string& expected) {
        error_ = name_ + ", line " + std::to_string(item.line) + ": " + what + " should be " + expected + ", not \"" +
                 item.text + "\"";
        return false;
    }

    std::vector<Item> items_;
    std::string name_;
    std::size_t pos_ = 0;
    std::string error_;
};

bool ReadCompanies(Reader& r, State& s) {
    // Companies are read in AllCompanies order, eight items each, in exactly the order of the
    // reads below.
    for (CompanyId c : AllCompanies()) {
        CompanyRecord& co = s.Company(c);
        long long kind = 0, levels = 0;
        Money fee;
        if (!r.Text(co.Name, "a company name") || !r.Integer(kind, "a company kind", -32768, 32767) ||
            !r.ScaledAmount(co.SitePrice, "a site price", 10'000) || !r.ScaledAmount(co.ExtraValue, "an extra value", 1'000) ||
            !r.Text(co.MainBuildingName, "a main building name") ||
            !r.Integer(levels, "a number of main-building levels", 0, 4) ||
            !r.ScaledAmount(co.MainBuildingCost, "a main building cost", 400'000) ||
            !r.ScaledAmount(fee, "a main building fee", 10'000))
            return false;
        // Both values were range-checked to fit std::int16_t, so the casts keep them unchanged.
        co.Kind = static_cast<std::int16_t>(kind);
        co.MainLevels = static_cast<std::int16_t>(levels);
        // The fee item is scaled by 10,000 and then halved, so an item of 3 gives 15,000.
        co.MainBuildingFee = Money::FromDouble(fee.ToDouble() / 2);  // the fee item is in units of 5,000
    }
    return true;
}

bool ReadInfrastructure(Reader& r, State& s) {
    // Each group's infrastructure costs are read in array order, each scaled by 10,000.
    for (auto& g : s.groups)
        for (auto& cost : g.InfraCost)
            if (!r.ScaledAmount(cost, "an infrastructure cost", 10'000)) return false;
    return true;
}

bool ReadSlots(Reader& r, State& s) {
    for (auto& g : s.groups) {
        for (int t = 0; t < kSlots; ++t) {
            auto i = static_cast<std::size_t>(t);
            long long type = 0, max = 0;
            // Each of the kSlots slots of a group takes four items: a type from 1 to
            // kBuildingTypes, a count from 0 to 1000, a cost scaled by 2,000 and a fee scaled by
            // 1,000.
            if (!r.Integer(type, "a building type", 1, kBuildingTypes) ||
                !r.Integer(max, "a number of buildings", 0, 1000) ||
                !r.ScaledAmount(g.SlotCost[i], "a building cost", 2'000) || !r.ScaledAmount(g.SlotFee[i], "a building fee", 1'000))
                return false;
            g.SlotType[i] = static_cast<std::int16_t>(type);
            g.SlotMax[i] = static_cast<std::int16_t>(max);
        }
    }
    return true;
}

bool ReadSquares(Reader& r, State& s, bool largeLayout) {
    // Squares are stored from index 1 to kSquares; this loop never writes index 0.
    for (int q = 1; q <= kSquares; ++q) {
        long long x = 0, y = 0;
        if (!r.Integer(x, "a square's x", 0, 10000) || !r.Integer(y, "a square's y", 0, 10000)) return false;
        if (largeLayout) {
            // 200 becomes 241, and the largest value, 10,000, becomes 12,050, still within
            // std::int16_t.
            x = std::llrint(static_cast<double>(x) * 1.205);  // halves to even
            y = std::llrint(static_cast<double>(y) * 1.205);
        }
        s.board.SquareX[static_cast<std::size_t>(q)] = static_cast<std::int16_t>(x);
        s.board.SquareY[static_cast<std::size_t>(q)] = static_cast<std::int16_t>(y);
    }
    return true;
}

}  // namespace

CompanyDataResult ParseCompanyData(State& state, const std::string& text, const std::string& name, bool largeLayout) {
    Reader r(SplitItems(text), name);
    // Every read goes into this copy, and state is assigned only after section 5 succeeds.
    State read = state;
    bool ok = r.SkipToSection(1) && ReadCompanies(r, read) && r.SkipToSection(2) && ReadInfrastructure(r, read) &&
              r.SkipToSection(3) && ReadSlots(r, read) && r.SkipToSection(4);
    // Section 4 holds exactly kBuildingTypes names, read in order; a failed read stops the loop
    // and keeps its message.
    for (int t = 0; ok && t < kBuildingTypes; ++t)
        ok = r.Text(read.BuildingTypeName[static_cast<std::size_t>(t)], "a building type name");
    // Items after the squares are never read, so anything may follow section 5.
    ok = ok && r.SkipToSection(5) && ReadSquares(r, read, largeLayout);
    // Error() holds the message of the first failing read or section search.
    if (!ok) return {false, r.Error()};
    state = std::move(read);
    return {true, ""};
}

CompanyDataResult LoadCompanyData(State& state, const std::string& path, bool largeLayout) {
    // A file that is missing, not regular or larger than kLargestCompanyData is refused before
    // parsing, with the reader's reason appended.
    const DiskRead text = ReadRegularFile(path, kLargestCompanyData);
    if (!text.bytes) return {false, "Cannot read the company data file " + path + ": " + text.problem};
    // The path also serves as the file's name in every parse error.
    return ParseCompanyData(state, *text.bytes, path, largeLayout);
}

}  // namespace tycorra

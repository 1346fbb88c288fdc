#include "game/core/state.h"

namespace tycorra {

namespace {
// First company of each group, with a sentinel after the last group.
constexpr std::array<int, kGroups + 1> kGroupStart = {1, 4, 7, 11, 15, 18, 21, 25, 29};
// First square of each group's row of sites.
constexpr std::array<int, kGroups> kGroupSquare = {2, 6, 12, 18, 25, 29, 35, 41};
}  // namespace

int GroupOf(CompanyId company) {
    if (company < 1 || company > kCompanies) return 0;
    int g = 1;
    while (company >= kGroupStart[static_cast<std::size_t>(g)]) ++g;
    return g;
}

CompanyId FirstCompanyOf(int group) { return ToCompany(kGroupStart[static_cast<std::size_t>(group - 1)]); }
CompanyId LastCompanyOf(int group) { return ToCompany(kGroupStart[static_cast<std::size_t>(group)] - 1); }

Square SquareOfCompany(CompanyId company) {
    const int g = GroupOf(company);
    if (g == 0) ThrowBadNumber("company", company);
    return ToSquare(kGroupSquare[static_cast<std::size_t>(g - 1)] + company - FirstCompanyOf(g));
}

CompanyId CompanyOnSquare(Square square) {
    if (square < 1 || square > kSquares) ThrowBadNumber("square", square);
    for (int g = 1; g <= kGroups; ++g) {
        int first = kGroupSquare[static_cast<std::size_t>(g - 1)];
        int count = LastCompanyOf(g) - FirstCompanyOf(g) + 1;
        if (square >= first && square < first + count) return ToCompany(FirstCompanyOf(g) + square - first);
    }
    return kNoCompany;
}

}  // namespace tycorra

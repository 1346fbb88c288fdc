#include "game/core/state.h"

namespace tycorra {

namespace {
// First company of each group, with a sentinel after the last group.
constexpr std::array<int, kGroups + 1> kGroupStart = {1, 4, 7, 11, 15, 18, 21, 25, 29};
// First square of each group's row of sites.
constexpr std::array<int, kGroups> kGroupSquare = {2, 6, 12, 18, 25, 29, 35, 41};
}  // namespace

GroupId GroupOf(CompanyId company) {
    if (!IsCompany(company)) return kNoGroup;
    int g = 1;
    while (Number(company) >= kGroupStart[static_cast<std::size_t>(g)]) ++g;
    return ToGroup(g);
}

CompanyId FirstCompanyOf(GroupId group) { return ToCompany(kGroupStart[GroupIndex(group)]); }
CompanyId LastCompanyOf(GroupId group) { return ToCompany(kGroupStart[GroupIndex(group) + 1] - 1); }
int GroupSize(GroupId group) { return Number(LastCompanyOf(group)) - Number(FirstCompanyOf(group)) + 1; }

int PlaceInGroup(CompanyId company) {
    const GroupId g = GroupOf(company);
    if (g == kNoGroup) ThrowBadNumber("company", Number(company));
    return Number(company) - Number(FirstCompanyOf(g));
}

// A group's sites lie side by side along the board, in the order of their companies.
Square SquareOfCompany(CompanyId company) {
    const int place = PlaceInGroup(company);
    return ToSquare(kGroupSquare[GroupIndex(GroupOf(company))] + place);
}

CompanyId CompanyOnSquare(Square square) {
    const int n = Number(square);
    if (!IsSquare(square)) ThrowBadNumber("square", n);
    for (GroupId g : AllGroups()) {
        const int first = kGroupSquare[GroupIndex(g)];
        if (n >= first && n < first + GroupSize(g)) return ToCompany(Number(FirstCompanyOf(g)) + n - first);
    }
    return kNoCompany;
}

}  // namespace tycorra

#include "game/core/state.h"

namespace tycorra {

namespace {
// First square of each group's row of sites.
constexpr std::array<int, kGroups> kGroupSquare = {2, 6, 12, 18, 25, 29, 35, 41};
}  // namespace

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

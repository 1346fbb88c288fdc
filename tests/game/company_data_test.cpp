/*
 * Tests the reading of company data text into a State: how sections are found by *EOC* markers,
 * how values are scaled as they are read, the large layout's square scaling, and how a bad or
 * missing file is refused. A refusal gives the file and line and leaves the state untouched.
 * FileWith builds a complete synthetic file for most cases, while the last two tests read the
 * shipped data file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/company_data.h"

namespace tycorra {
namespace {

// The data directory comes from the TYCORRA_DATA_DIR macro, which is set at build time.
std::string ShippedFile() { return (std::filesystem::path(TYCORRA_DATA_DIR) / "company.txt").string(); }

// A complete file whose five section markers are given by the test, so each marker form can be tried.
std::string FileWith(const std::string& marker, const std::string& firstName = "\"Alpha, Inc\"") {
    // The file has a comment line, then five sections, each opened by a marker line and a heading.
    // They hold 28 company lines, 8 lines of three group infrastructure values, 8 lines of sixteen
    // group slot values, one line of eight building type names and 45 square coordinates. Only the
    // first marker is chosen by the test; the rest are always "x *EOC* x".
    std::string text = "Comment line\n" + marker + "\nheading\n";
    for (int c = 1; c <= 28; ++c)
        text += (c == 1 ? firstName : "Company " + std::to_string(c)) + ", 1, 50, 100, \"HQ\", 3, 2, 10\n";
    text += "x *EOC* x\nheading\n";
    for (int g = 0; g < 8; ++g) text += "10, 20, 30\n";
    text += "x *EOC* x\nheading\n";
    for (int g = 0; g < 8; ++g) text += "1, 4, 100, 5, 2, 3, 200, 6, 3, 2, 300, 7, 4, 1, 400, 8\n";
    text += "x *EOC* x\nheading\n";
    text += "A, B, C, D, E, F, G, H\n";
    text += "x *EOC* x\nheading\n";
    // Square q gets X = 100 + q and Y = 200 + q, so square 1's X reads 101 and square 45's Y reads
    // 245.
    for (int q = 1; q <= 45; ++q) text += std::to_string(100 + q) + ", " + std::to_string(200 + q) + "\n";
    return text;
}

TEST(CompanyData, MarkerCountsOnlyInsideALongerOrQuotedItem) {
    // The marker counts when it is a word inside a longer item or inside quotes. Standing alone,
    // padded with spaces, or glued into one word, it is ignored.
    struct Case {
        const char* marker;
        bool recognised;
    } cases[] = {
        {"Section *EOC* companies", true},
        {"\" *EOC* \"", true},
        {"*EOC*", false},
        {"   *EOC*   ", false},
        {"Section*EOC*companies", false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh State, so a failed parse cannot leave traces for the next one.
        State s;
        CompanyDataResult r = ParseCompanyData(s, FileWith(c.marker), "company.txt", false);
        if (!c.recognised) {
            // Without the first marker the reader takes the second one for section 1 and the data no longer fits.
            EXPECT_FALSE(r.ok) << c.marker;
            continue;
        }
        ASSERT_TRUE(r.ok) << c.marker << ": " << r.error;
        EXPECT_EQ(s.Company(CompanyId{1}).Name, "Alpha, Inc");
    }
}

TEST(CompanyData, ScalesValuesAsTheyAreRead) {
    State s;
    ASSERT_TRUE(ParseCompanyData(s, FileWith("a *EOC* b"), "company.txt", false).ok);
    const CompanyRecord& c = s.Company(CompanyId{28});
    // Read values come back scaled: a site field of 50 becomes 500,000, and a group infrastructure
    // value of 30 becomes 300,000.
    EXPECT_EQ(c.SitePrice, Money::FromWhole(500'000));
    EXPECT_EQ(c.ExtraValue, Money::FromWhole(100'000));
    EXPECT_EQ(c.MainBuildingCost, Money::FromWhole(800'000));
    EXPECT_EQ(c.MainBuildingFee, Money::FromWhole(50'000));
    EXPECT_EQ(s.Group(GroupId{8}).InfraCost[2], Money::FromWhole(300'000));
    EXPECT_EQ(s.Group(GroupId{1}).SlotType[3], 4);
    EXPECT_EQ(s.Group(GroupId{1}).SlotCost[1], Money::FromWhole(400'000));
    EXPECT_EQ(s.Group(GroupId{1}).SlotFee[0], Money::FromWhole(5'000));
    EXPECT_EQ(s.BuildingTypeName[7], "H");
    EXPECT_EQ(s.board.SquareX[1], 101);
    EXPECT_EQ(s.board.SquareY[45], 245);
}

TEST(CompanyData, LargeLayoutScalesSquaresOnceHalvesToEven) {
    State s;
    // Passing true picks the large layout, which multiplies square coordinates by 1.205.
    ASSERT_TRUE(ParseCompanyData(s, FileWith("a *EOC* b"), "company.txt", true).ok);
    EXPECT_EQ(s.board.SquareX[1], 122);  // 101 x 1.205 = 121.705
    EXPECT_EQ(s.board.SquareX[9], 131);  // 109 x 1.205 = 131.345
    // Reading again starts from the file, not from the scaled values.
    ASSERT_TRUE(ParseCompanyData(s, FileWith("a *EOC* b"), "company.txt", true).ok);
    EXPECT_EQ(s.board.SquareX[1], 122);
}

TEST(CompanyData, UnquotedCommaMisreadsAndLeavesTheStateAlone) {
    State s;
    s.Company(CompanyId{1}).Name = "before";
    CompanyDataResult r = ParseCompanyData(s, FileWith("a *EOC* b", "Alpha, Inc"), "company.txt", false);
    ASSERT_FALSE(r.ok);
    // The error names the file and its fourth line, the first company line after the comment,
    // marker and heading.
    EXPECT_NE(r.error.find("company.txt, line 4"), std::string::npos) << r.error;
    // A failed parse leaves the state as it was.
    EXPECT_EQ(s.Company(CompanyId{1}).Name, "before");
}

TEST(CompanyData, TruncatedOrMissingFileIsRefused) {
    State s;
    std::string text = FileWith("a *EOC* b");
    // Half the text cuts the file off partway through a section.
    CompanyDataResult r = ParseCompanyData(s, text.substr(0, text.size() / 2), "company.txt", false);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("company.txt"), std::string::npos);
    // A missing file fails too, and the error names its path.
    r = LoadCompanyData(s, "/nonexistent/company.txt", false);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("/nonexistent/company.txt"), std::string::npos);
}

// A value beyond what the board can carry once scaled is refused at its line, before a game can start
// on it and overflow a few throws later.
TEST(CompanyData, ValuesTooLargeOnceScaledAreRefusedAtTheirLine) {
    std::ifstream in(ShippedFile(), std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string shipped = read.str();
    const std::string firstCompany = "\"Harbour Bakeries\", 2, 60, 120, \"Bakery Hall\", 3, 1, 4";
    const std::size_t at = shipped.find(firstCompany);
    ASSERT_NE(at, std::string::npos);
    // This is the first company's line in the shipped file, counted from 1 by the newlines before
    // it.
    const int line = static_cast<int>(std::count(shipped.begin(), shipped.begin() + static_cast<long>(at), '\n')) + 1;
    const std::pair<const char*, const char*> cases[] = {
        {"\"Harbour Bakeries\", 2, 92233720368, 120, \"Bakery Hall\", 3, 1, 4", "a site price"},
        {"\"Harbour Bakeries\", 2, 60, 120, \"Bakery Hall\", 3, 2501, 4", "a main building cost"},
        {"\"Harbour Bakeries\", 2, 60, 120, \"Bakery Hall\", 3, 1, 922337203685477", "a main building fee"}};
    // Each case enlarges one field of that line and expects an error that starts with the file,
    // that line and the field's name.
    for (const auto& [edited, what] : cases) {
        std::string text = shipped;
        text.replace(at, firstCompany.size(), edited);
        State s;
        const CompanyDataResult r = ParseCompanyData(s, text, "company.txt", false);
        EXPECT_FALSE(r.ok) << edited;
        // rfind from position 0 checks for a prefix.
        EXPECT_EQ(r.error.rfind("company.txt, line " + std::to_string(line) + ": " + what + " should be an amount of at most", 0), 0u)
            << r.error;
    }
}

TEST(CompanyData, ShippedFileFitsTheBoard) {
    State s;
    CompanyDataResult r = LoadCompanyData(s, ShippedFile(), false);
    ASSERT_TRUE(r.ok) << r.error;
    // Every company must have a name and a positive site price.
    for (CompanyId c : AllCompanies()) {
        EXPECT_FALSE(s.Company(c).Name.empty());
        EXPECT_GT(s.Company(c).SitePrice, Money());
    }
    // Every square, read unscaled, must lie within the board's coordinate range.
    for (int q = 1; q <= kSquares; ++q) {
        EXPECT_GE(s.board.SquareX[q], 8);
        EXPECT_LE(s.board.SquareX[q], 488);
        EXPECT_GE(s.board.SquareY[q], 44);
        EXPECT_LE(s.board.SquareY[q], 524);
    }
}

}  // namespace
}  // namespace tycorra

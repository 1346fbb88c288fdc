// The log file in rich text: colours, awkward characters, and files a word processor has saved again.

#include <gtest/gtest.h>

#include "game/core/rtf_log.h"

namespace tycorra {
namespace {

TEST(RtfLog, EntriesKeepTheirTextsAndColours) {
    GameLog log;
    log.Add("Welcome to the Tycorra game!");
    log.Add("Braces {}, a backslash \\ and a tab\there");
    log.AddFixed("Salary paid", kLogBankPass);
    log.Add("Two lines:\nsecond line");
    log.Add("Caf\xC3\xA9 \xE2\x82\xAC, Li \xE7\x8E\x8B and \xF0\x9F\x98\x80");  // é and € in the code page, 王 and 😀 not
    log.AddFixed("", kLogBankPass);
    log.Add("last");

    const std::string rtf = WriteRtfLog(log);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(rtf.find("{\\colortbl ;\\red92\\green74\\blue10;\\red255\\green248\\blue221;\\red255\\green255\\blue192;"),
              std::string::npos);
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "rich text is 7-bit";

    std::optional<RtfLog> read = ReadRtfLog(rtf);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->lines.size(), log.Lines().size());
    for (std::size_t i = 0; i < read->lines.size(); ++i) {
        EXPECT_EQ(read->lines[i].text, log.Lines()[i].text) << i;
        EXPECT_EQ(read->lines[i].colour, log.Lines()[i].colour) << i;
    }
    EXPECT_EQ(read->lastAlternating, log.CurrentColour());
}

TEST(RtfLog, ReadsTheFileAsAWordProcessorSavesIt) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
        "{\\colortbl ;\\red92\\green74\\blue10;\\red255\\green248\\blue221;}\r\n"
        "{\\*\\generator Some Writer 10.0;}\\viewkind4\\uc1\\pard\\f0\\fs18\\par\r\n"
        "\\cf1 Fr\\'e9d\\'e9ric \\u8364\\'80 bought shares\\par\r\n"
        "\\cf2\\fs20 Second \\u-3913?entry\\par\r\n"
        "\\plain Third, without colour\\par\r\n"
        "}";
    std::optional<RtfLog> read = ReadRtfLog(rtf);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->lines.size(), 3u);
    EXPECT_EQ(read->lines[0].text, "Fr\xC3\xA9" "d\xC3\xA9ric \xE2\x82\xAC bought shares");
    EXPECT_EQ(read->lines[0].colour, kLogDarkBrown);
    EXPECT_EQ(read->lines[1].text, "Second \xEF\x82\xB7" "entry");  // \u-3913 is U+F0B7
    EXPECT_EQ(read->lines[1].colour, kLogCream);
    // An entry that lost its colour takes the next one of the alternation.
    EXPECT_EQ(read->lines[2].colour, kLogDarkBrown);
    EXPECT_EQ(read->lastAlternating, kLogDarkBrown);
}

TEST(RtfLog, TextThatIsNotRichTextIsRefused) {
    EXPECT_FALSE(ReadRtfLog("Welcome to the Tycorra game!"));
    EXPECT_FALSE(ReadRtfLog(""));
    // Broken rich text still gives what it can, without failing.
    std::optional<RtfLog> read = ReadRtfLog("{\\rtf1{\\colortbl;\\red1;}\\par\\cf9 a\\'zz\\u99999999999 b{{{");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->lines.size(), 1u);
}

}  // namespace
}  // namespace tycorra

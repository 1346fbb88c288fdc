// The join form: every box's refusal, in the order of the boxes, and what is sent when it passes.

#include <gtest/gtest.h>

#include "game/network/join_form.h"

namespace tycorra::net {
namespace {

struct FormCase {
    const char* what;
    JoinForm form;
    std::optional<JoinField> refused;  // the box refused, none when the form passes
};

const JoinForm kGood{"127.0.0.1", "4477", "abcd-efgh", "Ann"};

JoinForm With(JoinForm form, JoinField field, std::string text) {
    std::string* boxes[] = {&form.address, &form.port, &form.code, &form.name};
    *boxes[static_cast<int>(field)] = std::move(text);
    return form;
}

TEST(NetworkJoinForm, EachBoxIsRefusedInWordsWithItsFocus) {
    const FormCase cases[] = {
        {"a good form", kGood, std::nullopt},
        {"a host name", With(kGood, JoinField::Address, "  game.example.org "), std::nullopt},
        {"an IPv6 address in brackets", With(kGood, JoinField::Address, "[::1]"), std::nullopt},
        {"no address", With(kGood, JoinField::Address, "   "), JoinField::Address},
        {"an address with a space", With(kGood, JoinField::Address, "game example"), JoinField::Address},
        {"an address with a slash", With(kGood, JoinField::Address, "http://game"), JoinField::Address},
        {"an address too long", With(kGood, JoinField::Address, std::string(254, 'a')), JoinField::Address},
        {"no port", With(kGood, JoinField::Port, ""), JoinField::Port},
        {"port 0", With(kGood, JoinField::Port, "0"), JoinField::Port},
        {"port 65536", With(kGood, JoinField::Port, "65536"), JoinField::Port},
        {"a port with letters", With(kGood, JoinField::Port, "44a7"), JoinField::Port},
        {"a port of many zeros", With(kGood, JoinField::Port, "0000004477"), JoinField::Port},
        {"a code too short", With(kGood, JoinField::Code, "ABCDEFG"), JoinField::Code},
        {"a code with a zero", With(kGood, JoinField::Code, "ABCDEFG0"), JoinField::Code},
        {"a code with a letter O", With(kGood, JoinField::Code, "ABCDEFGO"), JoinField::Code},
        {"no name", With(kGood, JoinField::Name, " \t "), JoinField::Name},
        {"a name of 15 characters", With(kGood, JoinField::Name, "Annabel Lee-Smy"), JoinField::Name},
        {"a name of 14 accented characters", With(kGood, JoinField::Name, "Zoë Ångström é"), std::nullopt},
        {"a name of line breaks only", With(kGood, JoinField::Name, "\n\r\n"), JoinField::Name},
    };
    for (const FormCase& c : cases) {
        const auto refusal = CheckJoinForm(c.form);
        ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << c.what << ": " << (refusal ? refusal->message : "");
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.refused) << c.what;
            EXPECT_FALSE(refusal->message.empty()) << c.what;
        }
    }
}

TEST(NetworkJoinForm, WhatPassesIsSentCleaned) {
    JoinTarget target;
    ASSERT_FALSE(CheckJoinForm({"  [::1] ", " 4477 ", "abcd efgh", "  Ann\tMarie \n"}, &target));
    EXPECT_EQ(target.address, "[::1]");
    EXPECT_EQ(target.port, 4477);
    EXPECT_EQ(target.code, "ABCDEFGH");
    // A name is one line of the saved game: the tab and the line break go, the spaces around it too.
    EXPECT_EQ(target.name, "AnnMarie");
}

}  // namespace
}  // namespace tycorra::net

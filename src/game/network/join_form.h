#pragma once
// What a player types to join a network game: the host's address and port, the join code and the name.
// The form is checked as a whole before anything is sent, so a typing slip is told at once and in words,
// and the host is asked only with values it can take.

#include <cstdint>
#include <optional>
#include <string>

namespace tycorra::net {

struct JoinForm {
    std::string address;  // a host name, an IPv4 address or an IPv6 address
    std::string port;
    std::string code;
    std::string name;
};

enum class JoinField { Address, Port, Code, Name };

struct JoinRefusal {
    std::string message;
    JoinField field = JoinField::Address;  // the box that gets the focus
};

// The form as it is sent: the address trimmed, the port as a number, the code in capitals without its
// spaces and dashes, the name cleaned as a player's name is stored.
struct JoinTarget {
    std::string address;
    std::uint16_t port = 0;
    std::string code;
    std::string name;
};

constexpr std::size_t kLongestHostName = 253;
// The port a host listens on unless it was told another.
constexpr std::uint16_t kUsualHostPort = 4477;
constexpr char kAddressNeeded[] = "Please enter the host's name or address (such as 192.168.1.20 or game.example.org).";
constexpr char kAddressUnreadable[] = "The host's address may hold only letters, digits, dots, dashes and colons.";
constexpr char kPortNeeded[] = "Please enter the host's port, a number from 1 to 65535.";
constexpr char kCodeUnreadable[] = "A join code has 8 letters and digits, as the host gave it.";
constexpr char kJoinNameNeeded[] = "Please enter a name of 1 to 14 characters.";

// The checks in the order of the boxes; the form as it is sent when it passes.
std::optional<JoinRefusal> CheckJoinForm(const JoinForm& form, JoinTarget* target = nullptr);
// The host's boxes alone (address and port), to ask its lobby for the open games; the code and the name
// of the target stay empty.
std::optional<JoinRefusal> CheckHostOfForm(const JoinForm& form, JoinTarget* target = nullptr);

}  // namespace tycorra::net

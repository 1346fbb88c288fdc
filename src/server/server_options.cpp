/*
 * Turns the command-line arguments into ServerOptions, or into one error message. ReadOptions
 * walks the arguments as option and value pairs. A name found in kNumberOptions is parsed by
 * ReadNumber against that entry's range and applied through its lambda. Any other name goes to
 * ReadTextOption, which stores text, checks --sync or reads the secret file. The secret from the
 * environment is taken first, so a --secret-file reads over it, and the secret must not be empty
 * once every argument is read.
 */
#include "server_options.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>

namespace tycorra::server {

const char kUsage[] =
    "Usage: tycorra-halloffame [options]\n"
    "The Tycorra II hall-of-fame server: takes the game's registrations and shows the richest players.\n"
    "\n"
    "  --listen ADDRESS              address to listen on (default 127.0.0.1; 0.0.0.0 or :: for every interface)\n"
    "  --port N                      port (default 8080; 0 picks a free one)\n"
    "  --database FILE               SQLite file (default halloffame.sqlite)\n"
    "  --postgres CONNINFO           use PostgreSQL instead, e.g. \"host=/run/postgresql dbname=halloffame\"\n"
    "  --secret-file FILE            the key of the verification codes, the game's key file (or set\n"
    "                                TYCORRA_HALLOFFAME_SECRET)\n"
    "  --rate-limit N                registrations per minute from one address (default 60; 0: no limit)\n"
    "  --page-rate-limit N           views of the ranking per minute from one address (default 120; 0: no limit)\n"
    "  --connections N               connections open at once (default 512)\n"
    "  --connections-per-address N   connections open at once from one address (default 16; 0: no limit)\n"
    "  --workers N                   requests handled at once, and PostgreSQL connections (default 16)\n"
    "  --timeout SECONDS             longest time from a client's connection to its whole request (default 10)\n"
    "  --sync full|normal            SQLite: sync at every commit (default), or only at checkpoints\n"
    "  --port-file FILE              write the port listened on to FILE\n"
    "  --help                        show this help and exit\n";

namespace {

// Accepts the whole text only as a decimal int inside [lowest, highest]. from_chars allows a
// leading minus but no plus or blanks, and the end check refuses trailing characters. For --port,
// "80x" fails the end check, "65536" fails the range and "99999999999" overflows with
// result_out_of_range. out is left untouched on every failure.
bool ReadNumber(const std::string& text, int lowest, int highest, int& out) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) return false;
    out = value;
    return true;
}

// Takes only the first line of the file as the secret. The file is read in binary, so getline
// keeps the carriage return of a CRLF ending and it is stripped here. An empty file gives an empty
// secret, which ReadOptions refuses later.
std::optional<std::string> ReadSecretFile(const std::string& path, std::string& secret) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the secret file " + path;
    std::getline(in, secret);
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    return std::nullopt;
}

// The options that take a whole number: its range, and where it goes.
struct NumberOption {
    const char* name;
    int lowest;
    int highest;
    const char* meaning;  // for the error message
    std::function<void(ServerOptions&, int)> apply;
};

// ReadOptions looks these up by exact name. The lower bounds of 1 keep the connections, the
// workers and the time-out from being zero.
const NumberOption kNumberOptions[] = {
    {"--port", 0, 65535, "the port", [](ServerOptions& o, int n) { o.port = n; }},
    {"--rate-limit", 0, 1'000'000, "the registrations per minute", [](ServerOptions& o, int n) { o.service.registrationsPerMinute = n; }},
    {"--page-rate-limit", 0, 1'000'000, "the page views per minute", [](ServerOptions& o, int n) { o.service.pageViewsPerMinute = n; }},
    {"--connections", 1, 100'000, "the connections", [](ServerOptions& o, int n) { o.service.http.connections = static_cast<unsigned>(n); }},
    {"--connections-per-address", 0, 100'000, "the connections from one address",
     [](ServerOptions& o, int n) { o.service.http.connectionsPerAddress = static_cast<unsigned>(n); }},
    {"--workers", 1, 1024, "the workers", [](ServerOptions& o, int n) { o.service.http.threads = static_cast<unsigned>(n); }},
    {"--timeout", 1, 3600, "the time-out in seconds", [](ServerOptions& o, int n) {
         o.service.http.requestDeadline = std::chrono::seconds(n);
         // The time-out also caps the idle time: idle is lowered to n seconds when it was longer
         // and never raised.
         o.service.http.idle = std::min(o.service.http.idle, std::chrono::seconds(n));
     }},
};

// Handles every option outside kNumberOptions, and reports a name it does not know either as
// unknown. Returns an error message, or nothing once the value is stored.
std::optional<std::string> ReadTextOption(const std::string& option, const std::string& value, ServerOptions& options) {
    if (option == "--listen") {
        options.listen = value;
    } else if (option == "--database") {
        options.database = value;
    } else if (option == "--postgres") {
        options.postgres = value;
    } else if (option == "--secret-file") {
        return ReadSecretFile(value, options.service.secret);
    } else if (option == "--sync") {
        if (value != "full" && value != "normal") return "--sync takes full or normal";
        options.syncEveryCommit = value == "full";
    } else if (option == "--port-file") {
        options.portFile = value;
    } else {
        return "unknown option " + option;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadOptions(const std::vector<std::string>& args, const char* secretFromEnvironment,
                                       ServerOptions& options) {
    if (secretFromEnvironment) options.service.secret = secretFromEnvironment;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Every option takes the next argument as its value, so an option in last place has none
        // and stops the reading.
        if (i + 1 >= args.size()) return "the option " + option + " needs a value";
        const std::string& value = args[++i];
        // Each value is applied as soon as it is read, so a repeated option keeps its last value.
        const auto number = std::find_if(std::begin(kNumberOptions), std::end(kNumberOptions),
                                         [&](const NumberOption& o) { return option == o.name; });
        if (number == std::end(kNumberOptions)) {
            if (auto error = ReadTextOption(option, value, options)) return error;
            continue;
        }
        int n = 0;
        if (!ReadNumber(value, number->lowest, number->highest, n))
            return std::string(number->meaning) + " must be a whole number from " + std::to_string(number->lowest) + " to " +
                   std::to_string(number->highest);
        number->apply(options, n);
    }
    // Checked only after every argument, since either source may have given the secret.
    if (options.service.secret.empty())
        return std::string("no secret: give --secret-file or set ") + kSecretVariable + " (the same key as the game's)";
    return std::nullopt;
}

}  // namespace tycorra::server

#include "server_options.h"

#include <charconv>
#include <fstream>

namespace tycorra::server {

const char kUsage[] =
    "Usage: tycorra-halloffame [options]\n"
    "  --listen ADDRESS      address to listen on (default 127.0.0.1; 0.0.0.0 or :: for every interface)\n"
    "  --port N              port (default 8080; 0 picks a free one)\n"
    "  --database FILE       SQLite file (default halloffame.sqlite)\n"
    "  --postgres CONNINFO   use PostgreSQL instead, e.g. \"host=/run/postgresql dbname=halloffame\"\n"
    "  --secret-file FILE    the verification secret shared with the game (or set TYCORRA_HALLOFFAME_SECRET)\n"
    "  --rate-limit N        requests per minute from one address (default 60; 0: no limit)\n"
    "  --workers N           requests served at once (default 16)\n"
    "  --timeout SECONDS     longest time a client may take for its whole request (default 10)\n"
    "  --sync full|normal    SQLite: sync at every commit (default), or only at checkpoints\n"
    "  --port-file FILE      write the port listened on to FILE\n";

namespace {

bool ReadNumber(const std::string& text, int lowest, int& out) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest) return false;
    out = value;
    return true;
}

std::optional<std::string> ReadSecretFile(const std::string& path, std::string& secret) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the secret file " + path;
    std::getline(in, secret);
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadOptions(const std::vector<std::string>& args, const char* secretFromEnvironment,
                                       ServerOptions& options) {
    if (secretFromEnvironment) options.service.secret = secretFromEnvironment;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) return "the option " + option + " needs a value";
        const std::string& value = args[++i];
        int seconds = 0;
        if (option == "--listen") {
            options.listen = value;
        } else if (option == "--port") {
            if (!ReadNumber(value, 0, options.port) || options.port > 65535) return "the port must be a number from 0 to 65535";
        } else if (option == "--database") {
            options.database = value;
        } else if (option == "--postgres") {
            options.postgres = value;
        } else if (option == "--secret-file") {
            if (auto error = ReadSecretFile(value, options.service.secret)) return error;
        } else if (option == "--rate-limit") {
            if (!ReadNumber(value, 0, options.service.requestsPerMinute)) return "the rate limit must be a number, 0 or more";
        } else if (option == "--workers") {
            if (!ReadNumber(value, 1, options.service.workers)) return "the number of workers must be 1 or more";
        } else if (option == "--timeout") {
            if (!ReadNumber(value, 1, seconds)) return "the time-out must be a whole number of seconds, 1 or more";
            options.service.connectionDeadline = std::chrono::seconds(seconds);
            options.service.ioTimeout = std::min(options.service.ioTimeout, options.service.connectionDeadline);
        } else if (option == "--sync") {
            if (value != "full" && value != "normal") return "--sync takes full or normal";
            options.syncEveryCommit = value == "full";
        } else if (option == "--port-file") {
            options.portFile = value;
        } else {
            return "unknown option " + option;
        }
    }
    if (options.service.secret.empty())
        return std::string("no secret: give --secret-file or set ") + kSecretVariable + " (the same value as in the game's settings)";
    return std::nullopt;
}

}  // namespace tycorra::server

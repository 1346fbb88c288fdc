#pragma once
// The command line of tycorra-halloffame.

#include <optional>
#include <string>
#include <vector>

#include "hall_of_fame_service.h"

namespace tycorra::server {

struct ServerOptions {
    std::string listen = "127.0.0.1";
    int port = 8080;
    std::string database = "halloffame.sqlite";  // SQLite file, used unless a PostgreSQL connection is given
    std::string postgres;                        // libpq connection string
    bool syncEveryCommit = true;
    std::string portFile;                        // where to write the port (useful with --port 0)
    ServiceSettings service;
};

constexpr char kSecretVariable[] = "TYCORRA_HALLOFFAME_SECRET";

extern const char kUsage[];

// Reads the arguments; the secret comes from --secret-file or the environment, never from the command
// line, where every user of the machine could read it. Returns an error message on failure.
std::optional<std::string> ReadOptions(const std::vector<std::string>& args, const char* secretFromEnvironment,
                                       ServerOptions& options);

}  // namespace tycorra::server

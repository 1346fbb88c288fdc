// tycorra-halloffame: the server the game registers its hall-of-fame results with.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "hall_of_fame_service.h"
#include "postgres_store.h"
#include "server_options.h"
#include "sqlite_store.h"

using namespace tycorra::server;

namespace {

std::unique_ptr<Store> OpenStore(const ServerOptions& options) {
    if (!options.postgres.empty()) return std::make_unique<PostgresStore>(options.postgres, static_cast<int>(options.service.http.threads));
    return std::make_unique<SqliteStore>(options.database, SqliteOptions{options.syncEveryCommit});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    ServerOptions options;
    if (auto error = ReadOptions({argv + 1, argv + argc}, std::getenv(kSecretVariable), options)) {
        std::cerr << "tycorra-halloffame: " << *error << "\n\n" << kUsage;
        return 2;
    }
    // SIGINT and SIGTERM are taken here, by the main thread, which then stops the server: blocked before
    // the server's threads start, so that none of them is interrupted half-way through a request.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        std::unique_ptr<Store> store = OpenStore(options);
        HallOfFameService service(*store, options.service);
        std::string error;
        const int port = service.Start(options.listen, options.port, error);
        if (port < 0) {
            std::cerr << "tycorra-halloffame: " << error << '\n';
            return 1;
        }
        if (!options.portFile.empty()) std::ofstream(options.portFile) << port << '\n';
        std::cerr << "tycorra-halloffame: listening on " << options.listen << " port " << port << ", results in "
                  << (options.postgres.empty() ? "SQLite " + options.database : std::string("PostgreSQL")) << '\n';
        int received = 0;
        sigwait(&signals, &received);
        service.Stop();
    } catch (const StoreUnavailable& e) {
        std::cerr << "tycorra-halloffame: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

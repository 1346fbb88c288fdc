// tycorra-halloffame: the server the game registers its hall-of-fame results with.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "hall_of_fame_service.h"
#include "postgres_store.h"
#include "server_options.h"
#include "sqlite_store.h"

using namespace tycorra::server;

namespace {

std::unique_ptr<Store> OpenStore(const ServerOptions& options) {
    if (!options.postgres.empty()) return std::make_unique<PostgresStore>(options.postgres, options.service.workers);
    return std::make_unique<SqliteStore>(options.database, SqliteOptions{options.syncEveryCommit});
}

// SIGINT and SIGTERM stop the server between requests; they are taken by one thread so that no request
// is interrupted half-way.
std::thread StopOnSignal(HallOfFameService& service, const sigset_t& signals) {
    return std::thread([&service, signals] {
        int received = 0;
        sigwait(&signals, &received);
        service.Stop();
    });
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
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        std::unique_ptr<Store> store = OpenStore(options);
        HallOfFameService service(*store, options.service);
        const int port = service.Bind(options.listen, options.port);
        if (port < 0) {
            std::cerr << "tycorra-halloffame: cannot listen on " << options.listen << " port " << options.port << '\n';
            return 1;
        }
        if (!options.portFile.empty()) std::ofstream(options.portFile) << port << '\n';
        std::cerr << "tycorra-halloffame: listening on " << options.listen << " port " << port << ", results in "
                  << (options.postgres.empty() ? "SQLite " + options.database : std::string("PostgreSQL")) << '\n';
        std::thread stopper = StopOnSignal(service, signals);
        service.Run();
        pthread_kill(stopper.native_handle(), SIGTERM);  // wakes the signal thread when Run ended on its own
        stopper.join();
    } catch (const StoreUnavailable& e) {
        std::cerr << "tycorra-halloffame: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

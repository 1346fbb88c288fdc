// tycorra-host: network games of Tycorra II without a display, many at once, with a lobby.

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <csignal>

#include "host/game_server.h"

namespace {

// The company data: beside the program in the build folder, under the prefix's share folder once
// installed (found from where the program is, so that an installed tree can be moved).
std::string DefaultDataFolder() {
    const QDir folder(QCoreApplication::applicationDirPath());
    if (folder.exists(QStringLiteral("company.txt"))) return folder.path().toStdString();
    const QString installed = QDir::cleanPath(folder.filePath(QStringLiteral(TYCORRA_INSTALLED_DATA)));
    if (QDir(installed).exists(QStringLiteral("company.txt"))) return installed.toStdString();
    return folder.path().toStdString();
}

// SIGINT and SIGTERM stop the host as its own end would, between two events: the handler only writes a
// byte, which the event loop reads.
int stopSignals[2] = {-1, -1};

void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopSignals[1], &byte, 1);
}

void StopOnSignals(QCoreApplication& app, tycorra::net::GameServer& server) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopSignals) != 0) return;
    auto* notifier = new QSocketNotifier(stopSignals[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, &server] {
        notifier->setEnabled(false);
        std::printf("tycorra-host: stopping\n");
        std::fflush(stdout);
        server.Stop([] { QCoreApplication::quit(); });
    });
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tycorra-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TYCORRA_VERSION));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--version"))) {
        std::printf("tycorra-host %s\n", TYCORRA_VERSION);
        return 0;
    }
    const auto read = tycorra::net::ReadHostOptions(arguments, DefaultDataFolder());
    if (const auto* help = std::get_if<tycorra::net::HelpAsked>(&read)) {
        std::printf("%s", qPrintable(help->text));
        return 0;
    }
    if (const auto* error = std::get_if<tycorra::net::OptionsError>(&read)) {
        std::fprintf(stderr, "tycorra-host: %s\nTry tycorra-host --help.\n", qPrintable(error->message));
        return 2;
    }
    const auto& options = std::get<tycorra::net::HostOptions>(read);
    // A peer that hangs up while the host writes to it must not end the host.
    std::signal(SIGPIPE, SIG_IGN);
    tycorra::net::GameServer server(options);
    if (auto error = server.Listen()) {
        std::fprintf(stderr, "tycorra-host: %s\n", qPrintable(*error));
        return 1;
    }
    std::printf("tycorra-host: listening on %s port %u\n", qPrintable(options.address), server.Port());
    std::fflush(stdout);
    StopOnSignals(app, server);
    return QCoreApplication::exec();
}

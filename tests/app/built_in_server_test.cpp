// A game built for a hall-of-fame server of its own (-DTYCORRA_HALL_OF_FAME_URL and
// -DTYCORRA_HALL_OF_FAME_KEY_FILE, here a server on an address of the loopback range): fresh, with no
// settings at all, it registers its result with the real server there, which checks the code with the
// key of the same file. The settings file still overrides what the game was built with.
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "app_test_support.h"
#include "end_of_game.h"
#include "app/board/board_window.h"
#include "app/presentation/settings.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::EndOfGamePlayer;
using testing::FakeHallOfFameServer;

namespace {

// What the server answers a plain GET of the path.
QByteArray Fetch(const QString& path) {
    QTcpSocket socket;
    socket.connectToHost(TYCORRA_TEST_SERVER_ADDRESS, TYCORRA_TEST_SERVER_PORT);
    if (!socket.waitForConnected(5000)) return {};
    socket.write("GET " + path.toLatin1() + " HTTP/1.0\r\n\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(5000)) reply += socket.readAll();
    return reply;
}

// Plays the hall-of-fame game to its end, sending its result; returns what the player was told of the
// submission (the local hall of fame's announcement may follow it), or all that was said when nothing was.
QString PlayToTheEnd() {
    auto program = testing::MakeProgram(true);
    program->Start();
    testing::StartHallOfFameGame(*program, 150'000'000_usd);
    EndOfGamePlayer player;
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!program->Board()->isVisible(), 30000); }();
    const QStringList outcomes = player.messages.filter(QRegularExpression("^The registration "));
    return outcomes.isEmpty() ? player.messages.join(" | ") : outcomes.last();
}

}  // namespace

class BuiltInServerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::ResetTimeAndHallsOfFame(); }

    void aFreshGameReachesTheServerItWasBuiltFor() {
        QTemporaryDir folder;
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedChannels);
        server.start(TYCORRA_HALLOFFAME_BIN, {"--listen", TYCORRA_TEST_SERVER_ADDRESS, "--port", QString::number(TYCORRA_TEST_SERVER_PORT),
                                              "--secret-file", TYCORRA_TEST_KEY_FILE, "--database", folder.filePath("halloffame.sqlite"),
                                              "--port-file", folder.filePath("port")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("port")), 20000);

        const QString outcome = PlayToTheEnd();
        QVERIFY2(outcome.startsWith("The registration succeeded."), qPrintable(outcome));
        const QByteArray ranking = Fetch("/halloffame.json");
        QVERIFY2(ranking.contains("\"rank\":1,\"name\":\"Top Trader\",\"fortune\":"), ranking.constData());
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
    }

    void theSettingsStillOverrideTheBuild() {
        FakeHallOfFameServer server("<html>Registration Succeded</html>");
        QVERIFY(server.isListening());
        {
            auto settings = OpenSettings();
            settings->setValue("Internet Hall of Fame/Host", "127.0.0.1");
            settings->setValue("Internet Hall of Fame/Port", server.serverPort());
        }
        const QString outcome = PlayToTheEnd();
        QVERIFY2(outcome.startsWith("The registration succeeded."), qPrintable(outcome));
        QVERIFY2(server.request.startsWith("POST /tycorra2/reghof%2Easp HTTP/1.0\r\n"), server.request.constData());
    }
};

QTEST_MAIN(BuiltInServerTest)
#include "built_in_server_test.moc"

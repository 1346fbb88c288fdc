// The Internet submission at the end of a game played for the hall of fame, in a game built as a
// developer builds it (no server or key built in): without settings it says at once that the Internet
// hall of fame is not configured, and with a server and a key in the settings the result reaches a
// server on this machine. Pictures of the messages at both layouts.
#include <QElapsedTimer>
#include <QtTest>

#include "app_test_support.h"
#include "end_of_game.h"
#include "app/board/board_window.h"
#include "app/presentation/settings.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::EndOfGamePlayer;
using testing::FakeHallOfFameServer;

class SubmissionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::ResetTimeAndHallsOfFame(); }

    // No server and no key: the player hears so before anything could be sent, and nothing is.
    void withoutAServerNothingIsOffered_data() { testing::AddBothLayouts(); }
    void withoutAServerNothingIsOffered() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        testing::StartHallOfFameGame(*program, 150'000'000_usd);
        EndOfGamePlayer player;
        player.picturePrefix = QString("hall_of_fame_not_configured_") + testing::LayoutName(large);
        QTRY_VERIFY_WITH_TIMEOUT(!program->Board()->isVisible(), 15000);
        // The reason comes over the winner screen, in place of the offer; the local hall of fame's
        // congratulations follow once the game is ended.
        const QString reason =
            "The Hall of Fame on the Internet is not configured in this copy of Tycorra II, so your result cannot be sent.";
        QVERIFY2(player.messages.count(reason) == 1, qPrintable(player.messages.join(" | ")));
        QVERIFY2(!player.messages.filter(QRegularExpression("^Top Trader, congratulations for an outstanding result in Tycorra!")).isEmpty(),
                 qPrintable(player.messages.join(" | ")));
        QVERIFY(!player.sendPressed);
        QVERIFY(!player.sendingShown);
    }

    // A server and a key in the settings: the result goes to a server on this machine with the form's
    // body; a server that never answers is given up after the time limit while the screen keeps drawing.
    void submissionReachesTheServerOfTheSettings_data() {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("large");
        QTest::newRow("server answers, 1024x768") << true << true;
        QTest::newRow("silent server, 800x600") << false << false;
    }
    void submissionReachesTheServerOfTheSettings() {
        QFETCH(bool, answers);
        QFETCH(bool, large);
        FakeHallOfFameServer server(answers ? "<html>Registration Succeded</html>" : "");
        QVERIFY(server.isListening());
        {
            auto settings = OpenSettings();
            settings->setValue("Internet Hall of Fame/Host", "127.0.0.1");
            settings->setValue("Internet Hall of Fame/Port", server.serverPort());
            settings->setValue("Internet Hall of Fame/Code key", "a key of the player's own");
            settings->setValue("Internet Hall of Fame/Time limit ms", 1500);
        }
        auto program = testing::MakeProgram(large);
        program->Start();
        QElapsedTimer clock;
        clock.start();
        testing::StartHallOfFameGame(*program, 150'000'000_usd);
        const Money fortune = program->GamePlay().Player(Seat{1}).Fortune;
        EndOfGamePlayer player;
        player.picturePrefix = QString("hall_of_fame_game_") + testing::LayoutName(large);
        int ticksDuringTheWait = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] { ticksDuringTheWait += player.sendPressed ? 1 : 0; });
        ticks.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(!program->Board()->isVisible(), 15000);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(player.winnerButtons, QStringList({"End game"}));
        QVERIFY(player.sendPressed);
        QVERIFY(player.sentOverTheWinnerScreen);
        QVERIFY(player.sendingShown);
        if (!answers) QVERIFY(ticksDuringTheWait > 10);  // the window thread went on while the server was silent
        const QString expectedBody = "name=Top+Trader&fortune=" + QString::fromStdString(fortune.ToPlainString()) + "&code=";
        QVERIFY2(server.request.startsWith("POST /tycorra2/reghof%2Easp HTTP/1.0\r\n"), server.request.constData());
        QVERIFY(server.request.contains("Content-Type: application/x-www-form-urlencoded"));
        QVERIFY2(server.request.contains(expectedBody.toLatin1()), server.request.constData());
        // The hall of fame's own announcement may follow the submission's outcome, once End is clicked.
        const QStringList outcomes = player.messages.filter(QRegularExpression("^The registration "));
        QCOMPARE(outcomes.size(), 1);
        const QString outcome = outcomes.front();
        QVERIFY2(outcome.startsWith(answers ? "The registration succeeded." : "The registration failed."), qPrintable(outcome));
    }
};

QTEST_MAIN(SubmissionTest)
#include "submission_test.moc"

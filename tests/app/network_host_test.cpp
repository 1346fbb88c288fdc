// Hosting a network game from the desktop program, through its real screens: the seats marked at this
// computer or over the network and the limits of the marks, the waiting screen a player joins from with
// its code and port, play on the host's board with the player's turns and screens answered from afar, the
// player leaving and the computer taking the seat, and Cancel closing the port.
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/board_window.h"
#include "app/core/game_type_screen.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "app/network/host_game.h"
#include "app/network/host_menu.h"
#include "app/network/host_seats_screen.h"
#include "app/network/host_waiting_screen.h"
#include "app/presentation/picture_button.h"
#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/network/seat_marks.h"
#include "netplay/game_setup.h"
#include "netplay/player_client.h"
#include "netplay/scripted_play.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::WhenShown;

namespace {

// A port no program listens on now.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The players screen of these tests: Victoria on seat 1 and Ann on seat 2 are humans, seat 3 a computer
// player; then the game type screen's first choice.
void SetUpTwoHumansAndAComputer(bool hallOfFame = false) {
    WhenShown<PlayersScreen>([hallOfFame](PlayersScreen* s) {
        QTest::keyClicks(s->Name(Seat{1}), "Victoria");
        if (hallOfFame) {
            QTest::mouseClick(s->HallOfFame(), Qt::LeftButton);
        } else {
            QTest::mouseClick(s->Computer(Seat{2}), Qt::LeftButton);
            Retype(s->Name(Seat{2}), "Seat two");
            WhenShown<GameTypeScreen>([](GameTypeScreen* t) { QTest::mouseClick(t->Ok(), Qt::LeftButton); });
        }
        QTest::mouseClick(s->Ok(), Qt::LeftButton);
    });
}

// The seats screen as set up, on the port given.
void HostOnPort(quint16 port) {
    WhenShown<HostSeatsScreen>([port](HostSeatsScreen* s) {
        Retype(s->PortField(), QString::number(port));
        QTest::mouseClick(s->Ok(), Qt::LeftButton);
    });
}

// Presses OK on the seats screen and returns the message it answers with.
QString OkGivesMessage(HostSeatsScreen* seats) {
    QString text;
    WhenShown<MessageBox>([&text](MessageBox* box) {
        text = box->Text();
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(seats->Ok(), Qt::LeftButton);
    return text;
}

// A player elsewhere: joins with the code and plays its seat by a script, each request after the host's
// answer to the last. While `holdScreens` is set it leaves a screen that waits for it open, while
// `holdTurns` is set its turn.
class RemotePlayer : public QObject {
public:
    RemotePlayer(const State& prepared, std::uint32_t seed) : client(prepared, net::ClientSettings{}), script(seed) {
        connect(&client, &net::PlayerClient::Changed, this, [this] { Act(); });
    }
    void Join(quint16 port, const std::string& code) { client.Join(QStringLiteral("127.0.0.1"), port, "Ann", code); }
    bool ScreenWaiting() const {
        const auto& screen = client.Session().Screen();
        return screen && !screen->closed && client.Session().MySeat() && screen->waitsFor == *client.Session().MySeat();
    }
    void Act() {
        const net::PlayerSession& session = client.Session();
        if (!session.MySeat() || !session.HasGame() || !client.Ended().isEmpty()) return;
        const Seat me = *session.MySeat();
        const bool answered = session.Outcomes().size() >= sent;
        // A screen opens inside her throw, whose answer comes once the throw is over: each view of it is
        // answered as it comes.
        if (ScreenWaiting()) {
            if (holdScreens || session.ScreenViews() == answeredView) return;
            answeredView = session.ScreenViews();
            return Send(net::ScreenPress{script.Press(session.Screen()->view)});
        }
        if (session.Screen() && !session.Screen()->closed) return;
        if (holdTurns || session.Game().game.CurrentPlayer != me || !answered) return;
        if (!businessDone) {
            businessDone = true;
            if (auto business = script.Business(session.Game(), me)) return Send(*business);
        }
        businessDone = false;
        Send(net::ThrowRequest{});
    }
    void Send(const net::Request& request) {
        ++sent;
        client.Send(request);
    }

    net::PlayerClient client;
    net::ScriptedPlay script;
    bool holdScreens = false;
    bool holdTurns = false;
    std::size_t sent = 0;
    std::size_t answeredView = 0;
    bool businessDone = false;
};

// A screenshot of the widget; on a real display (an X server with no window manager, as the game is looked
// at) the whole screen as well, where a screen is seen wholly on it or not.
void SaveScreenshots(QWidget& widget, const QString& name) {
    testing::SaveScreenshot(widget, name);
    if (QGuiApplication::platformName() == "xcb") testing::SaveScreenshot(widget.screen()->grabWindow(0).toImage(), name + "-screen");
}

State PreparedCopy() {
    State prepared;
    if (auto error = net::PreparedGame(TYCORRA_DATA_DIR, prepared)) qFatal("%s", error->c_str());
    return prepared;
}

bool LogHas(const Play& play, const std::string& text) {
    for (const LogLine& line : play.log.Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

class NetworkHostTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::ResetTimeAndHallsOfFame(); }
    void cleanup() { testing::CloseModalScreens(); }

    // The marks start with the first human here and the others over the network; a game needs a player
    // at this computer and one over the network, and a port the game may use.
    void seatMarksAndTheirLimits_data() { testing::AddBothLayouts(); }
    void seatMarksAndTheirLimits() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        AWAIT(program->Board(), "the game loaded");
        SetUpTwoHumansAndAComputer();
        bool seen = false;
        WhenShown<HostSeatsScreen>([&](HostSeatsScreen* s) {
            seen = true;
            QVERIFY(s->AtThisComputer(Seat{1})->isChecked());
            QVERIFY(s->OverNetwork(Seat{2})->isChecked());
            QVERIFY2(!s->AtThisComputer(Seat{3}), "a computer player's seat offers no choice");
            SaveScreenshots(*s, "host-seats-" + testing::LayoutName(large));
            QTest::mouseClick(s->AtThisComputer(Seat{2}), Qt::LeftButton);
            QVERIFY(!s->OverNetwork(Seat{2})->isChecked());
            QCOMPARE(OkGivesMessage(s), QString(net::kNobodyOverNetwork));
            QTest::mouseClick(s->OverNetwork(Seat{1}), Qt::LeftButton);
            QTest::mouseClick(s->OverNetwork(Seat{2}), Qt::LeftButton);
            QCOMPARE(OkGivesMessage(s), QString(net::kNobodyAtThisComputer));
            QTest::mouseClick(s->AtThisComputer(Seat{1}), Qt::LeftButton);
            for (const QString port : {"80", "", "70000"}) {
                Retype(s->PortField(), port);
                QVERIFY2(OkGivesMessage(s).startsWith("Please enter a port from 1024"), qPrintable(port));
            }
            QVERIFY(s->isVisible());
            QTest::mouseClick(s->Cancel(), Qt::LeftButton);
        });
        QVERIFY(!HostNetworkGameFromMenu(*program));
        QVERIFY(seen);
        QVERIFY(!program->Board()->isVisible());
    }

    void aHallOfFameGameIsRefused() {
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded");
        SetUpTwoHumansAndAComputer(true);
        QString told;
        WhenShown<MessageBox>([&told](MessageBox* box) {
            told = box->Text();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        QVERIFY(!HostNetworkGameFromMenu(*program));
        QCOMPARE(told, QString(net::kHallOfFameNotOverNetwork));
        QVERIFY(!testing::FindShown([](QWidget* w) { return qobject_cast<HostSeatsScreen*>(w) != nullptr; }));
    }

    // A port another program holds is named, and the seats screen comes back for another.
    void aBusyPortIsNamedAndAnotherCanBeChosen() {
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded");
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::Any, 0));
        SetUpTwoHumansAndAComputer();
        QString told;
        int seatsScreens = 0;
        std::function<void(HostSeatsScreen*)> onSeats = [&](HostSeatsScreen* s) {
            if (++seatsScreens == 2) return QTest::mouseClick(s->Cancel(), Qt::LeftButton);
            Retype(s->PortField(), QString::number(holder.serverPort()));
            WhenShown<MessageBox>([&](MessageBox* box) {
                told = box->Text();
                WhenShown<HostSeatsScreen>(onSeats);
                QTest::mouseClick(box->OkButton(), Qt::LeftButton);
            });
            QTest::mouseClick(s->Ok(), Qt::LeftButton);
        };
        WhenShown<HostSeatsScreen>(onSeats);
        QVERIFY(!HostNetworkGameFromMenu(*program));
        QCOMPARE(seatsScreens, 2);
        QVERIFY2(told.contains(QString("Port %1 is in use").arg(holder.serverPort())), qPrintable(told));
    }

    // The waiting screen shows the code and the port; a player joins with them, Start is offered once the
    // network seat is taken, and Cancel closes the port.
    void cancelClosesThePortAPlayerJoined() {
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded");
        const quint16 port = FreePort();
        SetUpTwoHumansAndAComputer();
        HostOnPort(port);
        RemotePlayer ann(PreparedCopy(), 1);
        WhenShown<HostWaitingScreen>([&](HostWaitingScreen* w) {
            QVERIFY2(w->Address()->text().contains(QString("port %1").arg(port)), qPrintable(w->Address()->text()));
            const QString code = w->Code()->text().section(' ', 1);
            QVERIFY2(!code.isEmpty(), qPrintable(w->Code()->text()));
            QVERIFY(!w->Start()->isEnabled());
            ann.Join(port, code.toStdString());
            AWAIT(w->Start()->isEnabled(), "Start offered once Ann has joined");
            QVERIFY2(w->SeatLine(Seat{2})->text().contains("Ann, joined"), qPrintable(w->SeatLine(Seat{2})->text()));
            QTest::mouseClick(w->Cancel(), Qt::LeftButton);
        });
        QVERIFY(!HostNetworkGameFromMenu(*program));
        AWAIT(!ann.client.Ended().isEmpty(), "Ann told the game is off");
        QCOMPARE(ann.client.Ended(), QString("The host has cancelled the game."));
        QTcpServer again;
        QVERIFY2(again.listen(QHostAddress::Any, port), "the port free again after Cancel");
        // The game goes straight to the screens again.
        QCOMPARE(&dynamic_cast<ForwardingTable&>(program->GamePlay().table).Target(), static_cast<Table*>(&program->Display()));
    }

    // Ann joins over the network and plays her seat on the host's board: her throws and screens are hers,
    // the board only watches them; when she leaves the computer plays her seat, and the host leaving the
    // game says goodbye.
    void aJoinedPlayerPlaysHerTurnsOnTheHostsBoard_data() { testing::AddBothLayouts(); }
    void aJoinedPlayerPlaysHerTurnsOnTheHostsBoard() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        AWAIT(program->Board(), "the game loaded");
        const quint16 port = FreePort();
        SetUpTwoHumansAndAComputer();
        HostOnPort(port);
        RemotePlayer ann(PreparedCopy(), 3);
        ann.holdScreens = true;
        ann.holdTurns = true;
        WhenShown<HostWaitingScreen>([&](HostWaitingScreen* w) {
            ann.Join(port, w->Code()->text().section(' ', 1).toStdString());
            AWAIT(w->Start()->isEnabled(), "Start offered once Ann has joined");
            SaveScreenshots(*w, "host-waiting-" + testing::LayoutName(large));
            QTest::mouseClick(w->Start(), Qt::LeftButton);
        });
        QVERIFY(HostNetworkGameFromMenu(*program));
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        QVERIFY(board->isVisible());
        QCOMPARE(play.Player(Seat{2}).Name, std::string("Ann"));
        QCOMPARE(play.Player(Seat{2}).Status, PlayerStatus::Human);

        // Victoria, at this computer, lets the computer play her turns on the board, so that the test answers
        // none of her screens.
        play.Player(Seat{1}).Status = PlayerStatus::Computer;
        HandOver(play, Seat{1});
        // A car race in another's turn opens on this board, where Ann's car is chosen for her.
        const auto answers = testing::AnswerModalScreens();

        // On Ann's turn the board's throw is shut: neither its button nor Enter throws for her.
        AWAIT(play.Game().CurrentPlayer == Seat{2} && play.Game().Phase == TurnPhase::HumanToMove, "Ann's turn");
        const int annsThrows = play.Player(Seat{2}).HistoryLength;
        QVERIFY(!board->Button(0)->isEnabled());
        QTest::keyClick(board, Qt::Key_Return);
        QCOMPARE(play.Player(Seat{2}).HistoryLength, annsThrows);
        QCOMPARE(play.Game().Phase, TurnPhase::HumanToMove);
        ann.holdTurns = false;
        ann.Act();

        // A screen of Ann's waits for her, and the board says so until she answers it. The board waits for
        // her inside her throw, under this test's own wait: what the test does then runs from a timer.
        QString noticeText;
        QTimer atHerScreen;
        atHerScreen.setInterval(10);
        connect(&atHerScreen, &QTimer::timeout, [&] {
            auto* notice = board->findChild<QLabel*>("networkWaitingNotice");
            if (!ann.ScreenWaiting() || !notice || !notice->isVisible()) return;
            atHerScreen.stop();
            noticeText = notice->text();
            SaveScreenshots(*board, "host-board-remote-screen-" + testing::LayoutName(large));
            ann.holdScreens = false;
            ann.Act();
        });
        atHerScreen.start();
        AWAIT(!noticeText.isEmpty(), "the board's notice of whom a screen waits for");
        QVERIFY2(noticeText.contains("Ann"), qPrintable(noticeText));
        AWAIT(!board->findChild<QLabel*>("networkWaitingNotice")->isVisible(), "the notice gone once Ann has answered");

        AWAIT(play.Player(Seat{2}).HistoryLength >= annsThrows + 4 || play.Game().Phase == TurnPhase::GameOver, "four throws of Ann's");
        QVERIFY(!LogHas(play, "has left the table"));

        // Ann leaves: the computer plays her seat on the board, and the log says so.
        ann.client.Leave("Ann has to go.");
        AWAIT(play.Player(Seat{2}).Status == PlayerStatus::Computer, "the computer on Ann's seat");
        QVERIFY(LogHas(play, "Ann has left the table"));
        const int before = play.Player(Seat{2}).HistoryLength;
        AWAIT(play.Player(Seat{2}).HistoryLength > before, "a throw of the computer on Ann's seat");

        auto* host = program->findChild<NetworkHost*>();
        QVERIFY(host);
        for (const QString& event : host->Events()) QVERIFY2(!event.contains("invariant broken"), qPrintable(event));
    }

    // Leaving the game on the board says goodbye to the players over the network.
    void leavingTheGameSaysGoodbye() {
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded");
        const quint16 port = FreePort();
        SetUpTwoHumansAndAComputer();
        HostOnPort(port);
        RemotePlayer ann(PreparedCopy(), 5);
        WhenShown<HostWaitingScreen>([&](HostWaitingScreen* w) {
            ann.Join(port, w->Code()->text().section(' ', 1).toStdString());
            AWAIT(w->Start()->isEnabled(), "Start offered once Ann has joined");
            QTest::mouseClick(w->Start(), Qt::LeftButton);
        });
        QVERIFY(HostNetworkGameFromMenu(*program));
        AWAIT(ann.client.Session().HasGame(), "Ann holding the game");
        program->EndGameAfterThrow();
        AWAIT(!ann.client.Ended().isEmpty(), "Ann told goodbye");
        QCOMPARE(ann.client.Ended(), QString("The host has left the game."));
        AWAIT(!program->findChild<NetworkHost*>(), "the host gone once its goodbyes are out");
        QTcpServer again;
        QVERIFY2(again.listen(QHostAddress::Any, port), "the port free again");
    }
};

QTEST_MAIN(NetworkHostTest)
#include "network_host_test.moc"

// Joining a network game from the desktop: the join screen's refusals and the host's (no host at the port,
// a wrong code) show in the screen and lose nothing; a joined player's board shows the host's game, a throw
// pressed on the board is played at the host, a site offer is answered in its screen, a screen waiting for
// another seat cannot be pressed, and the host gone ends the game with a message. The host runs in a
// thread of the test, as tycorra-host runs a game, so that the test can read its game.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/board_window.h"
#include "app/board/business_screens.h"
#include "app/board/log_pane.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/screen_placement.h"
#include "app/events/event_screen.h"
#include "app/network/join_screen.h"
#include "app/network/joined_event_screen.h"
#include "app/network/joined_game.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"
#include "game/board/turn_phase.h"
#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/network/join_form.h"
#include "host/game_server.h"
#include "netplay/game_setup.h"
#include "netplay/hosted_game.h"
#include "netplay/player_client.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::WhenShown;

namespace {

constexpr Seat kAnn{1}, kComputer{2};

// One hosted game served on the loopback address from a thread of its own: seat 1 joins over the
// network, seat 2 is a computer player at the host. A test ends it before its player leaves (a host whose
// network seat is gone plays the game on for it), and while no screen waits for the player.
class ThreadedHost {
public:
    explicit ThreadedHost(std::uint64_t seed = 7) {
        anchor_ = new QObject;
        anchor_->moveToThread(&thread_);
        thread_.start();
        InHost([this, seed] {
            net::OpenGame game;
            game.title = "Test table";
            game.gameType = 4;
            game.networkSeats = 1;
            game.computerSeats = 1;
            server_ = new QTcpServer;
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
            game_ = new net::HostedGame(1, game, seed, {}, {}, [](const QString&) {});
            error_ = game_->Start(TYCORRA_DATA_DIR);
            code_ = game_->JoinCode();
            QObject::connect(server_, &QTcpServer::newConnection, game_, [this] {
                while (QTcpSocket* socket = server_->nextPendingConnection()) game_->TakeSocket(socket, {});
            });
        });
    }
    ~ThreadedHost() {
        Stop();
        anchor_->deleteLater();
        thread_.quit();
        thread_.wait();
    }
    // The host goes away, and with it every connection.
    void Stop() {
        InHost([this] {
            delete server_;
            delete game_;
            server_ = nullptr;
            game_ = nullptr;
        });
    }
    // The game as the host holds it, read in its thread.
    State Game() {
        State state;
        InHost([&] { state = game_->Game().state; });
        return state;
    }
    // The game's log at the host, as its lines' texts.
    QStringList Log() {
        QStringList texts;
        InHost([&] {
            for (const LogLine& line : game_->Game().log.Lines()) texts << QString::fromStdString(line.text);
        });
        return texts;
    }
    quint16 Port() const { return port_; }
    QString Code() const { return QString::fromStdString(code_); }
    const std::optional<std::string>& Error() const { return error_; }

private:
    void InHost(const std::function<void()>& work) { QMetaObject::invokeMethod(anchor_, work, Qt::BlockingQueuedConnection); }

    QThread thread_;
    QObject* anchor_;
    QTcpServer* server_ = nullptr;
    net::HostedGame* game_ = nullptr;
    quint16 port_ = 0;
    std::string code_;
    std::optional<std::string> error_;
};

void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void FillIn(JoinScreen& screen, const QString& address, const QString& port, const QString& code, const QString& name) {
    Retype(screen.Address(), address);
    Retype(screen.Port(), port);
    Retype(screen.Code(), code);
    Retype(screen.Name(), name);
}

// A port nobody listens on: one the system gave out and took back.
quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Joins the host from the main menu as Ann; true once the board shows the host's game.
bool JoinAsAnn(Program& program, ThreadedHost& host) {
    WhenShown<JoinScreen>([&host](JoinScreen* screen) {
        FillIn(*screen, "127.0.0.1", QString::number(host.Port()), host.Code(), "Ann");
        QTest::mouseClick(screen->JoinButton(), Qt::LeftButton);
    });
    return JoinNetworkGameFromMenu(program);
}

// Ann's throw, pressed on the board once it is her turn; the event screen it opened, if any.
EventScreenDialog* ThrowUntilAScreen(Program& program, ThreadedHost& host) {
    const Play& copy = program.GamePlay();
    [&] { AWAIT(copy.Game().CurrentPlayer == kAnn && !program.Joined()->Screen(), "Ann's turn"); }();
    const int before = host.Game().Player(kAnn).HistoryLength;
    QTest::mouseClick(program.Board()->Button(0), Qt::LeftButton);
    // The throw is played at the host: a screen opens for Ann, or the turn comes back to her.
    [&] {
        AWAIT(program.Joined()->Screen() || (copy.Player(kAnn).HistoryLength > before && copy.Game().CurrentPlayer == kAnn && !Busy(copy.Game())),
              "the throw played at the host");
    }();
    return program.Joined()->Screen();
}

// Presses the first button shown once the screen waits for Ann; the screen open after the host took the
// press (the same one at its next step, or the next screen), if any.
EventScreenDialog* AnswerWithTheFirstButton(Program& program, EventScreenDialog* screen) {
    const net::PlayerSession& session = program.Joined()->Client().Session();
    auto* button = *std::find_if(screen->Buttons().begin(), screen->Buttons().end(), [](PictureButton* b) { return b->isVisible(); });
    [&] { AWAIT(button->isEnabled() || program.Joined()->Screen() != screen, "the screen to wait for Ann"); }();
    if (program.Joined()->Screen() != screen) return program.Joined()->Screen();
    const std::size_t views = session.ScreenViews();
    QTest::mouseClick(button, Qt::LeftButton);
    [&] { AWAIT(program.Joined()->Screen() != screen || session.ScreenViews() > views, "the host's answer to the press"); }();
    return program.Joined()->Screen();
}

// What is on the screen, when there is one to grab (not offscreen).
void SaveWholeScreen(const QString& name) {
    if (QGuiApplication::platformName() == "offscreen") return;
    testing::SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name);
}

}  // namespace

class JoinNetworkGameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTimeScale(0.01); }
    void cleanup() { testing::CloseModalScreens(); }

    // Each fault shows its message in the screen; the form stays as typed, the join may be tried again,
    // and Cancel leaves without a game.
    void joinFaultsShowInTheScreen_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "no name" << QString(net::kJoinNameNeeded);
        QTest::newRow("a port out of range") << "bad port" << QString(net::kPortNeeded);
        QTest::newRow("a code of the wrong letters") << "bad code" << QString(net::kCodeUnreadable);
        QTest::newRow("no host at the port") << "no host" << "Cannot reach the host at 127.0.0.1 port";
        QTest::newRow("a code the host does not know") << "wrong code" << "code";
    }
    void joinFaultsShowInTheScreen() {
        QFETCH(QString, what);
        QFETCH(QString, message);
        ThreadedHost host;
        QVERIFY2(!host.Error(), host.Error().value_or("").c_str());
        auto program = testing::MakeProgram();
        program->Start();
        JoinScreen screen(*program, {});
        screen.show();
        QString port = QString::number(host.Port()), code = host.Code(), name = "Ann";
        if (what == "no name") name = "  ";
        if (what == "bad port") port = "70000";
        if (what == "bad code") code = "0O1IL-XYZ";
        if (what == "no host") port = QString::number(ClosedPort());
        // A code of the right form that is not this game's.
        if (what == "wrong code") code = code.startsWith('A') ? "BBBBBBBB" : "AAAAAAAA";
        FillIn(screen, "127.0.0.1", port, code, name);
        QTest::mouseClick(screen.JoinButton(), Qt::LeftButton);
        AWAIT(screen.Status()->text().contains(message) && !screen.Joining(), qPrintable("the message: " + message));
        QCOMPARE(screen.Address()->text(), QString("127.0.0.1"));
        QCOMPARE(screen.Port()->text(), port);
        QCOMPARE(screen.Code()->text(), code);
        QVERIFY(screen.JoinButton()->isEnabled());
        QVERIFY(screen.isVisible());
        QTest::mouseClick(screen.CancelButton(), Qt::LeftButton);
        QCOMPARE(screen.result(), int(QDialog::Rejected));
    }

    // Look for games lists the lobby's open games; choosing one fills in its code, and Join seats the
    // player at it. No host at the port says so, and the form stays.
    void lookingForGamesListsTheLobbysGames() {
        auto program = testing::MakeProgram();
        net::HostOptions options;
        options.address = "127.0.0.1";
        options.port = 0;
        options.dataFolder = TYCORRA_DATA_DIR;
        auto server = std::make_unique<net::GameServer>(options);
        QVERIFY(!server->Listen());
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        State prepared;
        QVERIFY(!net::PreparedGame(TYCORRA_DATA_DIR, prepared));
        net::PlayerClient opener(prepared, {});
        net::OpenGame wanted;
        wanted.title = "Evening table";
        wanted.networkSeats = 2;
        opener.AskLobby("127.0.0.1", server->Port(), wanted);
        AWAIT(!opener.Session().OpenedCode().empty(), "the game opened at the host");
        // Its opener takes the first seat, and the connection leaves the lobby for the game.
        opener.SayHello("Bob", opener.Session().OpenedCode());
        AWAIT(opener.Session().MySeat().has_value(), "Bob seated");

        JoinScreen screen(*program, {});
        screen.show();
        FillIn(screen, "127.0.0.1", QString::number(ClosedPort()), "", "Ann");
        QTest::mouseClick(screen.LookButton(), Qt::LeftButton);
        AWAIT(!screen.Looking() && screen.Status()->text().contains("Cannot reach the host"), "no host at the port");
        QCOMPARE(screen.Name()->text(), QString("Ann"));

        Retype(screen.Port(), QString::number(server->Port()));
        QTest::mouseClick(screen.LookButton(), Qt::LeftButton);
        AWAIT(!screen.Looking() && screen.Games()->count() == 1, "the open game listed");
        QVERIFY(screen.Games()->item(0)->text().contains("Evening table"));
        screen.Games()->setCurrentRow(0);
        QCOMPARE(screen.Code()->text(), QString::fromStdString(opener.Session().OpenedCode()));
        QTest::mouseClick(screen.JoinButton(), Qt::LeftButton);
        AWAIT(screen.result() == QDialog::Accepted, "Ann seated at the listed game");
        auto client = screen.TakeClient();
        QVERIFY(client->Session().MySeat() == Seat{2});
        // The host stops while Ann is seated and the game waits for her throw (a seat left empty would be
        // played on by the computer).
        server.reset();
        AWAIT(!client->Ended().isEmpty(), "the host gone");
    }

    // Cancel from the main menu's join: no game, the main menu stays.
    void cancelReturnsToTheMenu() {
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        WhenShown<JoinScreen>([](JoinScreen* screen) { QTest::keyClick(screen, Qt::Key_Escape); });
        QVERIFY(!JoinNetworkGameFromMenu(*program));
        QVERIFY(!program->Joined());
        QVERIFY(program->Menu()->isVisible());
        QVERIFY(!program->Board()->isVisible());
    }

    // The board shows the host's game; the throw pressed on it is played at the host; a site offer that
    // waits for this player is answered in its screen and bought at the host; at the next turn the
    // buildings screen builds on it and the companies screen sells it back, both at the host.
    void aJoinedPlayerPlaysTheHostsGame() {
        auto program = testing::MakeProgram();
        ThreadedHost host;
        QVERIFY2(!host.Error(), host.Error().value_or("").c_str());
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        QVERIFY(JoinAsAnn(*program, host));
        QVERIFY(program->Joined());
        QVERIFY(program->Board()->isVisible());
        QVERIFY(!program->Menu()->isVisible());
        QVERIFY(program->Joined()->MySeat() == kAnn);

        const State atHost = host.Game();
        const Play& copy = program->GamePlay();
        for (Seat seat : {kAnn, kComputer}) {
            QCOMPARE(copy.Player(seat).Cash, atHost.Player(seat).Cash);
            QCOMPARE(copy.Player(seat).Position, atHost.Player(seat).Position);
            QCOMPARE(copy.Player(seat).Name, atHost.Player(seat).Name);
        }
        QCOMPARE(copy.Player(kAnn).Name, std::string("Ann"));

        // Throws until a site is offered to Ann, every other screen of hers answered by its first button.
        bool offered = false;
        for (int throws = 0; throws < 40 && !offered; ++throws) {
            EventScreenDialog* screen = ThrowUntilAScreen(*program, host);
            QVERIFY(!QTest::currentTestFailed());
            while (screen && !offered) {
                offered = screen->objectName() == QString::fromStdString(screen_names::kSitePurchase);
                if (!offered) screen = AnswerWithTheFirstButton(*program, screen);
                QVERIFY(!QTest::currentTestFailed());
            }
        }
        QVERIFY2(offered, "a site offered to Ann");
        const CompanyId company = host.Game().game.LandedCompany;
        EventScreenDialog* offer = program->Joined()->Screen();
        PictureButton* yes = offer->Buttons().at(1);
        AWAIT(yes->isEnabled(), "the offer to wait for Ann");
        // While a screen waits, the board's buttons wait too, as at one computer.
        QVERIFY(!program->Board()->Button(static_cast<int>(tycorra::Button::Throw))->isEnabled());
        QTest::mouseClick(yes, Qt::LeftButton);
        // The company's new name, typed in the screen's box, goes to the host as it is typed and entered.
        AWAIT(!offer->Fields().empty() && offer->Fields().front()->isVisible() && offer->Fields().front()->isEnabled(),
              "the name box of the bought site");
        QLineEdit* box = offer->Fields().front();
        Retype(box, "Ann's Mill");
        PictureButton* ok = offer->Buttons().at(0);
        AWAIT(ok->isEnabled(), "OK under the typed name");
        QTest::mouseClick(ok, Qt::LeftButton);
        AWAIT(host.Game().Company(company).Owner == kAnn, "the site bought at the host");
        QCOMPARE(host.Game().Company(company).Name, std::string("Ann's Mill"));
        AWAIT(program->GamePlay().Company(company).Owner == kAnn, "the site Ann's on her board");
        AWAIT(!program->Joined()->Screen(), "the offer closed");
        // The host's log, line for line, on her board (the computer's turn may still be writing to it).
        AWAIT(static_cast<qsizetype>(program->GamePlay().log.Lines().size()) == host.Log().size(), "the host's log on Ann's board");
        const QStringList hostLog = host.Log();
        QVERIFY(!hostLog.isEmpty());
        QVERIFY(program->Board()->Log()->PlainText().contains(hostLog.back()));

        // At her next turn she sells the company back to the market from the companies screen: the host
        // confirms in a message box, and the site is free again.
        [&] { AWAIT(copy.Game().CurrentPlayer == kAnn && !Busy(copy.Game()) && !program->Joined()->Screen(), "Ann's next turn"); }();
        QVERIFY(program->Board()->Button(static_cast<int>(tycorra::Button::Throw))->isEnabled());
        // First a piece of infrastructure on its site, built at the host; the screen's running cost follows.
        QTest::mouseClick(program->Board()->Button(static_cast<int>(tycorra::Button::Buildings)), Qt::LeftButton);
        BuildingsScreen* buildings = program->Board()->Screens().Buildings();
        QVERIFY2(buildings && buildings->isVisible(), "the buildings screen open");
        QVERIFY(buildings->Company() == company);
        const Money booked = host.Game().Player(kAnn).BuildingsValue;
        QVERIFY(buildings->BuyButton(0)->isEnabled());
        QTest::mouseClick(buildings->BuyButton(0), Qt::LeftButton);
        AWAIT(host.Game().Player(kAnn).BuildingsValue > booked, "the infrastructure built at the host");
        const Money cost = host.Game().Player(kAnn).BuildingsValue - booked;
        AWAIT_COMPARE(buildings->Figures().at(2), QString::fromStdString(FormatDollars(cost)));
        buildings->close();

        QString told;
        WhenShown<MessageBox>([&told](MessageBox* box) {
            told = box->Text();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(program->Board()->Button(static_cast<int>(tycorra::Button::Companies)), Qt::LeftButton);
        CompaniesScreen* companies = program->Board()->Screens().Companies();
        QVERIFY2(companies && companies->isVisible(), "the companies screen open");
        companies->ShowMode(false);
        companies->ChooseFromBoard(company);
        QTest::mouseClick(companies->ActionButton(), Qt::LeftButton);
        AWAIT(host.Game().Company(company).Owner == kNoSeat, "the company sold at the host");
        AWAIT(!told.isEmpty(), "the host's confirmation of the sale");
        AWAIT(program->GamePlay().Company(company).Owner == kNoSeat, "the site free on Ann's board");
    }

    // The orders of the stock exchange, the bank and the bonds go to the host; the screens show the host's
    // game once it has them, and the host's refusal shows as the local one would.
    void businessOrdersAreBookedAtTheHost() {
        auto program = testing::MakeProgram();
        ThreadedHost host;
        QVERIFY2(!host.Error(), host.Error().value_or("").c_str());
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        QVERIFY(JoinAsAnn(*program, host));
        BoardWindow* board = program->Board();
        AWAIT(program->GamePlay().Game().CurrentPlayer == kAnn, "Ann's turn");
        QTest::mouseClick(board->Button(static_cast<int>(tycorra::Button::StockExchange)), Qt::LeftButton);
        StockExchangeScreen* exchange = board->Screens().StockExchange();
        QVERIFY2(exchange && exchange->isVisible(), "the stock exchange open");
        exchange->SelectCompany(CompanyId{3});
        QTest::keyClicks(exchange->QuantityBox(), "1500");
        QTest::mouseClick(exchange->OrderButton(), Qt::LeftButton);
        AWAIT(host.Game().holdings.Shares(kAnn, CompanyId{3}) == Quantity::Whole(1500), "the shares bought at the host");
        AWAIT_COMPARE(exchange->HoldingTexts()[0], QString("1,500"));

        // More than the cash buys: the host's refusal in a message box.
        QString told;
        WhenShown<MessageBox>([&told](MessageBox* box) {
            told = box->Text();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        QTest::keyClicks(exchange->QuantityBox(), "999999999");
        QTest::mouseClick(exchange->OrderButton(), Qt::LeftButton);
        AWAIT(!told.isEmpty(), "the host's refusal");
        QCOMPARE(host.Game().holdings.Shares(kAnn, CompanyId{3}), Quantity::Whole(1500));

        // The bank lends at the host.
        QTest::mouseClick(board->Button(static_cast<int>(tycorra::Button::Bank)), Qt::LeftButton);
        BankScreen* bank = board->Screens().Bank();
        QVERIFY2(bank && bank->isVisible(), "the bank open");
        const Money loans = host.Game().Player(kAnn).Loans;
        QTest::keyClicks(bank->AmountBox(), "100000");
        QTest::mouseClick(bank->ActionButton(), Qt::LeftButton);
        AWAIT(host.Game().Player(kAnn).Loans == loans + Money::FromWhole(100000), "the loan taken at the host");
        AWAIT(program->GamePlay().Player(kAnn).Loans == host.Game().Player(kAnn).Loans, "the loan on Ann's board");

        // Ten series of a bond loan bought at the host; the screen's choice is cleared by its answer.
        QTest::mouseClick(board->Button(static_cast<int>(tycorra::Button::Bonds)), Qt::LeftButton);
        BondsScreen* bonds = board->Screens().Bonds();
        QVERIFY2(bonds && bonds->isVisible(), "the bonds screen open");
        bonds->ChooseLoan(BondLoan{5});
        QTest::mouseClick(bonds->ChooseButton(10, true), Qt::LeftButton);
        QCOMPARE(bonds->ChosenCount(), 10);
        QTest::mouseClick(bonds->ActionButton(), Qt::LeftButton);
        AWAIT(host.Game().bonds.Owner(BondLoan{5}, 9) == kAnn, "the series bought at the host");
        QVERIFY(host.Game().bonds.Owner(BondLoan{5}, 10) == kNoSeat);
        AWAIT(program->GamePlay().Player(kAnn).BondSeries == Quantity::Whole(10), "the series on Ann's board");
        AWAIT_COMPARE(bonds->ChosenCount(), 0);

    }

    // A screen that waits for another seat is shown to watch: nothing in it can be pressed or typed, and
    // no press reaches the host.
    void aScreenForAnotherSeatCannotBePressed() {
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        net::ScreenMessage message;
        message.waitsFor = kComputer;
        message.view.name = screen_names::kSitePurchase;
        message.view.lines = {"The site costs $1,000.", ""};
        message.view.buttons = {{"OK", false, false, false}, {"Yes", true, true, false}, {"No", true, true, false}};
        message.view.keys = {{ScreenKey::Yes, {1}}, {ScreenKey::No, {2}}};
        std::vector<net::Request> sent;
        JoinedEventScreen watched(message, kAnn, [&sent](const net::Request& request) { sent.push_back(request); });
        EventScreenDialog dialog(*program, watched);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (PictureButton* button : dialog.Buttons()) QVERIFY(!button->isEnabled());
        QTest::mouseClick(dialog.Buttons().at(1), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Y);
        QVERIFY(sent.empty());

        // The same screen waiting for this seat takes one press, and stands still until the host answers.
        message.waitsFor = kAnn;
        watched.Follow(message);
        dialog.FollowSession();
        QVERIFY(dialog.Buttons().at(1)->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Y);
        QTest::keyClick(&dialog, Qt::Key_N);
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(std::get<net::ScreenPress>(sent.front()).button, 1);
        QVERIFY(!dialog.Buttons().at(2)->isEnabled());
        // Refused, the screen may be answered again.
        watched.AnswerRefused();
        dialog.FollowSession();
        QVERIFY(dialog.Buttons().at(2)->isEnabled());
    }

    // The join screen with a fault, a joined player's board and an event screen at the host's table, at
    // both layouts.
    void screensOfAJoinedGame_data() { testing::AddBothLayouts(); }
    void screensOfAJoinedGame() {
        QFETCH(bool, large);
        const QString layout = testing::LayoutName(large);
        auto program = testing::MakeProgram(large);
        ThreadedHost host(11);
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        {
            JoinScreen screen(*program, {}, program->Menu());
            PlaceScreen(*program, screen, ScreenRole::SetUp);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            FillIn(screen, "127.0.0.1", QString::number(ClosedPort()), host.Code(), "Ann");
            QTest::mouseClick(screen.JoinButton(), Qt::LeftButton);
            AWAIT(!screen.Joining(), "the fault");
            testing::SaveScreenshot(screen, "join_screen_" + layout);
            SaveWholeScreen("join_screen_whole_" + layout);
        }
        QVERIFY(JoinAsAnn(*program, host));
        QVERIFY(QTest::qWaitForWindowExposed(program->Board()));
        EventScreenDialog* screen = nullptr;
        for (int throws = 0; throws < 10 && !screen; ++throws) {
            screen = ThrowUntilAScreen(*program, host);
        }
        QVERIFY2(screen, "an event screen for Ann");
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        AWAIT(std::any_of(screen->Buttons().begin(), screen->Buttons().end(), [](PictureButton* b) { return b->isEnabled(); }),
              "the screen to wait for Ann");
        testing::SaveScreenshot(*screen, "joined_event_screen_" + layout);
        SaveWholeScreen("joined_event_screen_whole_" + layout);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(screen->frameGeometry()));
        // The host stops at rest, with no screen waiting for Ann: her board after the throw.
        while (screen) screen = AnswerWithTheFirstButton(*program, screen);
        const Play& copy = program->GamePlay();
        AWAIT(copy.Game().CurrentPlayer == kAnn && !Busy(copy.Game()), "Ann's next turn");
        testing::SaveSettledScreenshot(*program->Board(), "joined_board_" + layout);
        SaveWholeScreen("joined_board_whole_" + layout);
    }

    // Leaving from the board asks first; then the main menu returns with the seat's code to come back.
    void leavingTheTableTellsTheSeatsCode() {
        auto program = testing::MakeProgram();
        ThreadedHost host;
        QVERIFY2(!host.Error(), host.Error().value_or("").c_str());
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        QVERIFY(JoinAsAnn(*program, host));
        const QString code = QString::fromStdString(program->Joined()->Client().Session().RejoinCode());
        QVERIFY(!code.isEmpty());
        QStringList told;
        auto answer = [&told](bool yes) {
            WhenShown<MessageBox>([&told, yes](MessageBox* box) {
                told << box->Text();
                QTest::mouseClick(yes ? box->YesButton() : box->NoButton(), Qt::LeftButton);
            });
        };
        // No: the game goes on.
        answer(false);
        program->Board()->close();
        QCOMPARE(told.size(), 1);
        QVERIFY(program->Joined());
        answer(true);
        program->Board()->close();
        WhenShown<MessageBox>([&told](MessageBox* box) {
            told << box->Text();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        AWAIT(told.size() == 3, "the message of the game's end");
        QVERIFY2(told[2].contains("You left the table") && told[2].contains(code), qPrintable(told[2]));
        QVERIFY(!program->Joined());
        QVERIFY(program->Menu()->isVisible());
    }

    // The host gone: the board closes, the main menu returns, and the player is told why.
    void theHostGoneEndsTheGame() {
        auto host = std::make_unique<ThreadedHost>();
        QVERIFY2(!host->Error(), host->Error().value_or("").c_str());
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        QVERIFY(JoinAsAnn(*program, *host));
        QString told;
        WhenShown<MessageBox>([&told](MessageBox* box) {
            told = box->Text();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        host->Stop();
        AWAIT(!told.isEmpty(), "the message of the game's end");
        QVERIFY2(told.contains("closed the connection"), qPrintable(told));
        QVERIFY(!program->Joined());
        QVERIFY(program->Menu()->isVisible());
        QVERIFY(!program->Board()->isVisible());
    }
};

QTEST_MAIN(JoinNetworkGameTest)
#include "join_network_game_test.moc"

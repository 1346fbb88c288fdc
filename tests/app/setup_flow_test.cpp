// New games set up through the real screens, by clicks and keys: the state at the start of play, the
// hall-of-fame game, leaving with Escape, and every refusal of the two screens.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/board_window.h"
#include "app/core/game_type_screen.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "app/network/join_screen.h"
#include "app/network/network_game_screen.h"
#include "app/core/winner_dialog.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/events/event_screen.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::WhenShown;

namespace {

// Replaces a field's text by typing, as a player would.
void Retype(QLineEdit* field, const QString& text) {
    // Text is replaced through key events, not setText, so the field's edit handling runs on it.
    // For example, typing 25000000 into a capital field leaves "25,000,000". The backspace removes
    // the whole selection at once.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Answers the next message box with OK and keeps its text.
void ExpectMessage(QString* text) {
    // The handler runs once the next MessageBox is shown. The caller's string must still exist at
    // that moment, because the text is written through the pointer before OK is clicked.
    WhenShown<MessageBox>([text](MessageBox* box) {
        *text = box->Text();
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
}

}  // namespace

// Qt Test class that drives the players screen, the game type screen and the menu through clicks
// and keys, then checks the records left in Play.
class SetupFlowTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function, so each one starts at a hundredth of the real delays.
    void init() { SetTimeScale(0.01); }

    // Without company data the companies would have no names and no prices: the program says so at the
    // start and again when a new game is asked for, and no game starts.
    void noNewGameWithoutCompanyData() {
        auto program = testing::MakeProgram();
        // The data folder is pointed at a path that does not exist before Start, so loading the
        // company data fails.
        program->GamePlay().dataFolder = "/nonexistent-tycorra-data";
        QStringList told;
        QTimer answer;
        answer.setInterval(5);
        // The connection has no context object. Because told is declared before answer, the timer
        // is destroyed first, and the lambda never writes to a list that is already gone.
        connect(&answer, &QTimer::timeout, [&told] {
            // FindShown is used rather than activeModalWidget, so boxes are answered even when
            // they are not the active modal window.
            QWidget* shown = testing::FindShown([](QWidget* w) { return qobject_cast<MessageBox*>(w) != nullptr; });
            if (auto* box = qobject_cast<MessageBox*>(shown)) {
                told << box->Text();
                QTest::mouseClick(box->OkButton(), Qt::LeftButton);
            }
        });
        answer.start();
        program->Start();
        AWAIT(told.join("\n").contains("company.txt"), "the message naming company.txt");
        // The refusal of a new game comes after the start's messages, so it is the last text
        // recorded.
        QVERIFY(!program->NewGameFromMenu());
        QVERIFY2(told.last().contains("A new game cannot start without the company data."), qPrintable(told.last()));
        QVERIFY(!program->Board()->isVisible());
    }

    void newGameByClicksAndKeysReachesPlay() {
        auto program = testing::MakeProgram();
        program->Start();
        Play& play = program->GamePlay();
        bool playersSeen = false, typeSeen = false;

        // Each handler sets the next one up before its own OK is clicked, because that click opens
        // the next screen and the handler must already be waiting for it.
        WhenShown<PlayersScreen>([&](PlayersScreen* s) {
            playersSeen = true;
            // Seat 1: a human typed in with surrounding spaces, capital typed and reformatted.
            QTest::keyClicks(s->Name(Seat{1}), "  Alice  ");
            // Return in the name field moves the focus to the same seat's capital field, as
            // checked on the next line, instead of accepting the screen.
            QTest::keyClick(s->Name(Seat{1}), Qt::Key_Return);
            QCOMPARE(s->focusWidget(), s->Capital(Seat{1}));
            Retype(s->Capital(Seat{1}), "25000000");
            QCOMPARE(s->Capital(Seat{1})->text(), QString("25,000,000"));
            QTest::mouseClick(s->TokenPicture(Seat{1}, 4), Qt::LeftButton);
            // Seats 2 and 3 leave; seat 4 becomes a computer player with a name, capital and token of its own.
            QTest::mouseClick(s->Participate(Seat{2}), Qt::LeftButton);
            QTest::mouseClick(s->Participate(Seat{3}), Qt::LeftButton);
            // Making seat 4 a computer also ticks its participation and fills its name, a capital
            // of 20,000,000 and token 1, all checked below.
            QTest::mouseClick(s->Computer(Seat{4}), Qt::LeftButton);
            QVERIFY(s->Participate(Seat{4})->isChecked());
            QVERIFY(!s->Name(Seat{4})->text().isEmpty());
            QCOMPARE(s->Capital(Seat{4})->text(), QString("20,000,000"));
            QVERIFY(s->TokenPicture(Seat{4}, 1)->isChecked());
            WhenShown<GameTypeScreen>([&](GameTypeScreen* t) {
                typeSeen = true;
                QCOMPARE(t->Selected(), GameType::FirstToTycorra);
                QTest::mouseClick(t->Choice(GameType::FirstToAmount), Qt::LeftButton);
                QCOMPARE(t->focusWidget(), t->Amount());
                Retype(t->Amount(), "500000000");
                QCOMPARE(t->Amount()->text(), QString("500,000,000"));
                // Return in the amount field accepts the screen, with the reformatted amount of
                // 500,000,000.
                QTest::keyClick(t->Amount(), Qt::Key_Return);
            });
            QTest::mouseClick(s->Ok(), Qt::LeftButton);
        });
        QTest::mouseClick(program->Menu()->Button(MenuButton::NewGame), Qt::LeftButton);
        QVERIFY(playersSeen);
        QVERIFY(typeSeen);

        const GameRecord& g = play.Game();
        QCOMPARE(g.GameType, GameType::FirstToAmount);
        QCOMPARE(g.TargetAmount, Money::FromWhole(500'000'000));
        QCOMPARE(g.ClockMinutes, 0);
        QCOMPARE(g.GameMinutes, 0);
        QCOMPARE(g.ClockSeconds, 0);
        QCOMPARE(g.HallOfFameGame, 0);
        QCOMPARE(g.CurrentPlayer, Seat{1});
        QCOMPARE(g.PlayerCount, 4);
        QCOMPARE(g.StartPlayerCount, 4);
        // Seats 2 and 3 left, so PlayerCount and StartPlayerCount are 4 while ActivePlayerCount is
        // 2.
        QCOMPARE(g.ActivePlayerCount, 2);
        QVERIFY(g.VersusComputer);
        QCOMPARE(g.FilePath, std::string(kUntitled));
        QCOMPARE(g.Mayor, kNoSeat);
        // Index 0 is a placeholder so the arrays can be indexed by seat numbers 1 to 4.
        const std::array<PlayerStatus, 5> status = {PlayerStatus::None, PlayerStatus::Human, PlayerStatus::Out, PlayerStatus::Out, PlayerStatus::Computer};
        const std::array<int, 5> colour = {0, 16711680, 65535, 255, 16777215};
        for (int seat = 1; seat <= 4; ++seat) {
            const PlayerRecord& p = play.Player(ToSeat(seat));
            QCOMPARE(p.Status, status[seat]);
            QCOMPARE(p.StatusAtStart, status[seat]);
            QCOMPARE(p.Colour, colour[seat]);
            QCOMPARE(p.CreditRatio, 5);
            const auto& history = play.state.history.Fortune(ToSeat(seat));
            // The first fortune in the history is zero Money for a seat that left, and the
            // starting fortune for every other seat.
            QCOMPARE(history.at(0), status[seat] == PlayerStatus::Out ? Money() : p.Fortune);
        }
        const PlayerRecord& alice = play.Player(Seat{1});
        QCOMPARE(alice.Name, std::string("Alice"));
        QCOMPARE(alice.Token, 4);
        QCOMPARE(alice.Cash, Money::FromWhole(25'000'000));
        QCOMPARE(alice.Fortune, alice.Cash);
        QCOMPARE(alice.Salary, Money::FromWhole(2'000'000));
        QCOMPARE(alice.Position, kFirstSquare);
        const PlayerRecord& computer = play.Player(Seat{4});
        QCOMPARE(computer.Token, 1);
        QCOMPARE(computer.Cash, Money::FromWhole(20'000'000));
        QCOMPARE(computer.Fortune, computer.Cash);
        QCOMPARE(computer.Position, kFirstSquare);

        // Play has started on the board, whose titles name the game.
        BoardWindow* board = program->Board();
        QVERIFY(board->isVisible());
        QVERIFY(!program->Menu()->isVisible());
        QCOMPARE(board->windowTitle(), QString("Tycorra II - First to $500,000,000"));
        QCOMPARE(board->Scene().GameName(), QString("First to $500,000,000"));
        QCOMPARE(play.log.Lines().back().text, std::string("Welcome to the Tycorra game!"));
        QVERIFY(board->Button(0)->isEnabled());

        // A throw by the human hands the turn to the computer player, who throws by itself. The human
        // answers whatever the squares ask with the first button.
        QTimer answer;
        // The timer clicks the first visible, enabled button of an event screen, or OK of a
        // message box, every 20 ms until the test ends.
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* screen = qobject_cast<EventScreenDialog*>(QApplication::activeModalWidget()))
                for (auto* b : screen->Buttons())
                    if (b->isVisible() && b->isEnabled()) return b->click();
            if (auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget()))
                if (box->OkButton()->isVisible()) box->OkButton()->click();
        });
        answer.start(20);
        QTest::mouseClick(board->Button(0), Qt::LeftButton);
        // Alice's history has grown by the time the click returns. The computer's throw comes
        // later and is awaited.
        QCOMPARE(alice.HistoryLength, 1);
        AWAIT_COMPARE(play.Player(Seat{4}).HistoryLength, 1);
        // After the computer's throw the turn is back with seat 1.
        AWAIT_COMPARE(static_cast<int>(play.Game().CurrentPlayer), 1);
    }

    // A win on the first throw: the winner screen, the hall-of-fame entry, and the main menu again.
    void aWonGameEndsInTheMainMenu() {
        auto program = testing::MakeProgram();
        // The list is cleared first, so Alice's entry is certain to take first place.
        program->Settings().remove("Hall of Fame");
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        Play& play = program->GamePlay();
        ScriptedRandom names{0.9f};
        PlayersForm form = DefaultPlayersForm(names);
        form.rows[1].name = "Alice";
        // A capital of 200,000,000 is already above the 100,000,000 target, so the first throw
        // ends the game. The capital passes ValidatePlayers only because seat 2 is made human,
        // since no computer player takes part.
        form.rows[1].capital = "200000000";
        SetComputer(form, Seat{2}, false);
        form.rows[2].name = "Bob";
        SetParticipate(form, Seat{3}, false);
        QVERIFY(!ValidatePlayers(form));
        ApplyPlayers(play, form);
        ApplyGameType(play, GameTypeForm{GameType::FirstToAmount, "100000000", "60"});
        program->StartBoard();

        QString headline, entry;
        bool listShown = false;
        QTimer answer;
        // The winner dialog is matched first and answered with its last button, which ends the
        // game. entry keeps the text of the latest message box only.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* winner = qobject_cast<WinnerDialog*>(modal)) {
                headline = winner->findChild<QLabel*>("caption")->text();
                winner->Buttons().back()->click();  // end the game
                return;
            }
            if (auto* screen = qobject_cast<EventScreenDialog*>(modal)) {
                for (auto* b : screen->Buttons())
                    if (b->isVisible() && b->isEnabled()) return b->click();
            }
            if (auto* box = qobject_cast<MessageBox*>(modal)) {
                entry = box->Text();
                box->OkButton()->click();
            }
            if (auto* list = qobject_cast<HallOfFameScreen*>(modal)) {
                listShown = true;
                QTest::keyClick(list, Qt::Key_Escape);
            }
        });
        answer.start(20);
        QTest::mouseClick(program->Board()->Button(0), Qt::LeftButton);
        QCOMPARE(headline, QString("Alice has won!"));
        QVERIFY2(entry.contains("Alice has taken first place in the Hall of Fame!"), qPrintable(entry));
        QVERIFY(listShown);
        AWAIT(program->Menu()->isVisible(), "the main menu back");
        QVERIFY(!program->Board()->isVisible());
        // GameType back at None shows that the game was reset after the winner screen.
        QCOMPARE(play.Game().GameType, GameType::None);  // the game was reset for the next one
    }

    void hallOfFameGameSkipsTheGameTypeScreen() {
        auto program = testing::MakeProgram();
        program->Start();
        bool typeSeen = false;
        // The watcher is kept in a QPointer because it should never fire. It is deleted after the
        // test so it cannot catch a game type screen opened later. If it is already gone, the
        // pointer is null and the delete does nothing.
        QPointer<QTimer> typeWatcher = WhenShown<GameTypeScreen>([&](GameTypeScreen* t) {
            typeSeen = true;
            t->reject();
        });
        WhenShown<PlayersScreen>([&](PlayersScreen* s) {
            // The hall-of-fame button locks seat 1's participation and capital, keeps seat 2 open,
            // closes seat 3 and sets a capital of 30,000,000. That gives the two-player game
            // checked below.
            QTest::mouseClick(s->HallOfFame(), Qt::LeftButton);
            QVERIFY(!s->Participate(Seat{1})->isEnabled());
            QVERIFY(!s->Capital(Seat{1})->isEnabled());
            QVERIFY(s->Name(Seat{2})->isEnabled());
            QVERIFY(!s->Name(Seat{3})->isEnabled());
            QCOMPARE(s->Capital(Seat{2})->text(), QString("30,000,000"));
            QTest::keyClicks(s->Name(Seat{1}), "Bob");
            QTest::keyClick(s->Name(Seat{1}), Qt::Key_Return);
            QTest::mouseClick(s->Ok(), Qt::LeftButton);
        });
        QTest::mouseClick(program->Menu()->Button(MenuButton::NewGame), Qt::LeftButton);
        // The players screen leads straight into play with the settings checked below: 60 minutes,
        // RichestAfterTime and HallOfFameGame 2.
        QVERIFY(!typeSeen);
        delete typeWatcher.data();
        const GameRecord& g = program->GamePlay().Game();
        QCOMPARE(g.HallOfFameGame, 2);
        QCOMPARE(g.GameType, GameType::RichestAfterTime);
        QCOMPARE(g.ClockMinutes, 60);
        QCOMPARE(g.GameMinutes, 60);
        QCOMPARE(g.PlayerCount, 2);
        QCOMPARE(program->GamePlay().Player(Seat{1}).Cash, Money::FromWhole(30'000'000));
        QCOMPARE(program->Board()->windowTitle(), QString("Tycorra II - Richest after time"));
    }

    void escapeLeavesEitherScreenForTheMenu() {
        auto program = testing::MakeProgram();
        program->Start();
        // The first round leaves from the players screen, and the second leaves from the game type
        // screen after OK. Both return false to the menu.
        WhenShown<PlayersScreen>([](PlayersScreen* s) { QTest::keyClick(s->Name(Seat{1}), Qt::Key_Escape); });
        QVERIFY(!program->NewGameFromMenu());

        WhenShown<PlayersScreen>([](PlayersScreen* s) {
            QTest::keyClicks(s->Name(Seat{1}), "Eve");
            WhenShown<GameTypeScreen>([](GameTypeScreen* t) { QTest::keyClick(t, Qt::Key_Escape); });
            QTest::mouseClick(s->Ok(), Qt::LeftButton);
        });
        QVERIFY(!program->NewGameFromMenu());
        QVERIFY(program->Menu()->isVisible());
        QVERIFY(!program->Board()->isVisible());
    }

    // The main menu's "Network game": hosting goes on with the new game's screens, joining with the join
    // screen, and Escape anywhere comes back to the menu.
    void networkGameChoosesHostingOrJoining_data() {
        // The choice is stored as an int and cast back to NetworkChoice wherever it is used.
        QTest::addColumn<int>("choice");
        QTest::newRow("cancelled") << static_cast<int>(NetworkChoice::Cancel);
        QTest::newRow("hosting") << static_cast<int>(NetworkChoice::Host);
        QTest::newRow("joining") << static_cast<int>(NetworkChoice::Join);
    }
    void networkGameChoosesHostingOrJoining() {
        QFETCH(int, choice);
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        bool playersSeen = false, joinSeen = false;
        // choice is captured by value, so the handler does not depend on the test function's
        // local.
        WhenShown<NetworkGameScreen>([choice](NetworkGameScreen* screen) {
            QVERIFY(screen->HostButton()->isVisible() && screen->JoinButton()->isVisible());
            switch (static_cast<NetworkChoice>(choice)) {
                case NetworkChoice::Host: QTest::mouseClick(screen->HostButton(), Qt::LeftButton); break;
                case NetworkChoice::Join: QTest::mouseClick(screen->JoinButton(), Qt::LeftButton); break;
                case NetworkChoice::Cancel: QTest::keyClick(screen, Qt::Key_Escape); break;
            }
        });
        // Only one of these watchers fires for a given row. Both are deleted afterwards, so
        // neither can answer a screen opened later.
        QPointer<QTimer> playersWatch = WhenShown<PlayersScreen>([&](PlayersScreen* s) {
            playersSeen = true;
            QTest::keyClick(s->Name(Seat{1}), Qt::Key_Escape);
        });
        QPointer<QTimer> joinWatch = WhenShown<JoinScreen>([&](JoinScreen* j) {
            joinSeen = true;
            QTest::mouseClick(j->CancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(program->Menu()->Button(MenuButton::NetworkGame), Qt::LeftButton);
        // The players screen is seen only when hosting, and the join screen only when joining.
        // Cancelling reaches neither.
        QCOMPARE(playersSeen, static_cast<NetworkChoice>(choice) == NetworkChoice::Host);
        QCOMPARE(joinSeen, static_cast<NetworkChoice>(choice) == NetworkChoice::Join);
        delete playersWatch.data();
        delete joinWatch.data();
        QVERIFY(program->Menu()->isVisible());
        QVERIFY(!program->Board()->isVisible());
    }

    // Each refusal of the players screen, with the field that gets the focus.
    void playersScreenRefusals_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A setup number chooses what is done before OK, from 0 (name left empty) to 4 (token
        // taken away). focus is the object name of the field that should get the focus, and an
        // empty focus is not checked.
        QTest::newRow("no name") << 0 << "Please enter name of player.\n" << "name1";
        QTest::newRow("capital zero") << 1 << "Please enter starting capital for player.\n" << "capital1";
        QTest::newRow("one player") << 2 << "At least 2 players must participate in the game.\n" << "";
        QTest::newRow("capital above limit with a computer")
            << 3 << "When playing against one or more computer players, the starting capital must not exceed $100,000,000."
            << "capital1";
        QTest::newRow("no token") << 4 << "Please choose token for Alice." << "";
    }

    void playersScreenRefusals() {
        QFETCH(int, setup);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto program = testing::MakeProgram();
        PlayersScreen s(*program);
        s.show();
        // Every setup except 0 gets a name, so the refusal it checks is the first one that
        // applies.
        if (setup != 0) QTest::keyClicks(s.Name(Seat{1}), "Alice");
        if (setup == 1) Retype(s.Capital(Seat{1}), "0");
        if (setup == 2) {
            QTest::mouseClick(s.Participate(Seat{2}), Qt::LeftButton);
            QTest::mouseClick(s.Participate(Seat{3}), Qt::LeftButton);
        }
        // 100000001 is one above the 100,000,000 that capitalAtTheLimitIsAccepted shows is
        // accepted.
        if (setup == 3) Retype(s.Capital(Seat{1}), "100000001");
        if (setup == 4) {
            // Leaving and joining again takes the token away.
            QTest::mouseClick(s.Participate(Seat{1}), Qt::LeftButton);
            QTest::mouseClick(s.Participate(Seat{1}), Qt::LeftButton);
            QTest::keyClicks(s.Name(Seat{1}), "Alice");
            Retype(s.Capital(Seat{1}), "20000000");
        }
        QString shown;
        ExpectMessage(&shown);
        QTest::mouseClick(s.Ok(), Qt::LeftButton);
        QCOMPARE(shown, message);
        QVERIFY(s.isVisible());
        // A result of 0 means the screen was neither accepted nor closed by the refusal.
        QCOMPARE(s.result(), 0);
        if (!focus.isEmpty()) QCOMPARE(s.focusWidget()->objectName(), focus);
    }

    void capitalAtTheLimitIsAccepted() {
        auto program = testing::MakeProgram();
        PlayersScreen s(*program);
        s.show();
        QTest::keyClicks(s.Name(Seat{1}), "Alice");
        Retype(s.Capital(Seat{1}), "100000000");
        QTest::mouseClick(s.Ok(), Qt::LeftButton);
        QCOMPARE(s.result(), static_cast<int>(QDialog::Accepted));
        QCOMPARE(program->GamePlay().Player(Seat{1}).Cash, Money::FromWhole(100'000'000));
    }

    void namesKeepToOneLine() {
        auto program = testing::MakeProgram();
        PlayersScreen s(*program);
        s.show();
        s.Name(Seat{1})->setFocus();
        // A tab and a control character are inserted along with the letters. The textEdited signal
        // is emitted by hand so the screen's handling of edits runs on the inserted text, which
        // leaves "AnnLee".
        s.Name(Seat{1})->insert(QString("Ann\tLee\x01"));
        emit s.Name(Seat{1})->textEdited(s.Name(Seat{1})->text());
        QCOMPARE(s.Name(Seat{1})->text(), QString("AnnLee"));
        QTest::mouseClick(s.Ok(), Qt::LeftButton);
        QCOMPARE(program->GamePlay().Player(Seat{1}).Name, std::string("AnnLee"));
    }

    void gameTypeRefusals_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString amount = "Amount for game type 'First to reach an amount' must at least be $100,000,000.";
        const QString minutes = "The time for game type 'Richest after time' must be between 10 and 600 minutes.";
        // The bounds are checked from both sides: 99,999,999 is refused and 100,000,000 accepted.
        // For minutes, 9 and 601 are refused while 10 and 600 are accepted.
        QTest::newRow("amount 99,999,999") << 2 << "99999999" << amount;
        QTest::newRow("amount 100,000,000") << 2 << "100000000" << "";
        QTest::newRow("minutes 9") << 3 << "9" << minutes;
        QTest::newRow("minutes 10") << 3 << "10" << "";
        QTest::newRow("minutes 600") << 3 << "600" << "";
        QTest::newRow("minutes 601") << 3 << "601" << minutes;
    }

    void gameTypeRefusals() {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto program = testing::MakeProgram();
        GameTypeScreen t(*program);
        t.show();
        // Tab walks the choices round to the one wanted.
        for (int i = 1; i < type; ++i) QTest::keyClick(&t, Qt::Key_Tab);
        QCOMPARE(t.Selected(), GameTypeOf(type));
        QLineEdit* field = type == 2 ? t.Amount() : t.Minutes();
        QCOMPARE(t.focusWidget(), field);
        Retype(field, typed);
        QString shown;
        // A handler is set up only when a refusal is expected. Otherwise shown stays empty and
        // compares equal to the empty message.
        if (!message.isEmpty()) ExpectMessage(&shown);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(shown, message);
        const GameRecord& g = program->GamePlay().Game();
        if (message.isEmpty()) {
            QCOMPARE(t.result(), static_cast<int>(QDialog::Accepted));
            QCOMPARE(g.GameType, GameTypeOf(type));
            if (type == 2) QCOMPARE(g.TargetAmount, Money::FromWhole(typed.toLongLong()));
            if (type == 3) QCOMPARE(static_cast<int>(g.ClockMinutes), typed.toInt());
        } else {
            // After a refusal the screen stays open with the focus back in the field that was
            // refused.
            QVERIFY(t.isVisible());
            QCOMPARE(t.focusWidget(), field);
        }
    }

    void tabWalksTheChoicesRound() {
        auto program = testing::MakeProgram();
        GameTypeScreen t(*program);
        t.show();
        // The fourth Tab wraps round to choice 1.
        for (int expected : {2, 3, 4, 1}) {
            QTest::keyClick(&t, Qt::Key_Tab);
            QCOMPARE(t.Selected(), GameTypeOf(expected));
        }
    }
};

QTEST_MAIN(SetupFlowTest)
#include "setup_flow_test.moc"

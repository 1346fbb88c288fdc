// A game from the main menu to its end and back, on the real windows: File > New after a long game, the
// replacements that are cancelled or fail, the winner screen and its buttons with the hall of fame, the
// fortune report of a game left to computer players, numbers under a decimal-comma locale, and help. Pictures of the end screens at both layouts.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>
#include <clocale>

#include "app_test_support.h"
#include "app/board/board_controller.h"
#include "app/board/business_screens.h"
#include "app/board/stock_ticker.h"
#include "end_of_game.h"
#include "app/board/board_window.h"
#include "app/board/chart_panel.h"
#include "app/board/fortune_report_screen.h"
#include "app/board/menu_overlay.h"
#include "game/board/turn.h"
#include "game/board/turn_phase.h"
#include "game/core/game_file.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/help_window.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "app/core/game_type_screen.h"
#include "app/core/winner_dialog.h"
#include "game/core/setup.h"
#include "game/core/silent_table.h"
#include "app/events/event_screen.h"
#include "game/finance/fortune.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/settings.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::EndOfGamePlayer;
using testing::WhenShown;

namespace {

// Seats 1..count on the board, seat 1 a human named Victoria unless all are computer players.
void StartGame(Program& program, int count, bool humanFirst, int gameType = 1, const char* minutes = "60") {
    AWAIT(program.Board(), "the game loaded after the menu");
    Play& play = program.GamePlay();
    play.options.DiceAnimation = false;
    play.options.TokenAnimation = 0;
    PlayersForm form = DefaultPlayersForm(play.rnd);
    for (Seat seat : AllSeats()) {
        SetParticipate(form, seat, Number(seat) <= count);
        if (Number(seat) > count) continue;
        SetComputer(form, seat, !(humanFirst && seat == kFirstSeat));
        PlayerRow& row = form.rows[static_cast<std::size_t>(seat)];
        row.name = seat == kFirstSeat && humanFirst ? "Victoria" : "Computer " + std::to_string(Number(seat));
        row.capital = "30000000";
        ChooseToken(form, seat, Number(seat));
    }
    QVERIFY(!ValidatePlayers(form));
    ApplyPlayers(play, form);
    GameTypeForm type;
    type.type = GameTypeOf(gameType);
    type.minutes = minutes;
    ApplyGameType(play, type);
    program.StartBoard();
    QVERIFY2(QTest::qWaitForWindowExposed(program.Board()), "the board on the screen");
}

int Throws(const Play& play) {
    int total = 0;
    for (Seat seat : AllSeats()) total += play.Player(seat).HistoryLength;
    return total;
}

void ClickFileMenu(BoardWindow* board, int item) {
    QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(0).center());
    QTest::mouseClick(board->Menus(), Qt::LeftButton, {}, board->Menus()->ItemRect(0, item).center());
}

// Answers the save question of File > New and File > Open with No.
void AnswerNoToSaving() {
    WhenShown<EventScreenDialog>([](EventScreenDialog* q) {
        QCOMPARE(q->objectName(), QString(screen_names::kExitQuestion));
        q->Buttons()[1]->click();
    });
}

QStringList SavedLines(Play& play, const QString& path) {
    if (auto error = SaveGameFile(play, path.toStdString())) qWarning() << error->c_str();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split("\r\n");
}

}  // namespace

class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::ResetTimeAndHallsOfFame(); }

    // After a long game, File > New shows the main menu and starts a game equal to a freshly prepared one.
    void newGameAfterALongGameIsFresh() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program, 3, false);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        QTRY_VERIFY2_WITH_TIMEOUT(Throws(play) >= 100 || !board->isVisible(), "a hundred throws or the end of the game", 60000);
        QVERIFY2(board->isVisible(), "the long game ended early");
        // The menus open at a human's turn: the first seat still playing is taken over by a human.
        board->Controller().StopTimers();
        int seat = 1;
        while (!play.IsActive(ToSeat(seat))) ++seat;
        play.Player(ToSeat(seat)).Status = PlayerStatus::Human;
        HandOver(play, ToSeat(seat));
        QVERIFY(play.Game().Phase == TurnPhase::HumanToMove);
        std::int16_t owned = 0;
        for (CompanyId c : AllCompanies()) owned += play.Company(c).Owner != kNoSeat;
        QVERIFY(owned > 0);

        auto& rules = dynamic_cast<SeededRandom&>(play.rnd);
        rules.Reseed(777);
        bool menuShownWithScreens = false;
        AnswerNoToSaving();
        WhenShown<PlayersScreen>([&](PlayersScreen* s) {
            menuShownWithScreens = program->Menu()->isVisible() && !board->isVisible();
            QTest::keyClicks(s->Name(Seat{1}), "Alice");
            WhenShown<GameTypeScreen>([](GameTypeScreen* t) { t->Ok()->click(); });
            s->Ok()->click();
        });
        ClickFileMenu(board, 0);
        QVERIFY(menuShownWithScreens);
        AWAIT(board->isVisible(), "the board with the new game");
        QVERIFY(!program->Menu()->isVisible());

        // The same game set up on a fresh state with the same draws.
        SilentTable silent;
        SeededRandom seeded(777), looks(1);
        Play fresh(silent, seeded, looks);
        fresh.dataFolder = TYCORRA_DATA_DIR;
        QVERIFY(!PrepareGame(fresh));
        PlayersForm form = DefaultPlayersForm(fresh.rnd);
        form.rows[1].name = "Alice";
        QVERIFY(!ValidatePlayers(form));
        ApplyPlayers(fresh, form);
        ApplyGameType(fresh, GameTypeForm{});
        StartPlay(fresh);

        QTemporaryDir folder;
        const QStringList now = SavedLines(play, folder.filePath("now.sav"));
        const QStringList expected = SavedLines(fresh, folder.filePath("fresh.sav"));
        QCOMPARE(now.size(), expected.size());
        QStringList differences;
        for (qsizetype i = 0; i < now.size() && differences.size() < 5; ++i)
            if (now[i] != expected[i]) differences << QString("line %1: %2 against %3").arg(i + 1).arg(now[i], expected[i]);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
    }

    // Escape on the players screen, a cancelled open and a file that cannot be read: the game in progress
    // goes on, its clock and a computer player's turn included.
    // A game played for the Internet hall of fame, which the player ended with Yes, does not come back:
    // the main menu stays.
    void cancelledReplacementKeepsTheGameRunning_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("hallOfFame");
        QTest::newRow("escape on the players screen") << "escape" << false;
        QTest::newRow("cancelled open") << "cancel" << false;
        QTest::newRow("unreadable file") << "unreadable" << false;
        QTest::newRow("hall-of-fame game ended, escape on the players screen") << "escape" << true;
        QTest::newRow("hall-of-fame game ended, cancelled open") << "cancel" << true;
    }

    void cancelledReplacementKeepsTheGameRunning() {
        QFETCH(QString, how);
        QFETCH(bool, hallOfFame);
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program, 2, true, 3);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        if (hallOfFame) {
            play.Game().HallOfFameGame = 2;
            play.Game().VersusComputer = true;
            QVERIFY(IsHallOfFameGame(play.state));
        }
        QVERIFY(board->Controller().ClockRunning());
        const int seconds = play.Game().ClockMinutes * 60 + play.Game().ClockSeconds;
        const std::int32_t computerTurns = play.Player(Seat{2}).HistoryLength;
        QTemporaryDir folder;
        const QString damaged = folder.filePath("damaged.sav");
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("this is not a saved game\r\n");
        }
        QString error;
        if (hallOfFame)
            WhenShown<EventScreenDialog>([](EventScreenDialog* q) { q->Buttons()[0]->click(); });  // Yes, end it
        else
            AnswerNoToSaving();
        if (how == "escape") {
            WhenShown<PlayersScreen>([](PlayersScreen* s) { QTest::keyClick(s->Name(Seat{1}), Qt::Key_Escape); });
        } else {
            WhenShown<QFileDialog>([&](QFileDialog* dialog) {
                if (how == "cancel") {
                    dialog->reject();
                    return;
                }
                WhenShown<MessageBox>([&error](MessageBox* box) {
                    error = box->Text();
                    box->OkButton()->click();
                });
                dialog->selectFile(damaged);
                static_cast<QDialog*>(dialog)->accept();
            });
        }
        ClickFileMenu(board, how == "escape" ? 0 : 1);
        if (hallOfFame) {
            AWAIT(program->Menu()->isVisible(), "the main menu after the ended game's replacement was left");
            QVERIFY(!board->isVisible());
            QCOMPARE(play.Game().GameType, GameType::None);
            return;
        }
        AWAIT(board->isVisible(), "the board back after the cancelled replacement");
        QVERIFY(!program->Menu()->isVisible());
        if (how == "unreadable") QVERIFY2(!error.isEmpty(), "no message for the damaged file");
        QCOMPARE(play.Player(Seat{1}).Name, std::string("Victoria"));
        QVERIFY(board->Ticker().Ticking());
        QVERIFY(board->Controller().ClockRunning());
        AWAIT(play.Game().ClockMinutes * 60 + play.Game().ClockSeconds < seconds, "the clock going on");
        // The human throws, and then the computer player's turn comes.
        const auto answers = testing::AnswerModalScreens();
        PressThrow(play);
        AWAIT(play.Player(Seat{2}).HistoryLength > computerTurns, "the computer player's turn after the human's throw");
    }

    // Three computer players, one of them bankrupt: the report, back to the main menu, no hall of fame.
    void allComputerGameEndsWithTheReport_data() {
        testing::AddBothLayouts();
    }

    void allComputerGameEndsWithTheReport() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        StartGame(*program, 3, false);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        QTRY_VERIFY2_WITH_TIMEOUT(Throws(play) >= 30, "thirty throws of the computer players", 30000);
        board->Controller().StopTimers();
        play.Player(Seat{3}).Loans = 5'000'000'000_usd;
        RecomputeFortune(play);
        int series = 0;
        bool drawn = false;
        QString unit;
        EndOfGamePlayer player;
        WhenShown<FortuneReportScreen>([&](FortuneReportScreen* report) {
            series = static_cast<int>(report->Chart()->Lines().lines.size());
            drawn = report->Chart()->Chart() != nullptr;
            unit = report->Unit();
            testing::SaveScreenshot(*report, QString("fortune_report_") + testing::LayoutName(large));
            report->OkButton()->click();
        });
        board->Controller().ArmComputer();
        QTRY_VERIFY2_WITH_TIMEOUT(!board->isVisible(), "the board closed at the end of the game", 15000);
        QVERIFY(program->Menu()->isVisible());
        QCOMPARE(series, 3);
        QVERIFY(drawn);
        QCOMPARE(unit, QString("$M"));
        QVERIFY(player.winnerButtons.isEmpty());
        QVERIFY(!player.hallOfFameShown);
        QVERIFY(!OpenSettings()->contains("Hall of Fame/First place"));
    }

    // A computer player becomes Tycorra first: the winner screen with save, continue and end. End (and
    // Save, after the save dialog) enters the computer into the hall of fame and shows the list; continue
    // plays on.
    void winnerScreenButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("large");
        QTest::newRow("end, 1024x768") << "End game" << true;
        QTest::newRow("save, 800x600") << "Save game" << false;
        QTest::newRow("continue") << "Continue" << false;
    }

    void winnerScreenButtons() {
        QFETCH(QString, button);
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        StartGame(*program, 2, true);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        play.Player(Seat{2}).Cash = 2'000'000'000_usd;
        // Victoria stays well under the target but rich enough that nothing her throw meets when the game
        // plays on can ruin her: the dice game and the court scale their sums with the average fortune.
        play.Player(Seat{1}).Cash = 500'000'000_usd;
        RecomputeFortune(play);
        QTemporaryDir folder;
        EndOfGamePlayer player;
        player.picturePrefix = button == "Continue" ? "" : QString("end_") + testing::LayoutName(large);
        player.onWinner = [&](WinnerDialog* winner) {
            // A winner screen without the button asked for is ended, so that the row fails instead of waiting.
            PictureButton* chosen = winner->Buttons().back();
            for (PictureButton* b : winner->Buttons())
                if (b->text() == button && b->isVisible()) chosen = b;
            if (chosen->text() == "Save game")
                WhenShown<QFileDialog>([&folder](QFileDialog* d) {
                    d->selectFile(folder.filePath("won"));
                    static_cast<QDialog*>(d)->accept();
                });
            chosen->click();
        };
        PressThrow(play);
        QCOMPARE(player.winnerButtons, QStringList({"Save game", "Continue", "End game"}));
        QVERIFY(player.winnerSentence.startsWith("Computer 2 became Tycorra first and has won against the other players."));
        if (button == "Continue") {
            QVERIFY(board->isVisible());
            QCOMPARE(play.Game().GameType, GameType::UntilAllBankrupt);
            QCOMPARE(board->windowTitle(), QString("Tycorra II - Play until all competitors are bankrupt"));
            QVERIFY(!player.hallOfFameShown);
            AWAIT(play.Player(Seat{2}).HistoryLength > 0, "the computer player moving on");
            return;
        }
        AWAIT(!board->isVisible(), "the board closed at the end of the game");
        QVERIFY(program->Menu()->isVisible());
        QVERIFY(player.hallOfFameShown);
        QVERIFY(player.messages.join("|").contains("Computer 2 has taken first place in the Hall of Fame!"));
        QCOMPARE(OpenSettings()->value("Hall of Fame/First place").toString(), QString("Computer 2"));
        if (button == "Save game") QVERIFY(QFile::exists(folder.filePath("won.sav")));
    }

    // Rates, their changes and the ticker read the same under a decimal-comma locale.
    void numbersReadTheSameUnderEveryLocale() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program, 2, true);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        board->Controller().StopTimers();
        auto drawn = [board] {
            QStringList texts{board->Scene().TickerText()};
            for (const auto& row : board->Scene().MarketRows()) texts << row.caption << row.change << row.value << row.changeColour.name();
            return texts;
        };
        board->Controller().StartGame();
        const QStringList underC = drawn();
        QVERIFY(underC.join(" ").contains(QRegularExpression("\\d\\.\\d\\d%")));
        QVERIFY(!underC.contains("+0.00"));
        const std::string before = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("the de_DE.UTF-8 locale is not installed");
        board->Controller().StartGame();
        const QStringList underGerman = drawn();
        std::setlocale(LC_ALL, before.c_str());
        board->Controller().StopTimers();
        QCOMPARE(underGerman, underC);
        Q_UNUSED(play);
    }

    // Help opens in the program's own window; a page that is not there is said.
    void helpAlwaysOpens() {
        auto program = testing::MakeProgram(false);
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        QTest::mouseClick(program->Menu()->Button(MenuButton::Help), Qt::LeftButton);
        auto* help = qobject_cast<HelpWindow*>(testing::FindShown([](QWidget* w) { return qobject_cast<HelpWindow*>(w) != nullptr; }));
        QVERIFY(help);
        QVERIFY(help->Browser()->source().toString().endsWith("index.htm"));
        QVERIFY(!help->Browser()->toPlainText().isEmpty());
        help->close();
        QString said;
        WhenShown<MessageBox>([&said](MessageBox* box) {
            said = box->Text();
            box->OkButton()->click();
        });
        program->ShowHelp("missing.htm");
        QVERIFY2(said.contains("The help page missing.htm cannot be found"), qPrintable(said));
    }
};

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"

// The board window driven offscreen: a human's throw with Space, a game of four computer players for a
// hundred throws, the picture menus and their stored options, Escape, and pictures of the board early and
// late in a computer game at both layouts.
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <limits>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/board_controller.h"
#include "app/board/business_screens.h"
#include "app/board/stock_ticker.h"
#include "app/board/token_walk.h"
#include "app/board/board_window.h"
#include "app/board/log_pane.h"
#include "app/board/site_marker.h"
#include "game/board/turn_phase.h"
#include "app/board/menu_overlay.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/winner_dialog.h"
#include "app/events/event_screen.h"
#include "game/core/game_file.h"
#include "game/core/saved_game.h"
#include "game/core/setup.h"
#include "app/presentation/fonts.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/settings.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;

namespace {

int Throws(const Play& play) {
    int total = 0;
    for (Seat seat : AllSeats()) total += play.Player(seat).HistoryLength;
    return total;
}

// The pointer moved over a widget, delivered straight to it: the offscreen platform's own cursor moves
// land at twice the place under QT_SCALE_FACTOR=2 (a high-density screen), where the menus would miss.
void MovePointer(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A game on the board: by default a human in seat 1 against a computer player in seat 2 on the small
// layout. Frozen, its timers stand still, so that nothing moves unless the test moves it.
enum class Timers { Running, Frozen };
struct BoardGame {
    explicit BoardGame(Timers timers, bool large = false, int players = 2,
                       std::array<bool, kSeats + 1> computer = {false, false, true, false, false})
        : program(testing::MakeProgram(large)), play(program->GamePlay()) {
        program->Start();
        testing::StartGame(*program, players, computer);
        board = program->Board();
        if (timers == Timers::Frozen && board) board->Controller().StopTimers();
    }
    std::unique_ptr<Program> program;
    Play& play;
    BoardWindow* board = nullptr;
};

}  // namespace

class BoardWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTimeScale(0); }

    void spaceThrowWalksAndPassesTheBank() {
        BoardGame game(Timers::Running);
        auto& [program, play, board] = game;
        play.options.DiceAnimation = true;  // the cup's 31 frames, at the test's time scale
        play.options.TokenAnimation = 3;
        QVERIFY(board->isVisible());
        QCOMPARE(play.Game().CurrentPlayer, Seat{1});
        play.Player(Seat{1}).Position = Square{44};
        const auto answers = testing::AnswerModalScreens();
        QTest::keyClick(board, Qt::Key_Space);
        const int moved = play.Game().Die1 + play.Game().Die2;
        QVERIFY(moved >= 2 && moved <= 12);
        // The walk is one step a square, past square 45 to square 1.
        QCOMPARE(board->Walk().Steps(), moved);
        QCOMPARE(play.Game().MoveTarget, ToSquare(44 + moved - 45));
        // The turn went on to the computer player, whose driver is armed; Space now does nothing.
        QCOMPARE(play.Game().CurrentPlayer, Seat{2});
        QVERIFY(board->Controller().ComputerDriverArmed() || Busy(play.Game()));
        const int before = Throws(play);
        board->Controller().StopTimers();
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(Throws(play), before);
        QVERIFY(board->Log()->PlainText().contains("Welcome to the Tycorra game!"));
    }

    void armedOnlyInsideTheRim() {
        BoardGame game(Timers::Frozen);
        auto& [program, play, board] = game;
        ActionButton* button = board->Button(0);
        // Let go on the rim: nothing happens.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(button->Pushed());
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(3, 10));
        QCOMPARE(Throws(play), 0);
        QVERIFY(!play.armed[0]);
    }

    void fourComputersPlayAHundredThrows_data() {
        testing::AddBothLayouts();
    }

    void fourComputersPlayAHundredThrows() {
        QFETCH(bool, large);
        const QString suffix = testing::LayoutName(large);
        auto program = testing::MakeProgram(large);
        program->Start();
        Play& play = program->GamePlay();
        play.options.DiceAnimation = false;
        play.options.TokenAnimation = 0;
        testing::StartGame(*program, 4, {false, true, true, true, true});
        BoardWindow* board = program->Board();
        QCOMPARE(board->size(), large ? QSize(1024, 768) : QSize(800, 600));
        QVERIFY(board->Ticker().Ticking());
        const int fortunePoints = board->Scene().FortuneChart().PointCount();
        const int scenes = board->Scene().PictureBuilds();
        QTRY_VERIFY2_WITH_TIMEOUT(Throws(play) >= 8, "eight throws of the computer players", 20000);
        testing::SaveScreenshot(*board, "board_early_" + suffix);
        QTRY_VERIFY2_WITH_TIMEOUT(Throws(play) >= 100, "a hundred throws of the computer players", 120000);
        board->Controller().StopTimers();
        QCOMPARE(board->Scene().FortuneChart().SeriesCount(), 4);
        QVERIFY(board->Scene().FortuneChart().PointCount() > fortunePoints);
        // The index over the last 100 periods; movers once more than 30 periods have run.
        const int periods = play.state.market.HistoryCount;
        QCOMPARE(board->Scene().IndexChart().PointCount(), std::min(periods, 100));
        QVERIFY(board->Scene().PictureBuilds() > scenes);
        if (periods > 30) QVERIFY(board->Scene().ShownMovers().gainers[0] || board->Scene().ShownMovers().losers[0]);
        QVERIFY(board->Scene().View().ticker.shift != 0 || board->Scene().TickerText().size() > 100);
        QVERIFY(board->Log()->LineCount() > 1);
        testing::SaveScreenshot(*board, "board_late_" + suffix);
        // Between two computer throws the game is busy and the menus stay shut.
        MenuOverlay* menus = board->Menus();
        QVERIFY(Busy(play.Game()));
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(1).center());
        QCOMPARE(menus->OpenMenu(), -1);
        // The menus over the board, for a look.
        play.Game().Phase = TurnPhase::HumanToMove;
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(1).center());
        QCOMPARE(menus->OpenMenu(), 1);
        MovePointer(menus, menus->ItemRect(0, 2).center());
        QCOMPARE(menus->Levels(), 2);
        MovePointer(menus, menus->ItemRect(1, 0).center());
        testing::SaveScreenshot(*board, "board_menu_" + suffix);
        menus->CloseMenus();
    }

    void menusToggleAndStoreOptions() {
        BoardGame game(Timers::Frozen);
        auto& [program, play, board] = game;
        MenuOverlay* menus = board->Menus();
        QCOMPARE(menus->OpenMenu(), -1);
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(1).center());
        QCOMPARE(menus->OpenMenu(), 1);
        // Moving onto another menu's picture opens that one instead.
        MovePointer(menus, board->Scene().MenuTitle(2).center());
        QCOMPARE(menus->OpenMenu(), 2);
        MovePointer(menus, board->Scene().MenuTitle(1).center());
        QCOMPARE(menus->OpenMenu(), 1);
        // "Dice animation" is the fourth item.
        const bool dice = play.options.DiceAnimation;
        QTest::mouseClick(menus, Qt::LeftButton, {}, menus->ItemRect(0, 3).center());
        QCOMPARE(play.options.DiceAnimation, !dice);
        QCOMPARE(menus->OpenMenu(), -1);
        // Token movements > Animation > Fast.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(1).center());
        MovePointer(menus, menus->ItemRect(0, 2).center());
        QCOMPARE(menus->Levels(), 2);
        MovePointer(menus, menus->ItemRect(1, 0).center());
        QCOMPARE(menus->Levels(), 3);
        QTest::mouseClick(menus, Qt::LeftButton, {}, menus->ItemRect(2, 3).center());
        QCOMPARE(play.options.TokenAnimation, 3);
        // The sound item is disabled without a sound device: a click does nothing and keeps the menu open.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(1).center());
        const bool sound = play.options.Sound;
        QTest::mouseClick(menus, Qt::LeftButton, {}, menus->ItemRect(0, 0).center());
        QCOMPARE(play.options.Sound, sound);
        QCOMPARE(menus->OpenMenu(), 1);
        // A press outside the menus closes them and goes no further.
        QTest::mouseClick(menus, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{1}).center());
        QCOMPARE(menus->OpenMenu(), -1);
        QCOMPARE(play.ui.ChosenCompany, kNoCompany);
        // The options are stored when the board closes.
        program->Quit();
        auto settings = OpenSettings();
        const Options stored = LoadOptions(*settings);
        QCOMPARE(stored.DiceAnimation, !dice);
        QCOMPARE(stored.TokenAnimation, 3);
    }

    void siteClickChoosesTheCompany() {
        BoardGame game(Timers::Frozen, true);
        auto& [program, play, board] = game;
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{17}).center());
        QCOMPARE(program->GamePlay().ui.ChosenCompany, CompanyId{17});
    }

    // Escape asks to exit only with no human left, and an open menu takes it first: the menu closes and
    // nothing more happens.
    void escapeOnTheBoard_data() {
        QTest::addColumn<bool>("humanLeft");
        QTest::addColumn<int>("menu");  // the menu open when Escape is pressed, -1 none
        QTest::addColumn<bool>("exitAsked");
        QTest::newRow("a human in the game") << true << -1 << false;
        QTest::newRow("only computer players") << false << -1 << true;
        QTest::newRow("file menu open, a human in the game") << true << 0 << false;
        QTest::newRow("help menu open, only computer players") << false << 2 << false;
    }

    void escapeOnTheBoard() {
        QFETCH(bool, humanLeft);
        QFETCH(int, menu);
        QFETCH(bool, exitAsked);
        BoardGame game(Timers::Frozen);
        auto& [program, play, board] = game;
        if (menu >= 0) QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(menu).center());
        QCOMPARE(board->Menus()->OpenMenu(), menu);
        if (!humanLeft) play.Player(Seat{1}).Status = PlayerStatus::Computer;
        QTest::keyClick(board, Qt::Key_Escape);
        QCOMPARE(board->Menus()->OpenMenu(), -1);
        QCOMPARE(play.Game().ExitRequested, exitAsked);
        play.Game().ExitRequested = false;
    }

    void exitQuestionCancelledKeepsPlaying() {
        BoardGame game(Timers::Running);
        auto& [program, play, board] = game;
        bool asked = false;
        testing::WhenShown<QDialog>([&asked](QDialog* dialog) {
            asked = dialog->objectName() == screen_names::kExitQuestion;
            dialog->findChild<PictureButton*>("button2")->click();  // Cancel
        });
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().CloseBox().center());
        QVERIFY(play.Game().ExitRequested);
        AWAIT(asked, "the exit question");
        AWAIT(!play.Game().ExitRequested, "the exit request served");
        QVERIFY(board->isVisible());
        QVERIFY(TurnSettled(play.Game()));
    }

    void exitQuestionEndClosesTheProgram() {
        BoardGame game(Timers::Running);
        auto& [program, play, board] = game;
        testing::WhenShown<QDialog>([](QDialog* dialog) { dialog->findChild<PictureButton*>("button1")->click(); });
        QTest::keyClick(board, Qt::Key_F4, Qt::AltModifier);
        AWAIT(program->Closing(), "the program closing after the exit question");
        QVERIFY(play.Game().ExitConfirmed);
    }

    void saveFromTheFileMenu() {
        BoardGame game(Timers::Frozen);
        auto& [program, play, board] = game;
        QTemporaryDir folder;
        const QString path = folder.filePath("board.sav");
        play.Game().FilePath = path.toStdString();
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().MenuTitle(0).center());
        QTest::mouseClick(board->Menus(), Qt::LeftButton, {}, board->Menus()->ItemRect(0, 2).center());
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(folder.filePath("board.rtf")));
        QCOMPARE(board->windowTitle(), QString("Tycorra II - board"));
    }

    // A throw whose sums no longer fit the currency is undone and told; the game plays on and saves.
    void throwBeyondTheCurrencyIsUndoneAndTold() {
        BoardGame game(Timers::Frozen);
        auto& [program, play, board] = game;
        // A human whose cash is at the currency's limit: the fortune of the throw cannot be added up.
        play.Game().GameType = GameType::UntilAllBankrupt;
        play.Player(Seat{1}).Cash = Money::FromRaw(std::numeric_limits<std::int64_t>::max() - 10);
        play.Player(Seat{1}).SitesValue = 1_usd;
        // A fixed stream: the market period before the fortune is added up draws no screen of its own (a
        // dividend notice would wait for an answer this test does not give).
        static_cast<SeededRandom&>(play.rnd).Reseed(1);
        const std::string before = WriteGame(play.state);
        const std::size_t logBefore = play.log.Lines().size();
        const QString paneBefore = board->Log()->PlainText();
        QString told;
        auto watcher = testing::WhenShown<MessageBox>([&told](MessageBox* box) {
            told = box->Text();
            QTest::mouseClick(box->OkButton(), Qt::LeftButton);
        });
        QTest::keyClick(board, Qt::Key_Space);
        AWAIT(!told.isEmpty(), "the message that the throw was undone");
        QVERIFY2(told.contains("larger than the game can count"), qPrintable(told));
        QCOMPARE(WriteGame(play.state), before);
        QCOMPARE(play.log.Lines().size(), logBefore);
        QCOMPARE(board->Log()->PlainText(), paneBefore);
        QVERIFY(!Busy(play.Game()));
        QTemporaryDir folder;
        const std::string path = folder.filePath("rescued.sav").toStdString();
        QVERIFY(!SaveGameFile(play, path));
        QVERIFY(QFile::exists(QString::fromStdString(path)));
    }

    void logScrollBarFollowsAndScrolls() {
        BoardGame game(Timers::Frozen);
        auto& [program, play, board] = game;
        LogPane* log = board->Log();
        for (int i = 1; i <= 60; ++i) LogEntry(program->GamePlay(), "Entry " + std::to_string(i));
        QCOMPARE(log->LineCount(), 62);  // the empty first line, the welcome and 60 entries
        LogScrollBar* bar = log->Bar();
        QScrollBar* view = log->Text()->verticalScrollBar();
        // New entries keep the end in view; the thumb sits at the bottom of the track.
        QCOMPARE(view->value(), view->maximum());
        QCOMPARE(bar->ThumbOffset(), bar->Track().height() - 16);
        // An arrow moves the view by one line; the track by a page.
        const int end = view->value();
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->UpArrow().center());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->UpArrow().center());
        QCOMPARE(view->value(), end - view->singleStep());
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->Track().top() + 1));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->Track().top() + 1));
        QCOMPARE(view->value(), end - view->singleStep() - view->pageStep());
        // Held, the arrow repeats after 350 ms.
        const int held = view->value();
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->UpArrow().center());
        AWAIT(view->value() < held - view->singleStep(), "the held arrow scrolling on by itself");
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->UpArrow().center());
    }

    void tokensSharingASquareStayApart_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("square");
        for (bool large : {true, false}) {
            const QString layout = testing::LayoutName(large);
            // Company corners (12, 35), both side rows, the bottom and top rows, and an event corner.
            for (int square : {12, 35, 19, 42, 4, 30, 23})
                QTest::newRow(qPrintable(QString("%1 square %2").arg(layout).arg(square))) << large << square;
        }
    }

    void tokensSharingASquareStayApart() {
        QFETCH(bool, large);
        QFETCH(int, square);
        BoardGame game(Timers::Frozen, large, 4, {false, false, false, false, false});
        auto& [program, play, board] = game;
        const BoardGeometry& geo = board->Scene().Geometry();
        const QRect cell = geo.OnBoard(SquareOnBoard(square));
        const CompanyId company = CompanyOnSquare(ToSquare(square));
        for (int count = 1; count <= 4; ++count) {
            for (Seat seat : AllSeats()) {
                play.Player(seat).PrisonTurns = 0;
                play.Player(seat).Position = ToSquare(Number(seat) <= count ? square : 5);
            }
            std::vector<QRect> tokens;
            for (int seat = 1; seat <= count; ++seat) tokens.push_back(board->Scene().TokenRect(ToSeat(seat)));
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                const QRect& t = tokens[i];
                QVERIFY2(cell.adjusted(-1, -1, 1, 1).contains(t), qPrintable(QString("token %1 of %2").arg(i + 1).arg(count)));
                // Readable, and never over the site number and its owner's colour.
                QVERIFY(t.width() >= geo.OnBoard(0, 0, 17, 17).width());
                if (company != kNoCompany) QVERIFY(!t.intersects(board->Scene().SiteLabel(company)));
                for (std::size_t j = 0; j < tokens.size(); ++j)
                    if (i != j) QVERIFY2(OverlapShare(t, tokens[j]) <= 0.3, qPrintable(QString("%1 over %2").arg(j).arg(i)));
            }
        }
        // In prison the token is hidden and the prison picture shows.
        play.Player(Seat{3}).PrisonTurns = 2;
        QVERIFY(!board->Scene().TokenShown(Seat{3}));
        QVERIFY(board->Scene().PrisonShown());
        if (square == 12) {
            testing::SaveScreenshot(*board, QString("board_tokens_%1").arg(testing::LayoutName(large)));
        }
    }

    void panelsNeverCoverOneAnother_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("players");
        for (bool large : {true, false})
            for (int players : {2, 3, 4})
                QTest::newRow(qPrintable(QString("%1 %2 players").arg(testing::LayoutName(large)).arg(players)))
                    << large << players;
    }

    void panelsNeverCoverOneAnother() {
        QFETCH(bool, large);
        QFETCH(int, players);
        BoardGame game(Timers::Frozen, large, players, {false, false, false, false, false});
        auto& [program, play, board] = game;
        const BoardGeometry& geo = board->Scene().Geometry();
        auto check = [&](const QString& state) {
            const auto boxes = board->Scene().PanelBoxes();
            QCOMPARE(static_cast<int>(boxes.size()), players);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                QVERIFY2(geo.panels.contains(boxes[i].rect), qPrintable(state));
                // Every panel keeps all its figures: a compact one its cash, assets, loans and total.
                QVERIFY2(boxes[i].rows == (boxes[i].compactByLayout && !boxes[i].unfolded ? 2 : 4), qPrintable(state));
                // Every row of figures keeps at least the line height of its font.
                const int rowsRoom = boxes[i].rect.height() + 1 - geo.Px(28);
                QVERIFY2(rowsRoom >= boxes[i].rows * geo.Px(11), qPrintable(state));
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    QVERIFY2(!boxes[i].rect.intersects(boxes[j].rect), qPrintable(state));
            }
        };
        check("folded");
        int unfoldable = 0;
        for (const auto& box : board->Scene().PanelBoxes()) {
            if (!box.compactByLayout) continue;
            ++unfoldable;
            const Seat seat = box.seat;
            QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().InfoButton(box).center());
            const auto boxes = board->Scene().PanelBoxes();
            const auto opened = std::find_if(boxes.begin(), boxes.end(), [seat](const auto& b) { return b.seat == seat; });
            QVERIFY(opened->unfolded);
            QCOMPARE(opened->rows, 4);
            check(QString("seat %1 unfolded").arg(Number(seat)));
            if (seat == kFirstSeat && players == 4) testing::SaveScreenshot(*board, QString("board_panel_unfolded_%1").arg(testing::LayoutName(large)));
            QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().InfoButton(*opened).center());
            const auto folded = board->Scene().PanelBoxes();
            QVERIFY(std::none_of(folded.begin(), folded.end(), [](const auto& b) { return b.unfolded; }));
        }
        QCOMPARE(unfoldable, players == 2 ? 0 : players == 3 ? 2 : 4);
    }

    void moverNamesShowInFull_data() {
        testing::AddBothLayouts();
    }

    void moverNamesShowInFull() {
        QFETCH(bool, large);
        BoardGame game(Timers::Frozen, large, 4, {false, false, false, false, false});
        auto& [program, play, board] = game;
        // Every company's row text fits the name's box whole, in every row of both lists: in the face asked
        // for where it is installed, or set smaller in the face it fell back to.
        const QFont asked = board->Scene().MoverNameFont();
        const bool installed = QFontInfo(asked).family() == asked.family();
        for (CompanyId c : AllCompanies()) {
            const QString text = QString("%1 (%2)").arg(QString::fromStdString(play.Company(c).Name)).arg(Number(c));
            for (bool gain : {true, false})
                for (int row = 0; row < 3; ++row) {
                    const int width = board->Scene().MoverNameBox(gain, row).width();
                    const fonts::FittedText shown = fonts::FitText(asked, text, width, Qt::ElideMiddle);
                    QCOMPARE(shown.text, text);
                    QVERIFY2(QFontMetrics(shown.font).horizontalAdvance(text) <= width, qPrintable(text));
                    if (installed) QCOMPARE(shown.font.pixelSize(), asked.pixelSize());
                }
        }
        // The rows lie inside their lists, and the lists clear of the charts.
        const BoardGeometry& geo = board->Scene().Geometry();
        QVERIFY(geo.gainers.contains(board->Scene().MoverNameBox(true, 2)));
        QVERIFY(geo.losers.contains(board->Scene().MoverNameBox(false, 2)));
        QVERIFY(!geo.gainers.intersects(geo.losers) && !geo.losers.intersects(geo.indexChart) && !geo.indexChart.intersects(geo.log));
        // A market with Quantum Computing and Copperfield Grocers among the movers, for a look.
        MarketRecord& m = play.state.market;
        m.HistoryCount = 331;
        for (CompanyId c : AllCompanies()) {
            m.PriceHistory[(331 - 30) % kMarketRing][static_cast<std::size_t>(c)] = 100;
            m.PriceHistory[(331 - 1) % kMarketRing][static_cast<std::size_t>(c)] = c == CompanyId{25} ? 160 : c == CompanyId{3} ? 150 : c == CompanyId{7} ? 60 : 100;
        }
        board->Controller().Refresh();
        QCOMPARE(QString::fromStdString(board->Scene().ShownMovers().gainers[0]->name), QString("Quantum Computing (25)"));
        for (Seat seat : AllSeats()) {
            play.Player(seat).PrisonTurns = 0;
            play.Player(seat).Position = Square{14};
        }
        testing::SaveScreenshot(*board, QString("board_movers_%1").arg(testing::LayoutName(large)));
    }

    void hiddenSequenceAndPause() {
        BoardGame game(Timers::Running);
        auto& [program, play, board] = game;
        const Money cash = play.Player(Seat{1}).Cash;
        // The letters of a sequence, t and r among them, do not throw.
        QTest::keyClicks(board, "fortunefavor");
        QCOMPARE(play.Player(Seat{1}).HistoryLength, 0);
        QCOMPARE(play.Player(Seat{1}).Cash, cash + Money::FromWhole(10'000'000));
        // P pauses: the board's timers stand still until the box is closed.
        bool tickerStopped = false;
        QString title;
        testing::WhenShown<MessageBox>([&](MessageBox* box) {
            tickerStopped = !board->Ticker().Ticking();
            title = box->Title();
            QVERIFY(play.Game().WaitForHuman);
            box->OkButton()->click();
        });
        QTest::keyClick(board, Qt::Key_P);
        QVERIFY(tickerStopped);
        QCOMPARE(title, QString("Pause!"));
        QVERIFY(board->Ticker().Ticking());
        QVERIFY(!play.Game().WaitForHuman);
    }

    void clockEndsATimedGameAtASafePoint() {
        auto program = testing::MakeProgram(false);
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        Play& play = program->GamePlay();
        PlayersForm form = DefaultPlayersForm(play.rnd);
        SetParticipate(form, Seat{1}, true);
        SetParticipate(form, Seat{2}, true);
        SetComputer(form, Seat{2}, true);
        form.rows[1].name = "Victoria";
        form.rows[1].capital = "10000000";
        ChooseToken(form, Seat{1}, 1);
        QVERIFY(!ValidatePlayers(form));
        ApplyPlayers(play, form);
        GameTypeForm type;
        type.type = GameType::RichestAfterTime;
        type.minutes = "1";
        ApplyGameType(play, type);
        program->StartBoard();
        BoardWindow* board = program->Board();
        QCOMPARE(board->Scene().ClockLabel(), QString("01:00"));
        play.Game().ClockMinutes = 0;
        play.Game().ClockSeconds = 2;
        // The human's turn is a safe point: when the time is up the winner screen ends the game.
        bool winnerShown = false;
        testing::WhenShown<WinnerDialog>([&winnerShown](WinnerDialog* screen) {
            winnerShown = screen->objectName() == screen_names::kWinner;
            screen->Buttons().back()->click();  // end the game
        });
        AWAIT(winnerShown, "the winner screen when the time is up");
        const auto answers = testing::AnswerModalScreens();  // the hall of fame, if the winner enters it
        AWAIT(!board->isVisible(), "the board closed at the end of the game");
        QVERIFY(program->Menu()->isVisible());
    }

    // Minimising and the pause hold the ticker and the blinking of the site an open screen shows; a
    // site chosen meanwhile keeps the blinking held.
    void minimisingAndPauseHoldTheTimers_data() {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("paused") << false;
    }

    void minimisingAndPauseHoldTheTimers() {
        QFETCH(bool, minimise);
        BoardGame game(Timers::Running);
        auto& [program, play, board] = game;
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{4}).center());
        QVERIFY(board->Screens().CompanyInformation());
        QVERIFY(board->Ticker().Ticking());
        QVERIFY(board->Marker().Ticking());
        const auto held = [&] {
            QVERIFY2(!board->Ticker().Ticking(), "the ticker held");
            QVERIFY2(!board->Marker().Ticking(), "the site marker held");
            board->Screens().OpenInformation(CompanyId{5});
            QVERIFY2(!board->Marker().Ticking(), "the site marker still held after another site was shown");
        };
        if (minimise) {
            board->showMinimized();
            AWAIT(!board->Ticker().Ticking(), "the ticker stopped while the board is minimised");
            held();
            board->showNormal();
        } else {
            testing::WhenShown<MessageBox>([&](MessageBox* box) {
                held();
                box->OkButton()->click();
            });
            QTest::keyClick(board, Qt::Key_P);
        }
        AWAIT(board->Ticker().Ticking(), "the ticker running again");
        QVERIFY2(board->Marker().Ticking(), "the site marker blinking again");
    }
};

QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"

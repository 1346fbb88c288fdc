// Pictures of the main screens at both layouts, written as PNG files into the build folder to be looked
// at: the main menu, the players screen, the game type screen, the message box, the credits and an event
// screen, each shown where it opens over the menu; and the screens of a four-player game over the board.
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/board/bonds_screen.h"
#include "app/board/companies_screen.h"
#include "app/board/fortune_report_screen.h"
#include "app/board/share_analysis_screen.h"
#include "app/core/screen_placement.h"
#include "app/core/winner_dialog.h"
#include "app/presentation/time_scale.h"
#include "event_sessions.h"
#include "game/endgame/exit_question.h"
#include "game/endgame/winner.h"
#include "game/events/car_race.h"
#include "game/events/luck_coin.h"
#include "game/finance/bonds.h"
#include "app/core/credits.h"
#include "game/core/setup.h"
#include "app/core/game_type_screen.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "app/events/event_screen.h"

using namespace tycorra;
using namespace tycorra::app;

// Qt Test class whose slots build a program, open screens and save PNG pictures through
// testing::SaveScreenshot for both layouts. Apart from the menu's size, the settled windows and
// non-null illustrations, the pictures themselves are not checked.
class ScreenshotTest : public QObject {
    Q_OBJECT

    // The menu with a screen drawn over it where it opens (centred on the game area).
    static QImage Compose(MainMenu* menu, QWidget* screen) {
        // The menu's own grab is the canvas. Each screen is a separate window, so it is pasted in
        // at the spot where it would open. Example: a 400x300 screen over an 800x600 menu lands at
        // (200,150). Odd differences round down through integer division.
        QImage canvas = menu->grab().toImage();
        // A null screen gives the plain menu picture, as used for main_menu.
        if (screen) {
            QPainter painter(&canvas);
            const QPixmap picture = screen->grab();
            const QPoint at((menu->width() - screen->width()) / 2, (menu->height() - screen->height()) / 2);
            // The shadow is painted before the screen so the screen covers all of it except a
            // 6-pixel strip on the right and an 8-pixel strip below, offset from (206,158) in the
            // example above.
            painter.fillRect(QRect(at + QPoint(6, 8), screen->size()), QColor(0, 0, 0, 90));
            painter.drawPixmap(at, picture);
        }
        return canvas;
    }

private slots:
    void screens_data() {
        // Each row carries the "large" flag fetched by screens and changedScreens.
        testing::AddBothLayouts();
    }

    void screens() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        MainMenu* menu = program->Menu();
        QVERIFY(menu);
        const QString suffix = testing::LayoutName(large);
        // The layout flag alone decides the menu size, so both pictures of each screen sit over a
        // menu of known size.
        QCOMPARE(menu->size(), large ? QSize(1024, 768) : QSize(800, 600));
        testing::SaveScreenshot(Compose(menu, nullptr), "main_menu_" + suffix);

        // Each screen is shown, grabbed and hidden before the next one, so one dialog of the
        // sequence is open at a time.
        PlayersScreen players(*program);
        players.show();
        QTest::keyClicks(players.Name(Seat{1}), "Victoria");
        testing::SaveScreenshot(Compose(menu, &players), "players_" + suffix);
        players.hide();

        GameTypeScreen type(*program);
        type.show();
        // Clicking the amount choice makes the picture show that choice selected instead of the
        // default one.
        QTest::mouseClick(type.Choice(GameType::FirstToAmount), Qt::LeftButton);
        testing::SaveScreenshot(Compose(menu, &type), "game_type_" + suffix);
        type.hide();

        MessageRequest request;
        // This is the same text the players screen gives when a starting capital above the limit
        // is refused, so the box is pictured with a long, wrapping message.
        request.text = "When playing against one or more computer players, the starting capital must not exceed "
                       "$100,000,000.";
        MessageBox box(*program, request);
        box.show();
        testing::SaveScreenshot(Compose(menu, &box), "message_box_" + suffix);
        box.hide();

        HallOfFameScreen list(*program);
        list.show();
        testing::SaveScreenshot(Compose(menu, &list), "hall_of_fame_" + suffix);
        list.hide();

        CreditsScreen credits(*program);
        credits.show();
        testing::SaveScreenshot(Compose(menu, &credits), "credits_" + suffix);
        credits.hide();

        EventScreen bill;
        bill.name = screen_names::kElectricityBill;
        bill.picture = "illustr/el";
        bill.caption = "Electricity bill";
        bill.lines = {"The electricity bill has arrived.", "", "You pay $1,250,000."};
        bill.buttons = {{"Pay", true}};
        // The session is declared before the dialog, so it is destroyed after the dialog that is
        // built on it.
        OneStepSession session(bill);
        EventScreenDialog event(*program, session);
        event.show();
        testing::SaveScreenshot(Compose(menu, &event), "event_screen_" + suffix);
        event.hide();

        EventScreen won;
        won.name = screen_names::kWinner;
        won.picture = "illustr/winner";
        won.caption = "Victoria has won!";
        won.lines = {"Victoria is the first one who has become a Tycorra and has won the game.", "",
                     "Victoria has won with a\ntotal fortune of $1,004,250,000!"};
        won.buttons = {{"Continue"}, {"End game"}};
        OneStepSession wonSession(won);
        EventScreenDialog winner(*program, wonSession);
        winner.show();
        testing::SaveScreenshot(Compose(menu, &winner), "winner_" + suffix);
        winner.hide();
    }

    void changedScreens_data() { testing::AddBothLayouts(); }

    // The screens of a four-player game over the board, each where it opens. On a real display (Xvfb) each
    // stays a second and a half, for pictures of the whole screen taken from outside.
    void changedScreens() {
        QFETCH(bool, large);
        // The time scale is zero here, unlike 0.01 in other tests. The animations awaited below
        // are still waited out through Animating().
        SetTimeScale(0);
        auto program = testing::MakeProgram(large);
        program->Start();
        testing::StartGame(*program, kSeats, {false, false, true, true, true});
        BoardWindow* board = program->Board();
        // With the controller's timers stopped, the game state stays as set up while the screens
        // are placed and grabbed.
        board->Controller().StopTimers();
        Play& play = program->GamePlay();
        const QString suffix = "_" + testing::LayoutName(large);
        // xcb is Qt's X11 platform, the one an Xvfb display runs under. Offscreen runs skip the
        // hold.
        const bool realScreen = QGuiApplication::platformName() == "xcb";
        auto save = [&](QWidget& screen, const QString& name) {
            screen.show();
            screen.raise();
            // Inside the lambda a failed QVERIFY2 returns only from the lambda. The test is marked
            // failed but goes on to the next screen.
            QVERIFY2(QTest::qWaitForWindowExposed(&screen), qPrintable(name + " on the screen"));
            testing::SaveSettledScreenshot(screen, name + suffix);
            // Held on a real display for pictures of the whole screen taken from outside.
            if (realScreen) QTest::qWait(1500);
        };
        // Sessions are passed by reference, so the same session can be pictured again after it has
        // changed, as the luck coin is at luck_coin_spun. The dialog is destroyed when the lambda
        // ends.
        auto event = [&](const QString& name, EventSession& session) {
            EventScreenDialog dialog(*program, session, board);
            PlaceScreen(*program, dialog, ScreenRole::Event);
            dialog.show();
            AWAIT(!dialog.Animating(), qPrintable(name + ": the animation ended"));
            save(dialog, name);
        };
        const auto answers = testing::AnswerMessageBoxes();

        OneStepSession exitQuestion(ExitQuestionScreen(play.state));
        event("exit_question", exitQuestion);
        OneStepSession replaceQuestion(ReplaceQuestionScreen(play.state));
        event("replace_question", replaceQuestion);
        BondDrawingSession drawing(play);
        event("bond_drawing", drawing);
        CarRaceSession race(play);
        // The race is given an entry of "250000" at index 0, a car and a press of kDrive before it
        // is shown, so its picture is of a race under way.
        race.Enter(0, "250000");
        race.Press(CarRaceSession::CarButton(0, 2));
        race.Press(CarRaceSession::kDrive);
        event("car_race", race);
        LuckCoinSession coin(play);
        event("luck_coin", coin);
        // Press(1) changes the same coin session, and the second picture shows it after the press.
        coin.Press(1);
        event("luck_coin_spun", coin);

        WinnerDialog winner(*program, DetermineWinner(play.state), {}, board);
        PlaceScreen(*program, winner, ScreenRole::Winner);
        save(winner, "winner_dialog");
        winner.hide();

        GameTypeScreen type(*program, board);
        PlaceScreen(*program, type, ScreenRole::SetUp);
        QTest::mouseClick(type.Choice(GameType::UntilAllBankrupt), Qt::LeftButton);
        save(type, "game_type_fourth");
        type.hide();

        FortuneReportScreen report(*program, board);
        PlaceScreen(*program, report, ScreenRole::SetUp);
        save(report, "fortune_report");
        report.hide();

        // The screen is centred on the board's frame instead of going through PlaceScreen. Because
        // it is created with new, it is closed, not destroyed, at the end of its picture.
        auto* analysis = new ShareAnalysisScreen(*program, CompanyId{5}, board);
        analysis->CentreOn(board->frameGeometry());
        save(*analysis, "share_analysis");
        analysis->close();

        BondsScreen bonds(*program, board);
        bonds.CentreOn(board->frameGeometry());
        save(bonds, "bonds");
        bonds.hide();

        // Company 2 is given an owner only while the sale mode is pictured, so the list has
        // something to show. It is set back to kNoSeat so the board picture that follows sees the
        // game as it was.
        play.Company(CompanyId{2}).Owner = Seat{1};
        CompaniesScreen companies(*program, board);
        companies.CentreOn(board->frameGeometry());
        companies.ShowMode(false);
        save(companies, "companies_sale");
        companies.hide();
        play.Company(CompanyId{2}).Owner = kNoSeat;

        // The second player's panel unfolded: the others keep their loans in view.
        for (const auto& box : board->Scene().PanelBoxes())
            if (box.seat == Seat{2}) QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().InfoButton(box).center());
        save(*board, "board_panel_unfolded");
    }

    // The plain board of a game just begun.
    void board() {
        // The large layout matches the fixed name board_1024x768. ScriptedRandom with 0.9 fixes
        // the default names, so the picture is the same at every run.
        auto program = testing::MakeProgram(true);
        program->Start();
        Play& play = program->GamePlay();
        ScriptedRandom names{0.9f};
        PlayersForm form = DefaultPlayersForm(names);
        form.rows[1].name = "Victoria";
        // ValidatePlayers gives nothing back on a valid form. The form is only applied once it has
        // passed.
        QVERIFY(!ValidatePlayers(form));
        // The board must exist before ApplyPlayers and StartBoard, because it is made later in the
        // start than the menu.
        AWAIT(program->Board(), "the game loaded after the menu");
        ApplyPlayers(play, form);
        ApplyGameType(play, GameTypeForm{});
        program->StartBoard();
        testing::SaveScreenshot(*program->Board(), "board_1024x768");
    }

    // Every illustration of the event screens on one sheet, at the size the screens show them.
    void illustrations() {
        auto program = testing::MakeProgram(false);
        const QStringList names = QDir(QString(TYCORRA_DATA_DIR) + "/images/illustr").entryList({"*.svg"}, QDir::Files);
        QVERIFY(!names.isEmpty());
        const int cell = 230, columns = 5;
        // The row count is rounded up. Example: 11 files give (11 + 4) / 5 = 3 rows.
        const int rows = static_cast<int>((names.size() + columns - 1) / columns);
        // Each row is 20 pixels taller than a cell to leave room for the name. A picture at y +
        // 10, with its 18-pixel caption at y + 222, ends at y + 240, inside the 250 pixels of the
        // row.
        QImage sheet(cell * columns, (cell + 20) * rows, QImage::Format_ARGB32);
        sheet.fill(QColor(0xFF, 0xF8, 0xDD));
        QPainter painter(&sheet);
        for (int i = 0; i < names.size(); ++i) {
            const QString name = "illustr/" + QFileInfo(names[i]).completeBaseName();
            const QPoint at((i % columns) * cell + 10, (i / columns) * (cell + 20) + 10);
            const QPixmap picture = program->Look().Picture(name, QSizeF(210, 210));
            QVERIFY2(!picture.isNull(), qPrintable(name));
            painter.drawPixmap(at, picture);
            painter.drawText(QRect(at.x(), at.y() + 212, 210, 18), Qt::AlignCenter, name);
        }
        // The painter is ended so every drawing is finished on the sheet before it is written out.
        painter.end();
        testing::SaveScreenshot(sheet, "illustrations");
    }
};

QTEST_MAIN(ScreenshotTest)
#include "screenshot_test.moc"

// The pictures of the manual, taken from the real screens: the menu, the setup screens, the board of a game
// under way, the business screens and a few squares. They are written into the folder named by
// TYCORRA_HELP_PICTURES (scripts/make-help-pictures.sh points it at data/help/images), else into the build
// folder's screenshots, so that an ordinary test run leaves the manual as it is.
#include <QDir>
#include <QImageWriter>
#include <QLineEdit>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/bank_screen.h"
#include "app/board/board_controller.h"
#include "app/board/business_screens.h"
#include "app/board/board_window.h"
#include "app/board/bonds_screen.h"
#include "app/board/buildings_screen.h"
#include "app/board/company_information_screen.h"
#include "app/board/stock_exchange_screen.h"
#include "app/core/game_type_screen.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/main_menu.h"
#include "app/core/players_screen.h"
#include "event_sessions.h"
#include "app/events/event_screen.h"
#include "game/finance/sites_and_fees.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;
using namespace tycorra::app::testing;

namespace {

QString PictureFolder() {
    const QString chosen = qEnvironmentVariable("TYCORRA_HELP_PICTURES");
    return chosen.isEmpty() ? QString(TYCORRA_SCREENSHOTS) + "/help" : chosen;
}

// The colours a picture uses most, each the average of the pixels of one 3-bit-per-channel cell: enough for
// the screens' paper and wood and the soft edges of their text, and coarse enough to flatten the grain.
QList<QRgb> Palette(const QImage& image) {
    struct Cell {
        qint64 r = 0, g = 0, b = 0, count = 0;
    };
    QHash<int, Cell> cells;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            Cell& c = cells[(qRed(p) >> 5) << 6 | (qGreen(p) >> 5) << 3 | qBlue(p) >> 5];
            c.r += qRed(p), c.g += qGreen(p), c.b += qBlue(p), ++c.count;
        }
    }
    QList<Cell> sorted = cells.values();
    std::sort(sorted.begin(), sorted.end(), [](const Cell& a, const Cell& b) { return a.count > b.count; });
    QList<QRgb> palette;
    for (const Cell& c : sorted.mid(0, 256))
        palette << qRgb(int(c.r / c.count), int(c.g / c.count), int(c.b / c.count));
    return palette;
}

// A picture at most `width` pixels wide, in 256 colours without dithering: the manual ships with the game,
// and a flat picture compresses to a small file.
bool SavePicture(QWidget* widget, const QString& name, int width) {
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.width() > width) image = image.scaledToWidth(width, Qt::SmoothTransformation);
    QDir().mkpath(PictureFolder());
    QImageWriter writer(PictureFolder() + "/" + name + ".png", "png");
    return writer.write(image.convertToFormat(QImage::Format_Indexed8, Palette(image), Qt::ThresholdDither));
}

}  // namespace

class HelpPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTimeScale(0); }

    void setupScreens() {
        auto program = MakeProgram(false);
        program->Start();
        QVERIFY(SavePicture(program->Menu(), "main_menu", 480));
        PlayersScreen players(*program);
        players.show();
        QTest::keyClicks(players.Name(Seat{1}), "Victoria");
        QVERIFY(SavePicture(&players, "players", 480));
        GameTypeScreen type(*program);
        type.show();
        QVERIFY(SavePicture(&type, "game_type", 400));
        HallOfFameScreen list(*program);
        list.show();
        QVERIFY(SavePicture(&list, "hall_of_fame", 360));
    }

    // A game of three a few rounds in: sites owned, prices moved, the log filled.
    void board() {
        auto program = MakeProgram(true);
        program->Start();
        StartGame(*program, 3, {false, false, true, true, false});
        BoardWindow* board = program->Board();
        board->Controller().StopTimers();
        Play& play = program->GamePlay();
        for (auto [seat, company] : {std::pair{1, 2}, {1, 3}, {2, 9}, {3, 15}, {3, 22}, {2, 26}}) {
            play.state.game.CurrentPlayer = ToSeat(seat);
            QVERIFY(BuySite(play, ToSeat(seat), ToCompany(company), "").Accepted());
        }
        play.state.game.CurrentPlayer = Seat{1};
        board->Controller().Refresh();
        QVERIFY(SavePicture(board, "board", 600));

        const std::vector<std::pair<QString, std::function<QWidget*()>>> screens = {
            {"stock_exchange", [&] { return new StockExchangeScreen(*program, board); }},
            {"buildings", [&] { return new BuildingsScreen(*program, board); }},
            {"bonds", [&] { return new BondsScreen(*program, board); }},
            {"bank", [&] { return new BankScreen(*program, board); }},
            {"company_information", [&] { return new CompanyInformationScreen(*program, CompanyId{9}, board); }},
        };
        for (const auto& [name, make] : screens) {
            std::unique_ptr<QWidget> screen(make());
            screen->show();
            QCoreApplication::processEvents();
            QVERIFY2(SavePicture(screen.get(), name, 480), qPrintable(name));
        }
    }

    void squares() {
        auto program = MakeProgram(false);
        program->Start();
        StartGame(*program, 2, {false, false, false, false, false});
        program->Board()->Controller().StopTimers();
        const auto answers = AnswerMessageBoxes();
        const QHash<QString, QString> wanted = {{"chance card", "chance_card"}, {"court", "court"},
                                                {"dice game, thrown", "dice_game"}, {"car race", "car_race"},
                                                {"site purchase", "site_purchase"}};
        int taken = 0;
        for (auto& [name, make] : EveryEventScreen()) {
            if (!wanted.contains(name)) continue;
            auto session = make(program->GamePlay());
            EventScreenDialog dialog(*program, *session, program->Board());
            dialog.show();
            AWAIT(!dialog.Animating(), "the screen's animation ended");
            QVERIFY2(SavePicture(&dialog, wanted[name], 360), qPrintable(name));
            dialog.done(QDialog::Rejected);
            ++taken;
        }
        QCOMPARE(taken, wanted.size());
    }
};

QTEST_MAIN(HelpPicturesTest)
#include "help_pictures_test.moc"

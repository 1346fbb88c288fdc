// The board's scene without a window: a game set up on a program that was never started (no window is
// made), drawn into an image at both layouts; every spot of the board hit-tested where it is drawn; and
// the parts of the picture that follow the state and the view's own state.
#include <QImage>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/board_scene.h"
#include "app/presentation/skin.h"
#include "app/presentation/time_scale.h"
#include "game/board/turn.h"
#include "game/core/setup.h"
#include "game/finance/sites_and_fees.h"

using namespace tycorra;
using namespace tycorra::app;

namespace {

// Four humans on the board, as the new-game screens would set them up, with no window anywhere.
void SetUpFourPlayers(Play& play) {
    QVERIFY(!PrepareGame(play));
    PlayersForm form = DefaultPlayersForm(play.rnd);
    for (Seat seat : AllSeats()) {
        SetParticipate(form, seat, true);
        SetComputer(form, seat, false);
        form.rows[static_cast<std::size_t>(seat)].name = "Player " + std::to_string(seat);
        form.rows[static_cast<std::size_t>(seat)].capital = "10000000";
        ChooseToken(form, seat, seat);
    }
    QVERIFY(!ValidatePlayers(form));
    ApplyPlayers(play, form);
    ApplyGameType(play, GameTypeForm{});
    StartPlay(play);
    LayoutPanels(play.state);
}

// The part of the picture inside a rectangle of the window.
QImage Part(const QImage& picture, const QRect& r) {
    const qreal ratio = picture.devicePixelRatio();
    return picture.copy(QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize()));
}

}  // namespace

class BoardSceneTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTimeScale(0); }

    void everySpotIsFoundWhereItIsDrawn_data() { testing::AddBothLayouts(); }

    void everySpotIsFoundWhereItIsDrawn() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        Play& play = program->GamePlay();
        BoardScene scene(play, program->Look(), large, 1);

        // Before a game only the window bar answers.
        QCOMPARE(scene.SpotAt(scene.CloseBox().center()), BoardSpot{BoardSpot::Close});
        QCOMPARE(scene.SpotAt(scene.SiteLabel(CompanyId{7}).center()), BoardSpot{});

        SetUpFourPlayers(play);
        struct Expected {
            QString what;
            QRect rect;
            BoardSpot spot;
        };
        std::vector<Expected> cases = {
            {"window icon", scene.WindowIcon(), {BoardSpot::WindowIcon}},
            {"minimise box", scene.MinimiseBox(), {BoardSpot::Minimise}},
            {"close box", scene.CloseBox(), {BoardSpot::Close}},
            {"fortune chart", scene.Geometry().fortuneChart, {BoardSpot::FortuneChart}},
            {"index chart", scene.Geometry().indexChart, {BoardSpot::IndexChart}},
        };
        for (int m = 0; m < 3; ++m) cases.push_back({QString("menu %1").arg(m), scene.MenuTitle(m), {BoardSpot::Menu, m}});
        for (CompanyId c : AllCompanies()) cases.push_back({QString("site %1").arg(c), scene.SiteLabel(c), {BoardSpot::Site, c}});
        for (int g = 1; g <= kGroups; ++g) cases.push_back({QString("group %1").arg(g), scene.GroupPlate(g), {BoardSpot::Group, g}});
        // With four players every panel is compact and unfolds by its info button.
        for (const BoardScene::PanelBox& box : scene.PanelBoxes())
            cases.push_back({QString("info button of seat %1").arg(box.seat), scene.InfoButton(box), {BoardSpot::InfoButton, box.seat}});
        // A token standing on a company square chooses that company; on another square it is no spot.
        play.Player(Seat{3}).Position = SquareOfCompany(CompanyId{12});
        play.Player(Seat{4}).Position = Square{5};
        cases.push_back({"a token on site 12", scene.TokenRect(Seat{3}), {BoardSpot::Site, 12}});
        cases.push_back({"a token on the dice game's square", scene.TokenRect(Seat{4}), {}});
        for (const Expected& c : cases) {
            QVERIFY2(scene.Geometry().window.width() > c.rect.right(), qPrintable(c.what));
            const BoardSpot found = scene.SpotAt(c.rect.center());
            QVERIFY2(found == c.spot, qPrintable(QString("%1: found kind %2 index %3").arg(c.what).arg(found.kind).arg(found.index)));
        }
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "the scene made a window");
    }

    void picturesFollowTheStateAndTheView_data() { testing::AddBothLayouts(); }

    void picturesFollowTheStateAndTheView() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        Play& play = program->GamePlay();
        SetUpFourPlayers(play);
        BoardScene scene(play, program->Look(), large, 1);
        scene.SetGameName("Tycorra II");
        scene.Refresh();
        const QImage before = scene.Picture();
        QCOMPARE(before.size(), scene.Geometry().window);
        QCOMPARE(scene.PictureBuilds(), 1);

        // An owner's label on a site, the prison over square 10 and the dice lying on the felt.
        const QRect label = scene.SiteLabel(CompanyId{2});
        const QRect prison = scene.Geometry().OnBoard(kPrisonOnBoard);
        QVERIFY(BuySite(play, Seat{1}, CompanyId{2}, "").Accepted());
        play.Player(Seat{2}).PrisonTurns = 2;
        scene.Invalidate();
        DiceCupPicture& cup = scene.View().cup;
        cup.faces = {5, 3};
        cup.bigDice = cup.smallDice = true;
        const QImage after = scene.Picture();
        QCOMPARE(scene.PictureBuilds(), 2);
        QVERIFY2(Part(before, label) != Part(after, label), "the owner's label is not drawn");
        QVERIFY2(Part(before, prison) != Part(after, prison), "the prison is not drawn");
        QVERIFY2(Part(before, scene.CupArea()) != Part(after, scene.CupArea()), "the dice are not drawn");
        // What did not change stays as it was: the group plates of a board without buildings.
        QCOMPARE(Part(before, scene.GroupPlate(5)), Part(after, scene.GroupPlate(5)));

        // Repainting the moving parts alone leaves the picture of the state as it is.
        scene.View().ticker.shift = 40;
        scene.Picture();
        QCOMPARE(scene.PictureBuilds(), 2);
        testing::SaveScreenshot(after, "board_scene_" + testing::LayoutName(large));
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "the scene made a window");
    }
};

QTEST_MAIN(BoardSceneTest)
#include "board_scene_test.moc"

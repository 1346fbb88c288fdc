// Every dialog of the program at both layouts: it opens wholly on the layout's screen, centred on the
// board window, nothing in it reaches past its edges, and no label or button caption is wider than its
// place. Each event screen is also photographed (the animated ones mid-animation) for looking at.
#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/bank_screen.h"
#include "app/board/board_window.h"
#include "app/board/bonds_screen.h"
#include "app/board/buildings_screen.h"
#include "app/board/stock_exchange_screen.h"
#include "app/core/about_screen.h"
#include "app/core/credits.h"
#include "app/core/game_type_screen.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "event_sessions.h"
#include "app/events/event_scene.h"
#include "app/events/event_screen.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/time_scale.h"
#include "game/endgame/exit_question.h"

using namespace tycorra;
using namespace tycorra::app;
using namespace tycorra::app::testing;

namespace {

// A list's rows scroll inside it: they may lie past its edges.
bool InsideScrollArea(QWidget* widget, QWidget* dialog) {
    // Walks from the widget's parent up to, but not including, the dialog; any scroll area on the
    // way means the widget scrolls and may rightly lie outside the dialog's rect.
    for (QWidget* w = widget->parentWidget(); w && w != dialog; w = w->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(w)) return true;
    return false;
}

// What does not fit in a dialog, one line per fault; empty when everything fits.
QStringList Misfits(SkinnedDialog& dialog, const QRect& screen) {
    QStringList faults;
    // frameGeometry includes the window frame, so a dialog whose title bar hangs off the screen
    // fails even when its inside fits.
    if (!screen.contains(dialog.frameGeometry()))
        faults << QString("the dialog lies at %1,%2 %3 x %4, outside the screen")
                      .arg(dialog.x())
                      .arg(dialog.y())
                      .arg(dialog.width())
                      .arg(dialog.height());
    // findChildren searches recursively, so nested widgets are checked as well as direct children.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // Widgets hidden relative to the dialog, and rows inside a scroll area, are skipped
        // entirely.
        if (!child->isVisibleTo(&dialog) || InsideScrollArea(child, &dialog)) continue;
        // The child's origin is mapped into dialog coordinates; a widget at 10,10 inside a frame
        // placed at 300,200 is therefore checked at 310,210.
        const QRect place(child->mapTo(&dialog, QPoint(0, 0)), child->size());
        if (!dialog.rect().contains(place))
            faults << QString("%1 '%2' reaches past the dialog's edge")
                          .arg(child->metaObject()->className(), child->objectName());
        // Only text labels are measured: picture labels and empty labels have no text to clip.
        if (auto* label = qobject_cast<QLabel*>(child); label && label->pixmap().isNull() && !label->text().isEmpty()) {
            // A wrapping label fits when the height it needs at its present width is at most its
            // height; any other label must have a preferred width no larger than its width.
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            // The text is cut to 60 characters so long paragraphs keep the fault list readable.
            if (!fits) faults << QString("the label '%1' is clipped").arg(label->text().left(60));
        }
        if (auto* button = qobject_cast<PictureButton*>(child)) {
            // The caption is measured in the button's own caption font against its caption
            // rectangle, not against the whole button width.
            if (QFontMetrics(button->CaptionFont()).horizontalAdvance(button->text()) > button->CaptionRect().width())
                faults << QString("the caption '%1' overflows its plate").arg(button->text());
        }
    }
    return faults;
}


}  // namespace

// Each test function builds its own program, so the two layouts never share any windows.
class DialogFitTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function; a time scale of zero shrinks the game's scaled delays to
    // nothing.
    void init() { SetTimeScale(0); }

    void everyDialogFits_data() {
        QTest::addColumn<bool>("large");
        // The column `large` chooses the layout that MakeProgram builds.
        QTest::newRow("800 x 600") << false;
        QTest::newRow("1024 x 768") << true;
    }

    void everyDialogFits() {
        QFETCH(bool, large);
        auto program = MakeProgram(large);
        program->Start();
        StartGame(*program, 2, {false, false, true, false, false});
        BoardWindow* board = program->Board();
        // The board is placed at the origin so that it stands inside the screen rectangle built
        // from (0,0) and the layout's game area.
        board->move(0, 0);
        const QRect screen(QPoint(0, 0), program->Look().GameArea());
        const QString layout = large ? "1024" : "800";
        QStringList faults;
        // Every fault found is prefixed with the dialog's name, so one final report can cover all
        // the dialogs of a layout.
        auto check = [&](SkinnedDialog& dialog, const QString& name) {
            dialog.CentreOn(board->frameGeometry());
            dialog.show();
            // Lets pending show and layout events run, so the geometry is settled before it is
            // measured.
            QCoreApplication::processEvents();
            for (const QString& fault : Misfits(dialog, screen)) faults << name + ": " + fault;
        };

        // Factories rather than ready objects, so each dialog is built only when its turn comes.
        std::vector<std::pair<QString, std::function<SkinnedDialog*()>>> screens = {
            {"players", [&] { return new PlayersScreen(*program); }},
            {"game type", [&] { return new GameTypeScreen(*program); }},
            {"credits", [&] { return new CreditsScreen(*program); }},
            {"about", [&] { return new AboutScreen(*program); }},
            {"hall of fame", [&] { return new HallOfFameScreen(*program); }},
            {"message", [&] {
                 MessageRequest request;
                 request.text = "Victoria has bought the site with its company Harbour Shipping Lines (12).";
                 return new MessageBox(*program, request);
             }},
            {"stock exchange", [&] { return new StockExchangeScreen(*program, board); }},
            {"buildings", [&] { return new BuildingsScreen(*program, board); }},
            {"bonds", [&] { return new BondsScreen(*program, board); }},
            {"bond conditions", [&] { return new BondConditionsScreen(*program, board); }},
            {"bank", [&] { return new BankScreen(*program, board); }},
            {"bank conditions", [&] { return new BankConditionsScreen(*program, board); }},
        };
        for (auto& [name, make] : screens) {
            // The unique_ptr deletes each dialog at the end of its iteration, so only one of them
            // stands at a time.
            std::unique_ptr<SkinnedDialog> dialog(make());
            check(*dialog, name);
        }

        // Kept in a named variable so it lasts through the whole event-screen loop below.
        const auto answers = AnswerMessageBoxes();
        for (auto& [name, make] : EveryEventScreen()) {
            auto session = make(program->GamePlay());
            // The session is declared before the dialog that refers to it, so it is destroyed
            // after the dialog.
            EventScreenDialog dialog(*program, *session, board);
            // The animated screens are photographed halfway through their animation.
            const std::size_t frames = session->View().animation.size();
            std::size_t drawn = 0;
            // The structured-binding name is copied into the lambda by the explicit init-capture.
            connect(&dialog, &EventScreenDialog::FrameDrawn, this, [&, name = name](const AnimationFrame&) {
                // The mid picture is taken on frame (frames + 1) / 2: for 31 frames that is the
                // 16th and for 200 the 100th. A screen without frames never draws one, so it gets
                // no mid picture.
                if (++drawn == (frames + 1) / 2) testing::SaveScreenshot(dialog, "event " + name + " mid " + layout);
            });
            // The first measurement is taken as soon as the dialog shows, while any animation may
            // still be running.
            check(dialog, name);
            AWAIT(!dialog.Animating(), "the screen's animation ended");
            // Measured a second time because the final frame can lay the screen out differently
            // from the first.
            for (const QString& fault : Misfits(dialog, screen)) faults << name + ": " + fault;
            testing::SaveScreenshot(dialog, "event " + name + " " + layout);
            dialog.done(QDialog::Rejected);
        }
        // All faults of the layout are reported together in a single failure.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The rows give the `large` column that is fetched below.
    void everyRowInsideItsScene_data() { AddBothLayouts(); }

    // With four players, the most rows any screen shows: every row a scene draws (a player's, a winner's,
    // a shareholder's) lies inside the scene once its animation has played; the dialog around it fits as
    // above.
    void everyRowInsideItsScene() {
        QFETCH(bool, large);
        auto program = MakeProgram(large);
        program->Start();
        StartGame(*program, kSeats, {false, false, true, true, true});
        BoardWindow* board = program->Board();
        board->move(0, 0);
        const QRect screen(QPoint(0, 0), program->Look().GameArea());
        const double scale = program->Look().Scale();
        const auto answers = AnswerMessageBoxes();
        QStringList faults;
        auto checkScene = [&](EventScreenDialog& dialog, const QString& name) {
            EventScene* scene = dialog.Scene();
            // Dialogs without a scene have no rows to check and are skipped.
            if (!scene) return;
            // The scene's size in 800 x 600 units, with the pixel its rounding may take off.
            const QRectF room(QPointF(0, 0), QSizeF(scene->width() + 1, scene->height() + 1) / scale);
            for (const QRectF& row : scene->RowPlaces())
                if (!room.contains(row))
                    faults << QString("%1: a row at %2,%3 %4 x %5 falls outside its scene of %6 x %7")
                                  .arg(name)
                                  .arg(row.x())
                                  .arg(row.y())
                                  .arg(row.width())
                                  .arg(row.height())
                                  .arg(room.width())
                                  .arg(room.height());
        };
        // The squares' screens, and the two questions that share their dialog.
        auto screens = EveryEventScreen();
        screens.emplace_back("exit question", OneStep([](Play& p) { AskExitQuestion(p); }));
        screens.emplace_back("replace question", OneStep([](Play& p) { AskReplaceGame(p); }));
        for (auto& [name, make] : screens) {
            auto session = make(program->GamePlay());
            EventScreenDialog dialog(*program, *session, board);
            // The dialog is centred by hand here, since this loop shows it directly rather than
            // through `check`.
            dialog.CentreOn(board->frameGeometry());
            dialog.show();
            // Waiting for the animation to end means the rows are checked where they finally rest.
            AWAIT(!dialog.Animating(), qPrintable(name + ": the animation ended"));
            checkScene(dialog, name);
            for (const QString& fault : Misfits(dialog, screen)) faults << name + ": " + fault;
            dialog.done(QDialog::Rejected);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(DialogFitTest)
#include "dialog_fit_test.moc"

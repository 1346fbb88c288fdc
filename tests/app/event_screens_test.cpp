// The event screens through the real dialog: what each key does on each screen, the name box of a site
// purchase, and the animations drawn from the rules' frames.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app_test_support.h"
#include "event_sessions.h"
#include "app/board/board_window.h"
#include "app/board/fortune_report_screen.h"
#include "app/board/share_analysis_screen.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/message_box.h"
#include "app/core/winner_dialog.h"
#include "game/endgame/exit_question.h"
#include "game/endgame/winner.h"
#include "game/events/bills.h"
#include "game/events/car_race.h"
#include "game/events/chance_cards.h"
#include "game/events/court.h"
#include "game/events/dice_game.h"
#include "app/events/event_scene.h"
#include "app/events/event_screen.h"
#include "game/events/luck_coin.h"
#include "game/events/mayor.h"
#include "game/events/robbery.h"
#include "game/events/vacation.h"
#include "game/finance/bonds.h"
#include "game/finance/sites_and_fees.h"
#include "game/market/dividends.h"
#include "game/market/insider.h"
#include "game/market/salary.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"


using namespace tycorra;
using namespace tycorra::app;

namespace {

using namespace tycorra::app::testing;
using Effects = std::array<int, 5>;

// Forwards to the screen's session and keeps every press the dialog makes.
class PressRecorder final : public EventSession {
public:
    explicit PressRecorder(std::unique_ptr<EventSession> inner) : inner_(std::move(inner)) {}
    const EventScreen& View() const override { return inner_->View(); }
    bool Closed() const override { return inner_->Closed(); }
    void Press(int button) override {
        presses.push_back(button);
        inner_->Press(button);
    }
    void TimerFired() override { inner_->TimerFired(); }
    std::optional<std::string> Enter(int field, const std::string& text) override { return inner_->Enter(field, text); }
    void Edit(int field, const std::string& text) override { inner_->Edit(field, text); }
    std::optional<std::vector<AnimationFrame>> Hurry(std::size_t next) const override { return inner_->Hurry(next); }
    EventSession& Inner() { return *inner_; }
    std::vector<int> presses;

private:
    std::unique_ptr<EventSession> inner_;
};

constexpr int kNothing = -1;
const Effects kClosingKeys = {0, 0, 0, kNothing, kNothing};  // Enter, Space, Escape press OK
const std::array<Qt::Key, 5> kKeys = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Y, Qt::Key_N};

void WaitForAnimation(const EventScreenDialog& dialog) { AWAIT(!dialog.Animating(), "the screen's animation ended"); }

void AskExit(Play& play) { AskExitQuestion(play); }
void AskReplace(Play& play) { AskReplaceGame(play); }

// The question asked in a game of one human against a computer player for the Internet hall of fame.
std::function<void(Play&)> AsHallOfFameGame(void (*ask)(Play&)) {
    return [ask](Play& play) {
        GameRecord& g = play.Game();
        g.GameType = GameType::RichestAfterTime;
        g.GameMinutes = 60;
        g.VersusComputer = true;
        g.HallOfFameGame = 2;
        ask(play);
    };
}

// A dialog that is not an event screen, opened on the program's game.
using DialogMaker = std::function<QDialog*(Program&)>;
// For each key (Enter, Space, Escape, Y, N): whether it closes the dialog.
using Closes = std::array<bool, 5>;
constexpr Closes kClosedByEnterSpaceEscape = {true, true, true, false, false};

}  // namespace

Q_DECLARE_METATYPE(SessionMaker)
Q_DECLARE_METATYPE(Effects)
Q_DECLARE_METATYPE(DialogMaker)
Q_DECLARE_METATYPE(Closes)

class EventScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program_;

    Play& GamePlay() { return program_->GamePlay(); }

private slots:
    void initTestCase() {
        SetTimeScale(0);
        program_ = testing::MakeProgram(false);
        program_->Start();
        testing::StartGame(*program_, 2, {false, false, true, false, false});
        GamePlay().Game().CurrentPlayer = Seat{1};
    }

    void keys_data() {
        QTest::addColumn<SessionMaker>("make");
        QTest::addColumn<Effects>("effects");  // the button each key presses: Enter, Space, Esc, Y, N
        using Utility = tycorra::Utility;
        QTest::newRow("chance card") << OneStep(ChanceCardSquare) << kClosingKeys;
        QTest::newRow("electricity") << OneStep([](Play& p) { BillSquare(p, Utility::Electricity); }) << kClosingKeys;
        QTest::newRow("water") << OneStep([](Play& p) { BillSquare(p, Utility::Water); }) << kClosingKeys;
        QTest::newRow("vacation") << OneStep(VacationSquare) << kClosingKeys;
        QTest::newRow("robbery") << OneStep(RobberySquare) << kClosingKeys;
        QTest::newRow("mayor") << OneStep(MayorSquare) << kClosingKeys;
        QTest::newRow("dividend") << OneStep([](Play& p) { DividendSquare(p); }) << kClosingKeys;
        QTest::newRow("insider") << OneStep(InsiderSquare) << kClosingKeys;
        // The court's keys wait for a choice; then they press OK.
        QTest::newRow("court, accused") << Of<CourtSession>() << Effects{kNothing, kNothing, kNothing, kNothing, kNothing};
        QTest::newRow("court, sentenced") << After(Of<CourtSession>(), {CourtSession::kAccept}) << kClosingKeys;
        // Enter and Space negotiate; Escape closes only after the attempt.
        QTest::newRow("salary, offered") << Of<SalaryNegotiationSession>()
                                         << Effects{4, 4, kNothing, kNothing, kNothing};
        QTest::newRow("salary, negotiated") << After(Of<SalaryNegotiationSession>(), {4}) << Effects{5, 5, 5, kNothing, kNothing};
        // The dice game: Enter and Space throw; stopping takes a click while a throw is possible.
        QTest::newRow("dice game") << Of<DiceGameSession>() << Effects{0, 0, kNothing, kNothing, kNothing};
        // The race: no key drives or picks a car; after the race they press OK.
        QTest::newRow("car race, betting") << Of<CarRaceSession>() << Effects{kNothing, kNothing, kNothing, kNothing, kNothing};
        QTest::newRow("car race, over") << After(Of<CarRaceSession>(), {CarRaceSession::kDrive}) << Effects{1, 1, 1, kNothing, kNothing};
        // The coins take a click; the keys press the OK shown at the end.
        QTest::newRow("luck coin, choosing") << Of<LuckCoinSession>() << Effects{kNothing, kNothing, kNothing, kNothing, kNothing};
        QTest::newRow("luck coin, spun") << After(Of<LuckCoinSession>(), {2}) << kClosingKeys;
        // The purchase: Y and N answer; the keys press an enabled OK, Space only while the name box is hidden
        // (in the box, Space, Y and N are typed).
        auto purchase = [](Play& play) {
            LandOnFreeSite(play);
            return std::make_unique<SitePurchaseSession>(play);
        };
        QTest::newRow("site purchase, question") << SessionMaker(purchase) << Effects{kNothing, kNothing, kNothing, 1, 2};
        QTest::newRow("site purchase, naming") << After(purchase, {SitePurchaseSession::kYes})
                                               << Effects{0, kNothing, 0, kNothing, kNothing};
        auto visit = [](Play& play) {
            play.Game().LandedCompany = CompanyId{1};
            play.Company(CompanyId{1}).Owner = Seat{2};
            return std::make_unique<VisitorFeeSession>(play);
        };
        QTest::newRow("visitor's fee") << SessionMaker(visit) << kClosingKeys;
        QTest::newRow("bond drawing, drawn") << Of<BondDrawingSession>() << kClosingKeys;
        // The exit question: Escape and N cancel, Enter and Y save (the game is kept); in a game played for
        // the Internet hall of fame, which cannot be saved, they end.
        QTest::newRow("exit question") << OneStep(AskExit) << Effects{0, kNothing, 2, 0, 2};
        QTest::newRow("exit question, hall of fame") << OneStep(AsHallOfFameGame(AskExit))
                                                     << Effects{1, kNothing, 2, 1, 2};
        // "Save the game in progress?": Y yes, N no, Escape cancel, Enter yes; "End the game in progress?"
        // of the hall-of-fame game: Enter keeps the game (no).
        QTest::newRow("replace question") << OneStep(AskReplace) << Effects{0, kNothing, 2, 0, 1};
        QTest::newRow("replace question, hall of fame") << OneStep(AsHallOfFameGame(AskReplace))
                                                        << Effects{1, kNothing, 2, 0, 1};
    }

    // Each key on each screen, through the real dialog, on a fresh screen each time.
    void keys() {
        QFETCH(SessionMaker, make);
        QFETCH(Effects, effects);
        const auto answers = AnswerMessageBoxes();
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            PressRecorder session(make(GamePlay()));
            EventScreenDialog dialog(*program_, session, program_->Board());
            dialog.show();
            QVERIFY2(QTest::qWaitForWindowExposed(&dialog), "the event screen on the screen");
            WaitForAnimation(dialog);
            // The key goes where a player's would: to the box that has the focus, if any.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
            QTest::keyClick(target, kKeys[k]);
            const int pressed = session.presses.empty() ? kNothing : session.presses.front();
            QVERIFY2(pressed == effects[k], qPrintable(QString("key %1 pressed %2, expected %3")
                                                           .arg(QKeySequence(kKeys[k]).toString())
                                                           .arg(pressed)
                                                           .arg(effects[k])));
            WaitForAnimation(dialog);
            dialog.done(QDialog::Rejected);
        }
    }

    void dialogKeys_data() {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<Closes>("closes");
        // Enter and Space close the charts: the picture button that had the focus ("<", "50 turns") is
        // never pressed by them.
        QTest::newRow("share analysis") << DialogMaker([](Program& program) -> QDialog* {
            return new ShareAnalysisScreen(program, CompanyId{5}, program.Board());
        }) << kClosedByEnterSpaceEscape;
        QTest::newRow("fortune report") << DialogMaker([](Program& program) -> QDialog* {
            return new FortuneReportScreen(program, program.Board());
        }) << kClosedByEnterSpaceEscape;
        QTest::newRow("hall of fame") << DialogMaker([](Program& program) -> QDialog* {
            return new HallOfFameScreen(program, program.Board());
        }) << kClosedByEnterSpaceEscape;
        // The winner screen takes no key: ending, saving or playing on takes a click.
        QTest::newRow("winner") << DialogMaker([](Program& program) -> QDialog* {
            return new WinnerDialog(program, DetermineWinner(program.GamePlay().state), {}, program.Board());
        }) << Closes{false, false, false, false, false};
    }

    // Each key on each dialog, through the real dialog, on a fresh one each time.
    void dialogKeys() {
        QFETCH(DialogMaker, make);
        QFETCH(Closes, closes);
        for (std::size_t k = 0; k < kKeys.size(); ++k) {
            QPointer<QDialog> dialog = make(*program_);
            dialog->show();
            QVERIFY2(QTest::qWaitForWindowExposed(dialog), "the dialog on the screen");
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.data();
            QTest::keyClick(target, kKeys[k]);
            const bool closed = dialog.isNull() || !dialog->isVisible();
            QVERIFY2(closed == closes[k], qPrintable(QString("key %1 %2 the dialog")
                                                         .arg(QKeySequence(kKeys[k]).toString())
                                                         .arg(closed ? "closed" : "left open")));
            if (auto* analysis = qobject_cast<ShareAnalysisScreen*>(dialog.data()))
                QCOMPARE(analysis->Company(), CompanyId{5});  // no key stepped to another company
            if (auto* winner = qobject_cast<WinnerDialog*>(dialog.data())) QVERIFY(winner->result() == 0);
            delete dialog.data();
        }
    }

    // The race played with the mouse: a car clicked, a stake typed, Drive clicked, no Return anywhere. The
    // stake is read as the click leaves its box; a stake above the cash is refused and keeps the race
    // from starting, with the focus left in the box.
    void carRaceWithTheMouseOnly() {
        Play& play = GamePlay();
        CarRaceSession race(play);
        EventScreenDialog dialog(*program_, race, program_->Board());
        dialog.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&dialog), "the event screen on the screen");
        const double s = program_->Look().Scale();
        QTest::mouseClick(dialog.Scene(), Qt::LeftButton, {}, QPoint(int((250 + 20) * s), int((240 + 12 + 10) * s)));
        QCOMPARE(race.Rows()[0].car, 1);
        QLineEdit* stake = dialog.Fields().front();
        QTest::mouseClick(stake, Qt::LeftButton);
        const Money cash = play.Player(Seat{1}).Cash;
        QTest::keyClicks(stake, QString::number(cash.RoundedWhole() + 1));
        QString refusal;
        QPointer<QTimer> answer = testing::WhenShown<MessageBox>([&refusal](MessageBox* box) {
            refusal = box->Text();
            box->OkButton()->click();
        });
        PictureButton* drive = dialog.Buttons()[CarRaceSession::kDrive];
        QTest::mouseClick(drive, Qt::LeftButton);
        delete answer.data();
        QCOMPARE(refusal, QString("Victoria doesn't have that money to bet."));
        QCOMPARE(race.Result().winner, 0);
        QCOMPARE(race.Rows()[0].bet, Money());
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(stake));  // the box keeps the focus

        stake->selectAll();
        QTest::keyClicks(stake, "250000");
        QTest::mouseClick(drive, Qt::LeftButton);
        QCOMPARE(race.Rows()[0].bet, 250'000_usd);
        QVERIFY(race.Result().winner >= 1 && race.Result().winner <= 3);
        const Money won = race.Result().winner == 1 ? 750'000_usd : -250'000_usd;
        QCOMPARE(play.Player(Seat{1}).Cash, cash + won);
        QTest::mouseClick(dialog.Buttons()[CarRaceSession::kOk], Qt::LeftButton);
        QVERIFY(race.Closed());
    }

    // The name box of a purchase: deleting the name greys OK at once, typing a new one brings it back at
    // once, and Enter buys under the new name.
    void nameBoxButtonsFollowTyping() {
        Play& play = GamePlay();
        LandOnFreeSite(play);
        const CompanyId company = play.Game().LandedCompany;
        SitePurchaseSession session(play);
        EventScreenDialog dialog(*program_, session, program_->Board());
        dialog.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&dialog), "the event screen on the screen");
        QTest::keyClick(&dialog, Qt::Key_Y);
        QCOMPARE(dialog.Fields().size(), std::size_t{1});
        QLineEdit* box = dialog.Fields().front();
        AWAIT(box->hasFocus(), "the focus in the text box");
        PictureButton* ok = dialog.Buttons()[SitePurchaseSession::kOk];
        QVERIFY(ok->isVisible() && ok->isEnabled());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "   ");
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(box, Qt::Key_Return);  // OK is greyed: Enter does nothing
        QVERIFY(!session.Closed());
        QTest::keyClicks(box, "Acme Yachts");
        QVERIFY(ok->isEnabled());
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(session.Closed());
        QCOMPARE(play.Company(company).Owner, Seat{1});
        QCOMPARE(QString::fromStdString(play.Company(company).Name), QString("Acme Yachts"));
    }

    // A race on screen: a car picked with the mouse, a stake typed, Drive clicked; every tick draws the cars
    // where the rules put them, and the result screen's OK can be clicked.
    void carRaceOnScreen() {
        Play& play = GamePlay();
        CarRaceSession race(play);
        EventScreenDialog dialog(*program_, race, program_->Board());
        dialog.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&dialog), "the event screen on the screen");
        EventScene* scene = dialog.Scene();
        QVERIFY(scene);
        QCOMPARE(scene->Shown(), (std::vector<int>{kRaceStartX, kRaceStartX, kRaceStartX}));
        // Row 0 is Victoria's: the green car, then $1,000.
        const double s = program_->Look().Scale();
        QTest::mouseClick(scene, Qt::LeftButton, {}, QPoint(int((250 + 62 + 20) * s), int((240 + 12 + 10) * s)));
        QCOMPARE(race.Rows()[0].car, 2);
        QLineEdit* stake = dialog.Fields().front();
        QTest::keyClicks(stake, "1000");
        QCOMPARE(stake->text(), QString("1,000"));  // grouped as it is typed
        QTest::keyClick(stake, Qt::Key_Return);
        QCOMPARE(race.Rows()[0].bet, 1'000_usd);

        std::vector<std::vector<int>> drawn;
        connect(&dialog, &EventScreenDialog::FrameDrawn, this, [&](const AnimationFrame& frame) {
            QCOMPARE(scene->Shown(), frame.values);
            drawn.push_back(scene->Shown());
        });
        QTest::keyClick(&dialog, Qt::Key_Return);  // no key drives
        QVERIFY(drawn.empty() && !race.Result().winner);
        dialog.Buttons()[CarRaceSession::kDrive]->click();
        const Race& result = race.Result();
        QVERIFY(result.winner >= 1 && result.winner <= 3);
        QCOMPARE(drawn.size(), result.ticks.size());
        for (std::size_t i = 0; i < drawn.size(); ++i)
            QCOMPARE(drawn[i], (std::vector<int>{result.ticks[i][0], result.ticks[i][1], result.ticks[i][2]}));
        QVERIFY(drawn.back()[static_cast<std::size_t>(result.winner - 1)] < kRaceFinishX);
        PictureButton* ok = dialog.Buttons()[CarRaceSession::kOk];
        QVERIFY(ok->isVisible() && ok->isEnabled());
        ok->click();
        QVERIFY(race.Closed());
    }

    // The dice game on screen: each throw plays the cup's steps with the dice thrown before; the new die
    // lies on its place once the cup has stood up again.
    void diceGameOnScreen() {
        DiceGameSession game(GamePlay());
        GamePlay().options.DiceAnimation = true;
        EventScreenDialog dialog(*program_, game, program_->Board());
        dialog.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&dialog), "the event screen on the screen");
        EventScene* scene = dialog.Scene();
        QVERIFY(scene);
        std::vector<int> facesBefore(8, 0);
        int frames = 0;
        connect(&dialog, &EventScreenDialog::FrameDrawn, this, [&](const AnimationFrame& frame) {
            const std::vector<int> shown = scene->Shown();
            QCOMPARE(shown.front(), frame.values.at(1));  // the cup's picture of this step
            QCOMPARE(std::vector<int>(shown.begin() + 1, shown.end()), facesBefore);
            ++frames;
        });
        for (int throwNo = 0; throwNo < 3 && game.Total() < 21; ++throwNo) {
            frames = 0;
            QTest::keyClick(&dialog, Qt::Key_Space);
            QCOMPARE(frames, 31);
            const std::vector<int> shown = scene->Shown();
            std::vector<int> faces(game.Dice().begin(), game.Dice().end());
            QCOMPARE(std::vector<int>(shown.begin() + 1, shown.end()), faces);
            QCOMPARE(faces[static_cast<std::size_t>(throwNo)] > 0, true);
            facesBefore = faces;
        }
        dialog.Buttons()[DiceGameSession::kStop]->click();
        QVERIFY(game.Closed());
    }

    // The bond drawing: the ten numbers tick into place before the winners show, nothing is paid while
    // they tick, and a press meanwhile only hurries the rest: one tick per place.
    void bondDrawingNumbersBeforeWinners() {
        for (const bool hurry : {false, true}) {
            BondDrawingSession drawing(GamePlay());
            const Money cash = GamePlay().Player(Seat{1}).Cash;
            EventScreenDialog dialog(*program_, drawing, program_->Board());
            std::vector<int> places;
            std::vector<int> durations;
            connect(&dialog, &EventScreenDialog::FrameDrawn, this, [&](const AnimationFrame& frame) {
                const std::vector<int> shown = dialog.Scene()->Shown();
                QCOMPARE(shown.at(static_cast<std::size_t>(frame.values.at(0))), frame.values.at(1));
                QCOMPARE(shown.back(), 0);  // no winners yet
                places.push_back(frame.values.at(0));
                durations.push_back(frame.durationMs);
                if (hurry && places.size() == 30) QTest::keyClick(&dialog, Qt::Key_Return);
            });
            dialog.show();
            AWAIT(!places.empty(), "the places drawn");
            WaitForAnimation(dialog);
            QVERIFY(!drawing.Closed());
            QCOMPARE(GamePlay().Player(Seat{1}).Cash, cash);
            const std::vector<int> shown = dialog.Scene()->Shown();
            for (int place = 0; place < 10; ++place)
                QCOMPARE(shown[static_cast<std::size_t>(place)], drawing.Result().numbers[static_cast<std::size_t>(place)]);
            QCOMPARE(shown.back(), 1);
            if (hurry) {
                // Place 1 was on its tenth tick: it and places 2..9 each stand on one tick of 150 ms.
                QCOMPARE(places.size(), std::size_t{30 + 9});
                QCOMPARE(std::vector<int>(durations.begin() + 30, durations.end()), std::vector<int>(9, 150));
            } else {
                QCOMPARE(places.size(), std::size_t{200});
            }
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(drawing.Closed());
        }
    }

    // The visitor's fee: the night icons light one by one, and the cost shows when the last is lit.
    void nightsLightOneByOne() {
        Play& play = GamePlay();
        play.Game().LandedCompany = CompanyId{2};
        play.Company(CompanyId{2}).Owner = Seat{2};
        play.Company(CompanyId{2}).MainBuilding = 2;
        play.Company(CompanyId{2}).MainBuildingFee = 10'000_usd;
        VisitorFeeSession visit(play);
        QVERIFY(visit.Nights() > 0);
        EventScreenDialog dialog(*program_, visit, program_->Board());
        std::vector<int> lit;
        connect(&dialog, &EventScreenDialog::FrameDrawn, this, [&](const AnimationFrame&) {
            const std::vector<int> shown = dialog.Scene()->Shown();
            lit.push_back(shown.at(0));
            QCOMPARE(shown.at(1), 0);  // the cost waits for the last night
        });
        dialog.show();
        WaitForAnimation(dialog);
        AWAIT_COMPARE(dialog.Scene()->Shown(), (std::vector<int>{visit.Nights(), 1}));
        std::vector<int> expected;
        for (int n = 1; n <= visit.Nights(); ++n) expected.push_back(n);
        QCOMPARE(lit, expected);
        QTest::keyClick(&dialog, Qt::Key_Space);
        QVERIFY(visit.Closed());
        play.Company(CompanyId{2}).MainBuilding = 0;
    }
};

QTEST_MAIN(EventScreensTest)
#include "event_screens_test.moc"

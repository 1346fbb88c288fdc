#include "event_sessions.h"

#include <QApplication>

#include "app/core/message_box.h"
#include "game/events/bills.h"
#include "game/events/car_race.h"
#include "game/events/chance_cards.h"
#include "game/events/court.h"
#include "game/events/dice_game.h"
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

namespace tycorra::app::testing {

namespace {

// Keeps the screens a one-step square shows, answering each with its computer answer.
class ScreenCapture final : public Table {
public:
    bool ShowMessage(const Play&, const MessageRequest&) override { return true; }
    int ShowEventScreen(const Play&, const EventScreen& screen) override {
        shown.push_back(screen);
        return screen.computerAnswer;
    }
    void RunEventSession(const Play&, EventSession&) override {}
    void PlaySound(const Play&, Sound) override {}
    void Wait(const Play&, int) override {}
    void Redraw(const Play&, tycorra::Redraw) override {}
    void AnimateDice(Play&) override {}
    void WalkToken(Play&, int) override {}
    void SetBoardEnabled(const Play&, bool) override {}
    void ArmComputerDriver(const Play&) override {}
    std::vector<EventScreen> shown;
};

// The last screen a square shows, run on a copy of the game so that the game itself is unchanged.
EventScreen ScreenOf(Play& play, const std::function<void(Play&)>& square) {
    ScreenCapture capture;
    Play copy(capture, play.rnd, play.looks);
    copy.state = play.state;
    copy.options = play.options;
    square(copy);
    if (capture.shown.empty()) return {};
    return capture.shown.back();
}

}  // namespace

// The message boxes a press may open (a re-rated credit, a refused stake) are answered at once.
std::unique_ptr<QTimer> AnswerMessageBoxes() {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        if (auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget())) box->OkButton()->click();
    });
    timer->start();
    return timer;
}

SessionMaker OneStep(std::function<void(Play&)> square) {
    return [square](Play& play) { return std::make_unique<OneStepSession>(ScreenOf(play, square)); };
}

// A session brought to the state under test by presses before the key.
SessionMaker After(SessionMaker make, std::vector<int> presses) {
    return [make, presses](Play& play) {
        auto session = make(play);
        for (int b : presses) session->Press(b);
        return session;
    };
}

// The first free site the current player can afford, set as the landed company.
void LandOnFreeSite(Play& play) {
    // A player lands only when he walks, so never while a court case of an earlier screen holds him.
    play.Current().PrisonTurns = 0;
    for (CompanyId c : AllCompanies())
        if (play.Company(c).Owner == 0 && SiteDeposit(play.Company(c).SitePrice) <= play.Current().Cash) {
            play.Game().LandedCompany = ToCompany(c);
            return;
        }
}


std::vector<std::pair<QString, SessionMaker>> EveryEventScreen() {
    auto purchase = [](Play& play) {
        LandOnFreeSite(play);
        return std::make_unique<SitePurchaseSession>(play);
    };
    // The owner has built on the site, so the visitor stays some nights and the icons light.
    auto visit = [](Play& play) {
        play.Game().LandedCompany = CompanyId{1};
        play.Company(CompanyId{1}).Owner = Seat{2};
        play.Company(CompanyId{1}).MainBuilding = 3;
        play.Company(CompanyId{1}).MainBuildingFee = 10'000_usd;
        return std::make_unique<VisitorFeeSession>(play);
    };
    return {
        {"chance card", OneStep(ChanceCardSquare)},
        {"electricity", OneStep([](Play& p) { BillSquare(p, Utility::Electricity); })},
        {"water", OneStep([](Play& p) { BillSquare(p, Utility::Water); })},
        {"vacation", OneStep(VacationSquare)},
        {"robbery", OneStep(RobberySquare)},
        {"mayor", OneStep(MayorSquare)},
        {"dividend", OneStep([](Play& p) { DividendSquare(p); })},
        // Both players hold shares of every company, so the dividend goes to a ledger of two.
        {"dividend, paid", OneStep([](Play& p) {
             for (CompanyId c : AllCompanies())
                 for (int seat : {1, 2}) p.state.holdings.Shares(ToSeat(seat), c) = Quantity::Whole(1'500);
             DividendSquare(p);
         })},
        {"insider", OneStep(InsiderSquare)},
        {"court", Of<CourtSession>()},
        {"court, sentenced", After(Of<CourtSession>(), {CourtSession::kAccept})},
        {"salary", Of<SalaryNegotiationSession>()},
        {"salary, negotiated", After(Of<SalaryNegotiationSession>(), {SalaryNegotiationSession::kNegotiate})},
        {"dice game", Of<DiceGameSession>()},
        {"dice game, thrown", After(Of<DiceGameSession>(), {DiceGameSession::kThrow, DiceGameSession::kThrow})},
        {"car race", Of<CarRaceSession>()},
        {"car race, over", After(Of<CarRaceSession>(), {CarRaceSession::kDrive})},
        {"luck coin", Of<LuckCoinSession>()},
        {"luck coin, spun", After(Of<LuckCoinSession>(), {2})},
        {"site purchase", SessionMaker(purchase)},
        {"site purchase, naming", After(purchase, {SitePurchaseSession::kYes})},
        {"visitor's fee", SessionMaker(visit)},
        {"bond drawing", Of<BondDrawingSession>()},
    };
}

}  // namespace tycorra::app::testing

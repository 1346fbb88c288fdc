// The stock exchange, the bank and the bonds opened from the board for a human: an order typed and placed, a buy
// beyond the cash, borrowing within and beyond the limit, closing with Escape and at the throw, and a
// picture of each screen at 1024 x 768.
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/bank_screen.h"
#include "app/board/board_controller.h"
#include "app/board/business_screens.h"
#include "app/board/board_window.h"
#include "app/board/bonds_screen.h"
#include "app/board/buildings_screen.h"
#include "app/board/fortune_report_screen.h"
#include "app/board/screen_charts.h"
#include "app/board/share_analysis_screen.h"
#include "app/board/stock_exchange_screen.h"
#include "game/core/format.h"
#include "app/core/message_box.h"
#include "game/board/turn_phase.h"
#include "game/core/setup.h"
#include "game/finance/bonds.h"
#include "game/finance/fortune.h"
#include "game/finance/buildings.h"
#include "game/finance/loans.h"
#include "game/market/share_chart.h"
#include "game/market/stock_trading.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;

// Lets a TurnPhase sit in a QtTest data column, which the chart test's rows need for
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(tycorra::TurnPhase)

namespace {

// Indices passed to BoardWindow::Button for the board's business buttons; each test opens its
// screen by pressing the matching one.
constexpr int kStockExchangeButton = 1;
constexpr int kBuildingsButton = 2;
constexpr int kBondsButton = 3;
constexpr int kBankButton = 4;

// A new game of two humans straight onto the board.
void StartGame(Program& program) {
    // Two human players go straight to the board; stopping the controller's timers leaves the test
    // to move the game on by its own calls.
    testing::StartGame(program, 2, {false, false, false, false, false});
    program.Board()->Controller().StopTimers();
}

// Sends a press and then a release at the button's centre, as two separate events.
void Press(ActionButton* button) {
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
}

// Presses the board's button and then reads the screen back through the given BusinessScreens
// getter, e.g. Open(board, kBankButton, &BusinessScreens::Bank). It returns null both when no
// screen was opened and when the one opened never became exposed, so a single QVERIFY2 at the call
// covers both cases.
template <class Screen>
Screen* Open(BoardWindow* board, int button, Screen* (BusinessScreens::*shown)() const) {
    Press(board->Button(button));
    Screen* screen = (board->Screens().*shown)();
    if (screen && !QTest::qWaitForWindowExposed(screen)) return nullptr;
    return screen;
}

// Places an order or a bank transaction that is refused, and returns the message it showed.
QString RefusalOf(const std::function<void()>& action) {
    // The answer is set up before the action because the message box appears inside action() and
    // has to be read and dismissed there. If no box shows, the text stays empty and the caller's
    // comparison fails.
    QString text;
    testing::WhenShown<MessageBox>([&](MessageBox* box) {
        text = box->Text();
        box->OkButton()->click();
    });
    action();
    return text;
}

// Saves a picture of the screen once it has settled, under the given name.
void Save(QWidget* screen, const QString& name) { testing::SaveSettledScreenshot(*screen, name); }

}  // namespace

class BusinessScreensTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function, so each one starts with the time scale at 0.
    void init() { SetTimeScale(0); }

    void typedBuyIsBookedAndRefreshesTheBoard() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        // The seat whose turn it is when the game starts; every order below is booked against it.
        const Seat seat = play.state.game.CurrentPlayer;
        auto* screen = Open(board, kStockExchangeButton, &BusinessScreens::StockExchange);
        QVERIFY2(screen, "the stock exchange on the screen");
        QVERIFY(screen->BuyOrder());
        // A freshly opened exchange is on the buy side with company 1 selected, so the two Downs
        // below land on company 3.
        QCOMPARE(screen->SelectedCompany(), CompanyId{1});

        // Down moves the selection, and the order panel follows the typed quantity, grouped.
        QTest::keyClick(screen->QuantityBox(), Qt::Key_Down);
        QTest::keyClick(screen->QuantityBox(), Qt::Key_Down);
        QCOMPARE(screen->SelectedCompany(), CompanyId{3});
        // The digits are typed one by one and the box regroups them, so 1500 reads back as
        // "1,500".
        QTest::keyClicks(screen->QuantityBox(), "1500");
        QCOMPARE(screen->QuantityBox()->text(), QString("1,500"));
        // The expected figures come from the same OrderPanel the game uses. The test therefore
        // checks what the panel shows, not the arithmetic behind it. Entry 1 of the texts is not
        // compared.
        const OrderFigures expected = OrderPanel(play.state, CompanyId{3}, true, Quantity::Whole(1500));
        const auto shown = screen->OrderTexts();
        QCOMPARE(shown[0], QString::fromStdString(FormatDollars(expected.rate)));
        QCOMPARE(shown[2], QString::fromStdString(FormatDollars(expected.fee)));
        QCOMPARE(shown[3], QString::fromStdString(FormatDollars(expected.total)));

        // Cash before the order, so the debit can be checked as exactly the panel's total.
        const Money cash = play.Player(seat).Cash;
        board->repaint();  // whatever was still to be drawn, drawn now
        // Counts scene builds before the order, so the AWAIT below can tell that the board was
        // drawn again because of it.
        const int scenes = board->Scene().PictureBuilds();
        QTest::mouseClick(screen->OrderButton(), Qt::LeftButton);
        QCOMPARE(play.state.holdings.Shares(seat, CompanyId{3}), Quantity::Whole(1500));
        QCOMPARE(play.Player(seat).Cash, cash - expected.total);
        // A booked order empties the quantity box, and the holding column then shows the new
        // 1,500.
        QVERIFY(screen->QuantityBox()->text().isEmpty());
        QCOMPARE(screen->HoldingTexts()[0], QString("1,500"));
        AWAIT(board->Scene().PictureBuilds() > scenes, "the board drawn again after the order");

        // The portfolio lists the holding; its totals come from the same rules.
        screen->ShowPortfolio(true);
        // Row 0 is the only holding; column 1 holds its share count.
        QCOMPARE(screen->PortfolioList()->item(0, 1)->text(), QString("1,500"));
        const Portfolio portfolio = PortfolioOf(play.state, seat);
        QCOMPARE(screen->PortfolioTotals()[0], QString::fromStdString(FormatDollars(portfolio.marketValue)));
        QCOMPARE(screen->PieLabels(), QStringList{QString::fromStdString(play.Company(CompanyId{3}).Name)});
        // The holding's order button takes it back to the trading tab, quantity box emptied.
        QTest::keyClick(screen, Qt::Key_Up);  // stays on the only holding
        QCOMPARE(screen->SelectedCompany(), CompanyId{3});
        // Only the single holding's row has an order button; row 1 has none.
        QVERIFY(screen->PortfolioOrderButton(0));
        QVERIFY(!screen->PortfolioOrderButton(1));
        QTest::mouseClick(screen->PortfolioOrderButton(0), Qt::LeftButton);
        QVERIFY(!screen->PortfolioShown());
        QCOMPARE(screen->SelectedCompany(), CompanyId{3});
        QVERIFY(screen->QuantityBox()->text().isEmpty());

        // Closing may happen after the key event returns, hence the AWAIT rather than an immediate
        // check.
        QTest::keyClick(screen, Qt::Key_Escape);
        AWAIT(!board->Screens().StockExchange(), "the stock exchange closed");
    }

    void priceChartFollowsTheSelectionAndKeepsOneSeries() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        auto* screen = Open(program->Board(), kStockExchangeButton, &BusinessScreens::StockExchange);
        QVERIFY2(screen, "the stock exchange on the screen");
        screen->ShowChart();
        QVERIFY(screen->ChartShown());
        // PageDown jumps from company 1 straight to company 7.
        QTest::keyClick(screen, Qt::Key_PageDown);
        QCOMPARE(screen->SelectedCompany(), CompanyId{7});
        // The chart over 30 periods is built by the game's own ShareChartOf. The screen's series
        // must match it point for point and carry its caption.
        const ShareChart expected = ShareChartOf(play.state, CompanyId{7}, 30);
        QCOMPARE(screen->SharePrices().name, QString::fromStdString(expected.caption));
        QCOMPARE(screen->SharePrices().points, Points(expected.share));
        QVERIFY(!screen->SharePrices().points.isEmpty());
        QCOMPARE(screen->SharePrices().points.back().y(), expected.share.back().second);
        // The chart's last point is the company's current share price.
        QCOMPARE(expected.share.back().second, play.Company(CompanyId{7}).SharePrice.ToDouble());  // the latest period
        // Changing the period count rebuilds the series from the 100-period chart.
        screen->SetPeriods(100);
        QCOMPARE(screen->SharePrices().points, Points(ShareChartOf(play.state, CompanyId{7}, 100).share));

        // With the share's line switched off the index's cannot be.
        screen->ShowShare()->click();
        QVERIFY(!screen->SharePrices().shown);
        QVERIFY(!screen->ShowIndex()->isEnabled());
        screen->ShowShare()->click();
        QVERIFY(screen->ShowIndex()->isEnabled());
    }

    void buyBeyondTheCashIsRefused() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        const Seat seat = play.state.game.CurrentPlayer;
        auto* screen = Open(program->Board(), kStockExchangeButton, &BusinessScreens::StockExchange);
        QVERIFY2(screen, "the stock exchange on the screen");
        // Without holdings the portfolio selects no company and shows zero totals.
        screen->ShowPortfolio(true);
        // With no holdings the portfolio leaves no company selected. Going back to trading selects
        // company 1 again.
        QCOMPARE(screen->SelectedCompany(), kNoCompany);
        QCOMPARE(screen->PortfolioTotals(), (std::array<QString, 4>{"$0", "$0", "$0", "0.00%"}));
        QVERIFY(screen->PieLabels().isEmpty());
        screen->ShowPortfolio(false);
        QCOMPARE(screen->SelectedCompany(), CompanyId{1});

        // The most shares the cash pays for is granted; one more is not.
        const Money cash = play.Player(seat).Cash;
        const Money ask = play.Company(CompanyId{1}).AskPrice;
        // Starting estimate for the largest affordable count. With cash 1,000,000 and ask 10 it
        // gives 1,000,000 / 10 / 1.01 = 99,009. The loop then counts up while most + 1 still costs
        // no more than the cash by OrderPanel's total. It only counts up, so it relies on the
        // estimate being at or below the true maximum.
        long long most = static_cast<long long>(cash.ToDouble() / ask.ToDouble() / 1.01);
        while (OrderPanel(play.state, CompanyId{1}, true, Quantity::Whole(most + 1)).total <= cash) ++most;
        // One share past what the cash pays for is typed, and Return places the order from the
        // box.
        QTest::keyClicks(screen->QuantityBox(), QString::number(most + 1));
        const QString text = RefusalOf([&] { QTest::keyClick(screen->QuantityBox(), Qt::Key_Return); });
        QCOMPARE(text, QString("Total order amount is larger than your cash capital!"));
        // The refused order leaves the cash and the holding untouched.
        QCOMPARE(play.Player(seat).Cash, cash);
        QCOMPARE(play.state.holdings.Shares(seat, CompanyId{1}), Quantity());

        // The box is cleared before retyping, so the new digits do not add to the refused
        // quantity.
        screen->QuantityBox()->clear();
        QTest::keyClicks(screen->QuantityBox(), QString::number(most));
        QTest::keyClick(screen->QuantityBox(), Qt::Key_Return);
        QCOMPARE(play.state.holdings.Shares(seat, CompanyId{1}), Quantity::Whole(most));
        // Buying the most affordable count must not drive the cash below zero.
        QVERIFY(play.Player(seat).Cash >= Money());

        // Selling one share more than the holding is refused.
        screen->SetBuy(false);
        const Money afterBuy = play.Player(seat).Cash;
        QTest::keyClicks(screen->QuantityBox(), QString::number(most + 1));
        QCOMPARE(RefusalOf([&] { QTest::keyClick(screen->QuantityBox(), Qt::Key_Return); }),
                 QString("\nYou are trying to sell more shares than you own!"));
        QCOMPARE(play.Player(seat).Cash, afterBuy);
        QCOMPARE(play.state.holdings.Shares(seat, CompanyId{1}), Quantity::Whole(most));
    }

    void bankLendsWithinTheLimitOnly() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        const Seat seat = play.state.game.CurrentPlayer;
        auto* bank = Open(program->Board(), kBankButton, &BusinessScreens::Bank);
        QVERIFY2(bank, "the bank on the screen");
        // The borrowing room left to this player; the bank's sixth figure (index 5) shows it
        // formatted in dollars.
        const Money space = RemainingLoanSpace(play.state, seat);
        QVERIFY(space > Money());
        QCOMPARE(bank->Figures()[5], QString::fromStdString(FormatDollars(space)));

        // One dollar over the space is refused with the player's limit.
        const Money cash = play.Player(seat).Cash;
        // One dollar over the room, taken from the room rounded to whole dollars.
        QTest::keyClicks(bank->AmountBox(), QString::number(space.RoundedWhole() + 1));
        const QString text = RefusalOf([&] { QTest::mouseClick(bank->ActionButton(), Qt::LeftButton); });
        // The refusal names the player and the limit, after a leading newline.
        QCOMPARE(text, QString::fromStdString("\n" + play.Player(seat).Name + " may maximum have a loan of " +
                                              FormatDollars(space)));
        QCOMPARE(play.Player(seat).Loans, Money());
        QCOMPARE(play.Player(seat).Cash, cash);

        // The whole space is granted.
        bank->AmountBox()->clear();
        // Exactly the room is typed and granted with Return. Loans rise by the room, cash rises by
        // the same amount, and the remaining room reads $0.
        QTest::keyClicks(bank->AmountBox(), QString::number(space.RoundedWhole()));
        QTest::keyClick(bank->AmountBox(), Qt::Key_Return);
        QCOMPARE(play.Player(seat).Loans, space);
        QCOMPARE(play.Player(seat).Cash, cash + space);
        QCOMPARE(bank->Figures()[5], QString("$0"));
        // The box is emptied: a second Enter borrows nothing more.
        QCOMPARE(bank->AmountBox()->text(), QString());
        // The second Enter on the empty box brings up a message box, answered by this handler. The
        // handler's timer is deleted afterwards so it cannot dismiss some later box. The QPointer
        // makes the delete a no-op if the timer is already gone.
        QPointer<QTimer> answer = testing::WhenShown<MessageBox>([](MessageBox* box) { box->OkButton()->click(); });
        QTest::keyClick(bank->AmountBox(), Qt::Key_Return);
        delete answer.data();
        QCOMPARE(play.Player(seat).Loans, space);

        // The amortize tab offers the whole debt, which the cash covers; paying it clears the loans.
        bank->ShowAmortize(true);
        // The amortize tab prefills the whole debt. Return repays it, and cash goes back to what
        // it was before the loan.
        QCOMPARE(bank->AmountBox()->text(), QString::fromStdString(FormatAmount(space)));
        QTest::keyClick(bank->AmountBox(), Qt::Key_Return);
        QCOMPARE(play.Player(seat).Loans, Money());
        QCOMPARE(play.Player(seat).Cash, cash);

        QTest::keyClick(bank, Qt::Key_Escape);
        AWAIT(!program->Board()->Screens().Bank(), "the bank closed");
    }

    void screensCloseWhenTheDiceAreThrown() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        QVERIFY(Open(board, kStockExchangeButton, &BusinessScreens::StockExchange));
        QVERIFY(Open(board, kBankButton, &BusinessScreens::Bank));
        QVERIFY(Open(board, kBondsButton, &BusinessScreens::Bonds));
        // The closing is asked of the table directly instead of throwing the dice. AWAIT allows
        // for the three screens going away after the call.
        play.table.CloseBusinessScreens(play);
        AWAIT(!board->Screens().StockExchange() && !board->Screens().Bank() && !board->Screens().Bonds(), "the business screens closed by the throw");
    }

    // The board's charts open their screens without blocking the board at any time of a game but a throw:
    // during a computer player's turn too, and a site clicked meanwhile still reaches the board. The throw
    // closes them.
    void chartsOpenBesideTheBoardButNotDuringAThrow_data() {
        // Six rows: each of the two charts in three phases. Only the Throwing rows expect no
        // screen to open.
        QTest::addColumn<bool>("index");
        QTest::addColumn<TurnPhase>("phase");
        QTest::addColumn<bool>("opens");
        for (bool index : {true, false}) {
            const char* chart = index ? "index chart" : "fortune chart";
            QTest::addRow("%s, a human's turn", chart) << index << TurnPhase::HumanToMove << true;
            QTest::addRow("%s, a computer player's turn", chart) << index << TurnPhase::ComputerToMove << true;
            QTest::addRow("%s, a throw", chart) << index << TurnPhase::Throwing << false;
        }
    }

    void chartsOpenBesideTheBoardButNotDuringAThrow() {
        QFETCH(bool, index);
        QFETCH(TurnPhase, phase);
        QFETCH(bool, opens);
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        // The phase is set directly, so one board serves every row without playing up to that
        // moment.
        play.Game().Phase = phase;
        // Clicks the centre of the chosen chart's area in the scene's geometry.
        const QRect chart = index ? board->Scene().Geometry().indexChart : board->Scene().Geometry().fortuneChart;
        QTest::mouseClick(board, Qt::LeftButton, {}, chart.center());
        QDialog* screen = index ? static_cast<QDialog*>(board->Screens().ShareAnalysis())
                                : static_cast<QDialog*>(board->Screens().FortuneReport());
        // The getter returns null unless the click opened the screen. Rows expected not to open
        // stop here.
        QCOMPARE(screen != nullptr, opens);
        if (!opens) return;
        QVERIFY2(QTest::qWaitForWindowExposed(screen), "the chart's screen on the screen");
        // The screen is modeless and no modal widget is active. The next click on company 9's site
        // label therefore reaches the board and opens the company information.
        QVERIFY(!screen->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{9}).center());
        QVERIFY(board->Screens().CompanyInformation());
        play.table.CloseBusinessScreens(play);
        AWAIT(!board->Screens().ShareAnalysis() && !board->Screens().FortuneReport(), "the chart's screen closed by the throw");
    }

    void bondSeriesAreBoughtAndSoldWhole() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        const Seat seat = play.state.game.CurrentPlayer;
        auto* screen = Open(program->Board(), kBondsButton, &BusinessScreens::Bonds);
        QVERIFY2(screen, "the bonds screen on the screen");
        // The buy tab lists 100 loans and 1000 series rows for the chosen loan.
        QCOMPARE(screen->LoanList()->rowCount(), 100);
        QCOMPARE(screen->SeriesList()->rowCount(), 1000);
        screen->ChooseLoan(BondLoan{5});
        // Row 999 is the last of the 1000 series rows.
        QCOMPARE(screen->SeriesList()->item(999, 0)->text(), QString(" 105 - 1999"));

        // Ten series from the first, bought whole: the cash pays $1,000,000 each and the board's count follows.
        const Money cash = play.Player(seat).Cash;
        // The choose button with 10 ticks the next ten free series starting at the first. The
        // figures then read the count and $10,000,000 at $1,000,000 a series.
        QTest::mouseClick(screen->ChooseButton(10, true), Qt::LeftButton);
        QCOMPARE(screen->ChosenCount(), 10);
        QCOMPARE(screen->Figures().mid(0, 2), (QStringList{"10|", "|$10,000,000"}));
        QTest::mouseClick(screen->ActionButton(), Qt::LeftButton);
        // Ten series cost 10 × $1,000,000. The series with indices 0 to 9 of loan 5 now belong to
        // the seat and index 10 stays unowned. The choice is cleared after the purchase.
        QCOMPARE(play.Player(seat).Cash, cash - Money::FromWhole(10'000'000));
        QCOMPARE(play.Player(seat).BondSeries, Quantity::Whole(10));
        QCOMPARE(SeriesHeld(play.state, seat), 10);
        QCOMPARE(play.state.bonds.Owner(BondLoan{5}, 9), seat);
        QCOMPARE(play.state.bonds.Owner(BondLoan{5}, 10), kNoSeat);
        QCOMPARE(screen->ChosenCount(), 0);

        // A sold series shows its owner and cannot be chosen; the walk skips it.
        QTableWidget* list = screen->SeriesList();
        // A sold row has no check state at all, so clicking it chooses nothing.
        QVERIFY(!list->item(3, 0)->data(Qt::CheckStateRole).isValid());
        QCOMPARE(list->item(3, 1)->text(), QString::fromStdString(play.Player(seat).Name));
        screen->ClickSeries(3);
        QCOMPARE(screen->ChosenCount(), 0);
        // Choosing ten again walks past the sold rows 0 to 9: rows 10 to 19 are ticked and row 20
        // is not.
        QTest::mouseClick(screen->ChooseButton(10, true), Qt::LeftButton);
        QCOMPARE(list->item(10, 0)->checkState(), Qt::Checked);
        QCOMPARE(list->item(19, 0)->checkState(), Qt::Checked);
        QCOMPARE(list->item(20, 0)->checkState(), Qt::Unchecked);
        // Clicking a free row toggles it: 10 + 1 = 11, then back to 10.
        screen->ClickSeries(25);
        QCOMPARE(screen->ChosenCount(), 11);
        screen->ClickSeries(25);
        QCOMPARE(screen->ChosenCount(), 10);

        // More than the cash pays for is refused and nothing changes.
        play.Player(seat).Cash = Money::FromWhole(9'999'999);
        QCOMPARE(RefusalOf([&] { QTest::mouseClick(screen->ActionButton(), Qt::LeftButton); }),
                 QString("You can't afford that many bonds!"));
        QCOMPARE(play.Player(seat).Cash, Money::FromWhole(9'999'999));
        QCOMPARE(play.Player(seat).BondSeries, Quantity::Whole(10));
        QCOMPARE(play.state.bonds.Owner(BondLoan{5}, 10), kNoSeat);
        // The choose button with 100 and false unticks the chosen series, leaving none.
        QTest::mouseClick(screen->ChooseButton(100, false), Qt::LeftButton);
        QCOMPARE(screen->ChosenCount(), 0);

        // The sell tab lists only the loan held and its own series; selling gives back face value.
        screen->ShowSell(true);
        QCOMPARE(screen->LoanList()->rowCount(), 1);
        QCOMPARE(screen->LoanList()->item(0, 0)->text(), QString("105"));
        QCOMPARE(list->rowCount(), 10);
        QCOMPARE(screen->Figures().mid(2),
                 (QStringList{"10|$10,000,000", "10|$10,000,000"}));
        // All ten held series are chosen and sold at face value: 9,999,999 + 10,000,000 =
        // 19,999,999. The loan list then empties and no loan is shown.
        QTest::mouseClick(screen->ChooseButton(100, true), Qt::LeftButton);
        QCOMPARE(screen->ChosenCount(), 10);
        QTest::mouseClick(screen->ActionButton(), Qt::LeftButton);
        QCOMPARE(play.Player(seat).Cash, Money::FromWhole(19'999'999));
        QCOMPARE(play.Player(seat).BondSeries, Quantity());
        QCOMPARE(screen->LoanList()->rowCount(), 0);
        QVERIFY(!screen->LoanShown());
        QCOMPARE(screen->Figures(), (QStringList{"0|", "|$0", "0|$0"}));

        QTest::keyClick(screen, Qt::Key_Escape);
        AWAIT(!program->Board()->Screens().Bonds(), "the bonds screen closed");
    }

    void buildingsGoUpOnAWholeGroupWithInfrastructure() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        const Seat seat = play.state.game.CurrentPlayer;
        // With no sites the buildings button only brings a refusal, and no screen is created.
        QCOMPARE(RefusalOf([&] { Press(board->Button(kBuildingsButton)); }),
                 QString("You can't build because you don't own any sites."));
        QVERIFY(!board->Screens().Buildings());

        // All of group 1's companies are given to the seat, and SitesOwned is set to match. The
        // billion in cash keeps every purchase below affordable.
        const CompanyId first = FirstCompanyOf(GroupId{1}), last = LastCompanyOf(GroupId{1});
        for (CompanyId c = first; c <= last; ++c) play.Company(c).Owner = seat;
        play.Player(seat).SitesOwned = static_cast<std::int16_t>(GroupSize(GroupId{1}));
        play.Player(seat).Cash = Money::FromWhole(1'000'000'000);
        auto* screen = Open(board, kBuildingsButton, &BusinessScreens::Buildings);
        QVERIFY2(screen, "the buildings screen on the screen");
        QCOMPARE(screen->Company(), first);
        QCOMPARE(screen->Heading(), QString::fromStdString(InfrastructureHeading(play.state, first)));

        // Apartments wait for the infrastructure of every site in the group.
        screen->ShowTab(BuildingsScreen::kApartmentsTab);
        QCOMPARE(screen->Heading(), QString("You don't have the complete infrastructure!"));
        QVERIFY(!screen->BuyButton(0)->isEnabled());

        // The three elements on each site, stepping with the arrow, which wraps back to the first company.
        screen->ShowTab(BuildingsScreen::kInfrastructureTab);
        Money spent;
        for (CompanyId c = first; c <= last; ++c) {
            QCOMPARE(screen->Company(), c);
            Money onSite;
            for (int row = 0; row < 3; ++row) {
                onSite += ItemCost(play.state, c, screen->Items()[static_cast<std::size_t>(row)]);
                QTest::mouseClick(screen->BuyButton(row), Qt::LeftButton);
                QVERIFY(!screen->BuyButton(row)->isEnabled());
            }
            QCOMPARE(screen->Figures()[2], QString::fromStdString(FormatDollars(onSite)));
            spent += onSite;
            QTest::mouseClick(screen->Arrow(1), Qt::LeftButton);
        }
        // After the walk the screen is back on the first company with a third figure of $0. The
        // cash has dropped by the sum over all sites, and building in the group is now allowed.
        QCOMPARE(screen->Company(), first);
        QCOMPARE(screen->Figures()[2], QString("$0"));
        QCOMPARE(play.Player(seat).Cash, Money::FromWhole(1'000'000'000) - spent);
        QVERIFY(CanBuildInGroup(play.state, first, seat));

        // A shop or apartment goes up on the group and comes down again with the bank's fifth kept.
        screen->ShowTab(BuildingsScreen::kApartmentsTab);
        // With the infrastructure complete the heading names the group's first and last company
        // numbers, and only buying is possible.
        QCOMPARE(screen->Heading(), QString("Business group %1 - %2").arg(Number(first)).arg(Number(last)));
        QVERIFY(screen->BuyButton(0)->isEnabled());
        QVERIFY(!screen->SellButton(0)->isEnabled());
        const GroupRecord& group = play.state.Group(GroupId{1});
        // Slot 0's cost for group 1. Building one unit raises the group's count and the player's
        // building count by 1 and takes exactly that cost from cash.
        const Money cost = group.SlotCost[0];
        const Money cash = play.Player(seat).Cash;
        QTest::mouseClick(screen->BuyButton(0), Qt::LeftButton);
        QCOMPARE(int(group.Built[0]), 1);
        QCOMPARE(int(play.Player(seat).BuildingCount), 1);
        QCOMPARE(play.Player(seat).Cash, cash - cost);
        QCOMPARE(screen->RowTexts(0)[1], QString("1/%1").arg(group.SlotMax[0]));
        QCOMPARE(screen->Figures()[2], QString::fromStdString(FormatDollars(cost)));
        QVERIFY(screen->SellButton(0)->isEnabled());
        QTest::mouseClick(screen->SellButton(0), Qt::LeftButton);
        QCOMPARE(int(group.Built[0]), 0);
        // After selling straight back, the only loss is BankFeeOnSale of the cost, and the third
        // figure returns to $0.
        QCOMPARE(play.Player(seat).Cash, cash - BankFeeOnSale(cost));
        QCOMPARE(screen->Figures()[2], QString("$0"));

        // Without the cash for it nothing is built.
        play.Player(seat).Cash = cost - Money::FromWhole(1);
        QCOMPARE(RefusalOf([&] { QTest::mouseClick(screen->BuyButton(0), Qt::LeftButton); }),
                 QString("The construction cost for this building exceeds your capital in cash."));
        QCOMPARE(int(group.Built[0]), 0);
        QCOMPARE(play.Player(seat).Cash, cost - Money::FromWhole(1));

        QTest::keyClick(screen, Qt::Key_Escape);
        AWAIT(!board->Screens().Buildings(), "the buildings screen closed");
    }

    // Each picture is taken in both layouts, with the layout's name in the file name.
    void pictures_data() { testing::AddBothLayouts(); }

    void pictures() {
        QFETCH(bool, large);
        const QString size = testing::LayoutName(large);
        auto program = testing::MakeProgram(large);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        const Seat seat = play.state.game.CurrentPlayer;
        // Shares and a loan are booked through the game's own functions, so the portfolio, the
        // chart and the bank have figures to show.
        QVERIFY(BuyShares(play, seat, CompanyId{5}, Quantity::Whole(2000)).Accepted());
        QVERIFY(BuyShares(play, seat, CompanyId{12}, Quantity::Whole(800)).Accepted());
        QVERIFY(Borrow(play, seat, Money::FromWhole(1'000'000)).Accepted());
        BoardWindow* board = program->Board();
        auto* stock = Open(board, kStockExchangeButton, &BusinessScreens::StockExchange);
        QVERIFY2(stock, "the stock exchange on the screen");
        stock->SelectCompany(CompanyId{5});
        QTest::keyClicks(stock->QuantityBox(), "250");
        Save(stock, "stock_exchange_" + size);
        stock->ShowPortfolio(true);
        Save(stock, "stock_exchange_portfolio_" + size);
        stock->ShowChart();
        Save(stock, "stock_exchange_chart_" + size);
        // The stock exchange is closed before the bank is opened.
        stock->close();
        auto* bank = Open(board, kBankButton, &BusinessScreens::Bank);
        QVERIFY2(bank, "the bank on the screen");
        Save(bank, "bank_" + size);
        bank->ShowAmortize(true);
        Save(bank, "bank_amortize_" + size);
        // The conditions screens are built by hand with the business screen as parent and shown on
        // their own.
        BankConditionsScreen conditions(*program, bank);
        conditions.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&conditions), "the bank's conditions on the screen");
        Save(&conditions, "bank_conditions_" + size);
        conditions.close();

        // Series 0, 1, 2 and 7 of loan 3 are bought in advance. The buy picture's choice of ten
        // then skips them, and the sell tab has series to show.
        QVERIFY(BuyBondSeries(play, seat, BondLoan{3}, {0, 1, 2, 7}).Accepted());
        auto* bonds = Open(board, kBondsButton, &BusinessScreens::Bonds);
        QVERIFY2(bonds, "the bonds screen on the screen");
        bonds->ChooseLoan(BondLoan{3});
        QTest::mouseClick(bonds->ChooseButton(10, true), Qt::LeftButton);
        Save(bonds, "bonds_" + size);
        bonds->ShowSell(true);
        bonds->ClickSeries(1);
        Save(bonds, "bonds_sell_" + size);
        BondConditionsScreen bondConditions(*program, bonds);
        bondConditions.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&bondConditions), "the bonds' conditions on the screen");
        Save(&bondConditions, "bonds_conditions_" + size);

        // Group 2 is given every infrastructure element on every site, then slot 0 and level 1 on
        // its first company. Each step is checked as accepted, so the buildings tabs show built
        // items.
        const CompanyId first = FirstCompanyOf(GroupId{2}), last = LastCompanyOf(GroupId{2});
        for (CompanyId c = first; c <= last; ++c) play.Company(c).Owner = seat;
        play.Player(seat).SitesOwned = static_cast<std::int16_t>(GroupSize(GroupId{2}));
        for (CompanyId c = first; c <= last; ++c)
            for (int element = 0; element < kInfrastructure; ++element)
                QVERIFY(Build(play, seat, c, BuildingItem::Element(element)).Accepted());
        QVERIFY(Build(play, seat, first, BuildingItem::Slot(0)).Accepted());
        QVERIFY(Build(play, seat, first, BuildingItem::Level(1)).Accepted());
        auto* buildings = Open(board, kBuildingsButton, &BusinessScreens::Buildings);
        QVERIFY2(buildings, "the buildings screen on the screen");
        Save(buildings, "buildings_" + size);
        buildings->ShowTab(BuildingsScreen::kMainBuildingsTab);
        Save(buildings, "buildings_main_" + size);
        buildings->ShowTab(BuildingsScreen::kApartmentsTab);
        Save(buildings, "buildings_apartments_" + size);
    }
};

// The .moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(BusinessScreensTest)
#include "business_screens_test.moc"

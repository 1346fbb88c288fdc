// The companies screen opened from the board by a human: a take-over rejected and then accepted with a chosen
// draw, an application beyond the cash, a sale, the panel of a forbidden deal, and pictures of the screen.
#include <QDir>
#include <QScreen>
#include <algorithm>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/board_controller.h"
#include "app/board/buildings_screen.h"
#include "app/board/business_screens.h"
#include "app/board/board_window.h"
#include "app/board/companies_screen.h"
#include "app/board/company_information_screen.h"
#include "app/board/screen_charts.h"
#include "app/board/share_analysis_screen.h"
#include "app/board/stock_exchange_screen.h"
#include "app/events/event_screen.h"
#include "game/core/format.h"
#include "app/core/message_box.h"
#include "game/core/random.h"
#include "game/core/setup.h"
#include "game/finance/buildings.h"
#include "game/finance/companies.h"
#include "game/finance/sites_and_fees.h"
#include "game/market/insider.h"
#include "game/market/share_analysis.h"
#include "game/market/share_chart.h"
#include "game/market/stock_trading.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;

namespace {

// Index of the board's action button that opens the companies screen; OpenCompanies presses it.
constexpr int kCompaniesButton = 5;

// A new game of two humans straight onto the board: Victoria owns companies 1 and 3, Barry company 2.
void StartGame(Program& program) {
    // The two humans' game starts with all five flags false; the board's timers are stopped at
    // once so nothing moves on its own while the test drives the screens.
    testing::StartGame(program, 2, {false, false, false, false, false});
    program.Board()->Controller().StopTimers();
    Play& play = program.GamePlay();
    // Each buyer is made the current player before its purchase, and seat 1 is made current again
    // afterwards so that the screens open for Victoria.
    for (auto [seat, company] : {std::pair{1, 1}, {1, 3}, {2, 2}}) {
        play.state.game.CurrentPlayer = ToSeat(seat);
        // QVERIFY returns from this helper on failure, so a refused purchase is reported but the
        // calling test goes on.
        QVERIFY(BuySite(play, ToSeat(seat), ToCompany(company), "").Accepted());
    }
    play.state.game.CurrentPlayer = Seat{1};
}

CompaniesScreen* OpenCompanies(BoardWindow* board) {
    // The button gets a press and a release at its centre, and then the board is asked for the
    // companies screen it now holds.
    ActionButton* button = board->Button(kCompaniesButton);
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    CompaniesScreen* screen = board->Screens().Companies();
    // Null comes back both when no screen opened and when the screen never became exposed, so
    // callers check one value.
    if (screen && !QTest::qWaitForWindowExposed(screen)) return nullptr;
    return screen;
}

// Runs an action that shows one message box, answers it and returns its text.
QString MessageOf(const std::function<void()>& action) {
    QString text;
    // The handler is registered before the action runs because the box shows while action() runs
    // and is answered from inside it; if no box shows, the text stays empty.
    testing::WhenShown<MessageBox>([&](MessageBox* box) {
        text = box->Text();
        box->OkButton()->click();
    });
    action();
    return text;
}

// The board's next answer: reseeds the game's draws so the next one lies in [low, high).
void NextDrawBetween(Play& play, float low, float high) {
    // Seeds are tried from 1 upward with a separate generator until its first draw falls in [low,
    // high); reseeding the game's generator with that seed makes its next draw the same one. With
    // no such seed the loop never ends, and play.rnd is taken to be a SeededRandom.
    for (std::uint64_t seed = 1;; ++seed) {
        SeededRandom probe(seed);
        const float draw = probe.Draw();
        if (draw >= low && draw < high) {
            static_cast<SeededRandom&>(play.rnd).Reseed(seed);
            return;
        }
    }
}

// Money is formatted as the rules format dollars, so screen texts compare directly with figures
// computed in the test.
QString Dollars(Money amount) { return QString::fromStdString(FormatDollars(amount)); }

// The picture is taken once the screen has settled and is saved under the given name.
void Save(QWidget* screen, const QString& name) { testing::SaveSettledScreenshot(*screen, name); }

}  // namespace

class CompanyScreensTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before every test function, so each one starts with the time scale at 0.
    void init() { SetTimeScale(0); }

    void takeOverRejectedThenAccepted() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        CompaniesScreen* screen = OpenCompanies(board);
        QVERIFY2(screen, "the companies screen on the screen");
        // Owning two of the group, Victoria is offered Barry's company at the default step, and it is marked.
        QVERIFY(screen->TakeOverMode());
        // Company 2 is Barry's, the only company of the group Victoria lacks, so it is the one
        // offered and marked on the board.
        QCOMPARE(screen->Company(), CompanyId{2});
        QCOMPARE(screen->Bid(), kDefaultBid);
        QCOMPARE(board->Screens().MarkedSites(), std::vector<CompanyId>{CompanyId{2}});
        QCOMPARE(screen->Title(), QString("Company - Apply for take over"));

        // The slider at its top step recomputes every figure through the rules.
        screen->BidSlider()->setValue(6);
        // Slider value 6 gives a bid of 90; the expected figures come from ComputeTakeOverFigures
        // with the same bid, so the rows are checked against the rules and not against fixed sums.
        QCOMPARE(screen->Bid(), 90);
        const TakeOverFigures f = ComputeTakeOverFigures(play.state, CompanyId{2}, 90);
        const auto rows = screen->Rows();
        // Of the eight rows, row 3 holds the company's value, row 4 the premium and row 7 the
        // total.
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows[3].second, Dollars(CompanyValue(play.state, CompanyId{2})));
        QCOMPARE(rows[4].first, QString("Bid premium (2 x 90% = 180%)"));
        QCOMPARE(rows[4].second, Dollars(f.premium));
        QCOMPARE(rows[7].second, Dollars(f.total));
        QCOMPARE(screen->DenialText(), "Total cost if the application is denied: " + Dollars(f.denialCost));

        // The board says no (a draw of 92 or more): Victoria pays the denial cost, Barry keeps the company and
        // the screen stays for another try.
        const Money cash = play.Player(Seat{1}).Cash;
        // The draw is set before the click, so the board's answer is known in advance.
        NextDrawBetween(play, 0.92f, 0.99f);
        const QString rejected = MessageOf([&] { screen->ActionButton()->click(); });
        QVERIFY2(rejected.contains("has been rejected by the board!"), qPrintable(rejected));
        // Only the denial cost leaves her cash: the company and the open screen both stay.
        QCOMPARE(play.Player(Seat{1}).Cash, cash - f.denialCost);
        QCOMPARE(play.Company(CompanyId{2}).Owner, Seat{2});
        QVERIFY(board->Screens().Companies());

        // The board says yes: the company changes hands for the total and the screen closes with its marker.
        NextDrawBetween(play, 0.0f, 0.5f);
        // A draw below 0.5 is fixed first, so this click is accepted.
        const QString accepted = MessageOf([&] { screen->ActionButton()->click(); });
        QVERIFY2(accepted.startsWith("Congratulations on a successful buy!"), qPrintable(accepted));
        QVERIFY(accepted.endsWith(Dollars(f.total)));
        QCOMPARE(play.Company(CompanyId{2}).Owner, Seat{1});
        // Her cash is now down by both the earlier denial cost and the total, e.g. denial 10 and
        // total 100 leave it 110 lower.
        QCOMPARE(play.Player(Seat{1}).Cash, cash - f.denialCost - f.total);
        // The screen and its marker are awaited rather than checked at once.
        AWAIT(!board->Screens().Companies(), "the companies screen closed");
        AWAIT(board->Screens().MarkedSites().empty(), "no site marked once the screens closed");
    }

    void applicationBeyondTheCashIsRefused() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        CompaniesScreen* screen = OpenCompanies(program->Board());
        QVERIFY2(screen, "the companies screen on the screen");
        // Her cash is cut to 1000 after the screen has opened, so the click is refused, the
        // company stays with Barry and her cash is unchanged.
        play.Player(Seat{1}).Cash = Money::FromWhole(1000);
        const QString text = MessageOf([&] { screen->ActionButton()->click(); });
        QCOMPARE(text, QString("You can't afford to buy this company!"));
        QCOMPARE(play.Company(CompanyId{2}).Owner, Seat{2});
        QCOMPARE(play.Player(Seat{1}).Cash, Money::FromWhole(1000));
    }

    void saleAndTheForbiddenPanels() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        // Barry owns one company of the group, and not the highest: he may only sell.
        play.state.game.CurrentPlayer = Seat{2};
        // With Barry as the current player the screen opens in sale mode on his only company.
        CompaniesScreen* screen = OpenCompanies(board);
        QVERIFY2(screen, "the companies screen on the screen");
        QVERIFY(!screen->TakeOverMode());
        QCOMPARE(screen->Company(), CompanyId{2});
        QCOMPARE(screen->Title(), QString("Company - Sales"));

        screen->Tab(true)->click();
        // The take-over tab shows company 3, Victoria's, with the forbidden text, no action button
        // and no denial line.
        QVERIFY(screen->TakeOverMode());
        QCOMPARE(screen->Company(), CompanyId{3});
        QCOMPARE(screen->ForbiddenText(), QString::fromStdString(TakeOverForbiddenText()));
        QVERIFY(screen->ActionButton()->isHidden());
        QVERIFY(screen->DenialText().isEmpty());
        // The arrows wrap round the companies of the other players; a board click on his own site is ignored.
        screen->Arrow(1)->click();
        // From company 3 the arrow wraps round to company 1; Barry's own company 2 is never among
        // the choices.
        QCOMPARE(screen->Company(), CompanyId{1});
        screen->ChooseFromBoard(CompanyId{2});
        QCOMPARE(screen->Company(), CompanyId{1});
        screen->ChooseFromBoard(CompanyId{3});
        QCOMPARE(screen->Company(), CompanyId{3});
        QCOMPARE(board->Screens().MarkedSites(), std::vector<CompanyId>{CompanyId{3}});

        screen->Tab(false)->click();
        // The sale rows are checked against ComputeSaleFigures: six rows, the 10% fee at row 4 and
        // the revenue at row 5.
        const SaleFigures f = ComputeSaleFigures(play.state, CompanyId{2});
        const auto rows = screen->Rows();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows[4], qMakePair(QString("Selling fee (10% to the bank)"), Dollars(f.fee)));
        QCOMPARE(rows[5], qMakePair(QString("Sales revenue"), Dollars(f.revenue)));
        const Money cash = play.Player(Seat{2}).Cash;
        const QString sold = MessageOf([&] { screen->ActionButton()->click(); });
        QCOMPARE(sold, "You have sold the company " + QString::fromStdString(play.Company(CompanyId{2}).Name) +
                           " (2) for " + Dollars(f.revenue) + " in total.");
        // After the sale no seat owns the company and Barry's cash rises by exactly the revenue.
        QCOMPARE(play.Company(CompanyId{2}).Owner, kNoSeat);
        QCOMPARE(play.Player(Seat{2}).Cash, cash + f.revenue);
        AWAIT(!board->Screens().Companies(), "the companies screen closed");

        // With nothing left to sell the sale tab refuses.
        screen = OpenCompanies(board);
        // The screen now opens in take-over mode; clicking the sale tab shows kNoCompanyToSell and
        // leaves it in take-over mode.
        QVERIFY2(screen, "the companies screen on the screen");
        const QString refusal = MessageOf([&] { screen->Tab(false)->click(); });
        QCOMPARE(refusal, QString(kNoCompanyToSell));
        QVERIFY(screen->TakeOverMode());
    }

    void informationTabsShowTheRulesFigures() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        // One infrastructure element and 1000 shares give company 1 a value above nothing and make
        // Victoria a shareholder for the later tabs.
        QVERIFY(Build(play, Seat{1}, CompanyId{1}, BuildingItem::Element(1)).Accepted());
        QVERIFY(BuyShares(play, Seat{1}, CompanyId{1}, Quantity::Whole(1000)).Accepted());

        // A site click with no company screen open shows the company's information.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{1}).center());
        // No companies screen is open, so the site click opens the information screen.
        CompanyInformationScreen* info = board->Screens().CompanyInformation();
        QVERIFY(info);
        QVERIFY2(QTest::qWaitForWindowExposed(info), "the company information on the screen");
        const State& state = play.state;
        const CompanyRecord& c = state.Company(CompanyId{1});
        QCOMPARE(info->Title(), QString::fromStdString(c.Name) + "  (1)");
        const auto rows = info->AboutRows();
        QCOMPARE(rows.size(), 10);
        // The ten expected about rows, in screen order, each taken from the rules' own function.
        const QString expected[] = {QString::fromStdString(c.Name),
                                    QString::fromStdString(CompanyTypeText(c)),
                                    QString::fromStdString(c.MainBuildingName),
                                    "Victoria",
                                    Dollars(c.SitePrice),
                                    Dollars(InfraValue(state, CompanyId{1})),
                                    Dollars(RealEstateValue(state, CompanyId{1})),
                                    Dollars(InformationTotalValue(state, CompanyId{1})),
                                    Dollars(MaxVisitorFeePerNight(state, CompanyId{1})),
                                    Dollars(VisitorFeePerNight(state, CompanyId{1}))};
        for (int i = 0; i < 10; ++i) QCOMPARE(rows[i].second, expected[i]);
        QVERIFY(InfraValue(state, CompanyId{1}) > Money());
        QCOMPARE(info->Footnote(), QString::fromStdString(CommonBuildingsFootnote(c)));
        // Which branch runs depends on the fee: with a fee there are MaxNights rows, and row 1
        // shows 2 nights at twice the nightly fee; without one a note is shown.
        if (VisitorFeePerNight(state, CompanyId{1}) > Money()) {
            QCOMPARE(info->NightRows(), MaxNights(state, CompanyId{1}));
            QCOMPARE(info->NightRow(1), QStringList({"2", Dollars(VisitorFeePerNight(state, CompanyId{1}) * 2)}));
        } else {
            QCOMPARE(info->NightsNote(), QString("No buildings -\nno visitor's fee!"));
        }
        QVERIFY(info->RenameButton()->isEnabled());

        // Assets: the plumbing built at its cost, the rest at nothing; then the group's buildings.
        info->TabButton(CompanyInformationScreen::kAssetsTab)->click();
        // Asset row 0 is the unbuilt element at $0, row 1 the built one at its cost, and row 3 the
        // first slot at 0 of its maximum; the row count is 3 + kSlots + the main levels allowed.
        const GroupRecord& g = state.Group(GroupId{1});
        QCOMPARE(info->AssetRow(0)[2], QString("$0"));
        QCOMPARE(info->AssetRow(1)[2], Dollars(g.InfraCost[1]));
        QCOMPARE(info->AssetRow(3)[1], QString("0/%1").arg(g.SlotMax[0]));
        QCOMPARE(info->AssetRows(), 3 + kSlots + MainLevelsAllowed(c));

        // Shareholders: Victoria's holding at market value and her profit; the chart is the rules' chart.
        info->TabButton(CompanyInformationScreen::kShareholdersTab)->click();
        // Victoria is the only shareholder, so one row shows her market value and profit, taken
        // from Shareholders.
        const std::vector<Shareholder> holders = Shareholders(state, CompanyId{1});
        QCOMPARE(info->ShareholderRows(), 1);
        QCOMPARE(info->ShareholderRow(0),
                 QStringList({"Victoria", Dollars(holders[0].marketValue), Dollars(holders[0].profit)}));
        QVERIFY(info->Footnote().isEmpty());
        // The drawn share line must equal the rules' chart over a window of 100, point for point.
        const tycorra::ShareChart chart = ShareChartOf(state, CompanyId{1}, 100);
        QCOMPARE(info->SharePrices().points, Points(chart.share));
        // The arrows wrap round all the companies; one without shareholders says so.
        info->Arrow(-1)->click();
        // From company 1 the left arrow wraps round to kLastCompany, which has only outside
        // investors; its rename button is disabled.
        QCOMPARE(info->Company(), kLastCompany);
        QCOMPARE(info->ShareholdersNote(), QString(kOnlyExternalInvestors));
        QVERIFY(!info->RenameButton()->isEnabled());

        // From the companies screen the information follows the company shown there.
        CompaniesScreen* companies = OpenCompanies(board);
        // The companies screen shows company 2 for Victoria, and its information button moves the
        // open information screen to that company.
        QVERIFY2(companies, "the companies screen on the screen");
        companies->InformationButton()->click();
        QCOMPARE(info->Company(), CompanyId{2});
    }

    void ownerRenamesHisCompany() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{3}).center());
        CompanyInformationScreen* info = board->Screens().CompanyInformation();
        QVERIFY(info);
        // okWhenBlank starts true, so the check below fails if the handler never ran.
        bool okWhenBlank = true;
        testing::WhenShown<RenameCompanyDialog>([&](RenameCompanyDialog* dialog) {
            QCOMPARE(dialog->NameBox()->selectedText(), QString::fromStdString(play.Company(CompanyId{3}).Name));
            // The current name is selected, so typing three spaces replaces it, and OK must then
            // be disabled for a blank name.
            QTest::keyClicks(dialog->NameBox(), "   ");
            okWhenBlank = dialog->OkButton()->isEnabled();
            // The name is set with spaces around it and Return accepts; it is stored, titled and
            // listed without them.
            dialog->NameBox()->setText("  Victoria Foods ");
            QTest::keyClick(dialog->NameBox(), Qt::Key_Return);
        });
        // This click opens the dialog, which the handler registered above answers.
        info->RenameButton()->click();
        QVERIFY(!okWhenBlank);
        QCOMPARE(play.Company(CompanyId{3}).Name, std::string("Victoria Foods"));
        QCOMPARE(info->Title(), QString("Victoria Foods  (3)"));
        QCOMPARE(info->AboutRows()[0].second, QString("Victoria Foods"));
        Save(info, "company_information_about_800");
    }

    void analysisDrawsTheRulesSeries() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        // A constructed history past the ring's end: company 4 rises and falls in a saw tooth.
        MarketRecord& market = play.state.market;
        // The history runs 37 periods past the ring, so it has wrapped: period p is stored at p %
        // kMarketRing, and e.g. period kMarketRing + 5 overwrites slot 5.
        market.HistoryCount = kMarketRing + 37;
        for (int period = 0; period < market.HistoryCount; ++period) {
            auto& row = market.PriceHistory[static_cast<std::size_t>(period % kMarketRing)];
            // Column 0 alternates 0.995 and 1.01, and column 4 cycles 200, 215 up to 290 every 7
            // periods.
            row[0] = period % 2 ? 1.01f : 0.995f;
            row[4] = static_cast<float>(200 + (period % 7) * 15);
        }
        // The board's index chart opens the analysis of the company chosen there.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{4}).center());
        // The site click first chooses company 4; the index chart then opens that company's
        // analysis.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().Geometry().indexChart.center());
        ShareAnalysisScreen* analysis = board->Screens().ShareAnalysis();
        QVERIFY(analysis);
        QVERIFY2(QTest::qWaitForWindowExposed(analysis), "the share analysis on the screen");
        QCOMPARE(analysis->Company(), CompanyId{4});
        QCOMPARE(analysis->Title(),
                 "Share analysis of " + QString::fromStdString(play.Company(CompanyId{4}).Name) + " (4)");
        // The defaults are a window of 100 and a period of 10, with series 0 and 1 shown, series 6
        // hidden and no momentum band.
        QCOMPARE(analysis->Window(), 100);
        QCOMPARE(analysis->Period(), 10);
        QVERIFY(analysis->Series(0).shown && analysis->Series(1).shown);
        QVERIFY(!analysis->Series(6).shown && !analysis->MomentumBandShown());

        // Every switch on: each series is the rules' line, point for point.
        for (int i = 2; i < ShareAnalysisScreen::kSeries; ++i) analysis->Switch(i)->click();
        // With switches 2 onward clicked on, a window of 50 brings a period of 3 and shows the
        // momentum band.
        analysis->WindowButton(50)->click();
        QCOMPARE(analysis->Period(), 3);
        QVERIFY(analysis->MomentumBandShown());
        // The expected lines come from AnalyseShare with the same window and period and are listed
        // in series order.
        const ShareAnalysis a = AnalyseShare(play.state, CompanyId{4}, 50, 3);
        const ChartLine* lines[] = {&a.share, &a.index, &a.trend, &a.average, &a.sliding, &a.bollingerUpper, &a.momentum};
        for (int i = 0; i < ShareAnalysisScreen::kSeries; ++i) {
            const QList<QPointF> drawn = analysis->Series(i).points;
            QCOMPARE(drawn.size(), static_cast<int>(lines[i]->size()));
            for (int k = 0; k < drawn.size(); ++k) {
                // Each point's x is converted to double and compared with the drawn one, point for
                // point.
                QCOMPARE(drawn[k].x(), static_cast<double>((*lines[i])[static_cast<std::size_t>(k)].first));
                QCOMPARE(drawn[k].y(), (*lines[i])[static_cast<std::size_t>(k)].second);
            }
        }
        // The last point lies at kMarketRing + 36, the last period of the history.
        QCOMPARE(analysis->Series(0).points.last().x(), double(kMarketRing + 36));
        QCOMPARE(analysis->BollingerLower().points, Points(a.bollingerLower));
        QCOMPARE(analysis->Switch(4)->text(), QString("  Sliding average (3)"));

        // A period of 0 is refused on leaving the box and becomes 1.
        analysis->PeriodBox()->setFocus();
        // The box has focus before PeriodLeft, as when the user leaves it; "0" brings the message
        // and the period becomes 1.
        analysis->PeriodBox()->setText("0");
        const QString message = MessageOf([&] { analysis->PeriodLeft(); });
        QCOMPARE(message, QString("Period must be at least 1."));
        QCOMPARE(analysis->Period(), 1);
        analysis->Arrow(-1)->click();
        // From company 4 the left arrow moves to company 3.
        QCOMPARE(analysis->Company(), CompanyId{3});
        Save(analysis, "share_analysis_all_800");
    }

    void insiderTradeInTheSameTurn() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        // A single human at the table sees the text at once.
        play.Player(Seat{2}).Status = PlayerStatus::Computer;
        // With Barry a computer player, Victoria is the only human at the table.
        const Money cash = play.Player(Seat{1}).Cash;
        CompanyId insiderCompany = kNoCompany;
        bool flagWhileOpen = false, analysisModal = false;
        int pressesOfTheInsiderScreen = 0;
        QPointer<QTimer> watcher;
        // The handler counts showings of the insider screen: the first opens the exchange with
        // button 1, the second is answered OK.
        std::function<void(EventScreenDialog*)> answer = [&](EventScreenDialog* screen) {
            ++pressesOfTheInsiderScreen;
            if (pressesOfTheInsiderScreen == 1) {
                // Inside the exchange the test records the chosen company and the flag, checks
                // that the analysis opens modal on that company, buys 1000 shares and closes.
                testing::WhenShown<StockExchangeScreen>([&](StockExchangeScreen* exchange) {
                    insiderCompany = exchange->SelectedCompany();
                    flagWhileOpen = play.ui.InsiderTrading;
                    testing::WhenShown<ShareAnalysisScreen>([&](ShareAnalysisScreen* analysis) {
                        analysisModal = analysis->isModal() && analysis->Company() == insiderCompany;
                        analysis->close();
                    });
                    exchange->AnalysisButton()->click();
                    QTest::keyClicks(exchange->QuantityBox(), "1000");
                    exchange->PlaceOrder();
                    exchange->close();
                    // The insider screen comes back once the exchange has closed.
                    watcher = testing::WhenShown<EventScreenDialog>(answer);
                });
                screen->Buttons()[1]->click();  // "Stock exchange"
            } else {
                screen->Buttons()[0]->click();  // OK
            }
        };
        watcher = testing::WhenShown<EventScreenDialog>(answer);
        // Landing on the insider square runs the whole exchange before returning, so everything is
        // checked here: two showings, the same company, the flag set while the exchange was open
        // and cleared after, 1000 shares and less cash.
        InsiderSquare(play);
        QCOMPARE(pressesOfTheInsiderScreen, 2);
        QCOMPARE(insiderCompany, play.ui.InsiderCompany);
        QVERIFY(flagWhileOpen);
        QVERIFY(analysisModal);
        QVERIFY(!play.ui.InsiderTrading);
        QCOMPARE(play.state.holdings.Shares(Seat{1}, insiderCompany), Quantity::Whole(1000));
        QVERIFY(play.Player(Seat{1}).Cash < cash);
    }

    void boardClicksMarkerAndInfrastructureIcons() {
        auto program = testing::MakeProgram(false);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        const CompanyId first = FirstCompanyOf(GroupId{2}), last = LastCompanyOf(GroupId{2});
        const CompanyId second = CompanyAfter(first, 1);
        // Victoria buys every site of group 2.
        for (CompanyId c = first; c <= last; ++c) QVERIFY(BuySite(play, Seat{1}, c, "").Accepted());
        // Building needs the whole infrastructure on every site of the group.
        for (CompanyId c = first; c <= last; ++c)
            for (int e = 0; e < kInfrastructure; ++e)
                QVERIFY(Build(play, Seat{1}, c, BuildingItem::Element(e)).Accepted());
        // grab() paints the board, so InfraIconsPainted counts the icons of the latest state.
        board->grab();
        for (CompanyId c = first; c <= last; ++c) QCOMPARE(board->Scene().InfraIconsPainted(c), kInfrastructure);
        // One apartment in the group and its infrastructure icons give way on every site, not only the first.
        QVERIFY(Build(play, Seat{1}, first, BuildingItem::Slot(0)).Accepted());
        // One apartment on the first site clears the infrastructure icons of every site in the
        // group.
        board->grab();
        for (CompanyId c = first; c <= last; ++c) QCOMPARE(board->Scene().InfraIconsPainted(c), 0);

        // A company square tells its full name and owner when the pointer rests on it.
        QCOMPARE(board->Scene().SiteTip(CompanyId{2}), QString::fromStdString(play.Company(CompanyId{2}).Name) + " (2)\nBarry");

        // The buildings screen closes the company screens and takes only the player's own sites.
        QVERIFY(OpenCompanies(board));
        // Button 2 opens the buildings screen, and opening it closes the companies screen.
        ActionButton* buildingsButton = board->Button(2);
        QTest::mousePress(buildingsButton, Qt::LeftButton, {}, buildingsButton->rect().center());
        QTest::mouseRelease(buildingsButton, Qt::LeftButton, {}, buildingsButton->rect().center());
        QVERIFY(board->Screens().Buildings());
        AWAIT(!board->Screens().Companies(), "the companies screen closed");
        // A click on Barry's site 2 neither changes the buildings screen's company nor opens the
        // information screen.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(CompanyId{2}).center());
        QVERIFY(board->Screens().Buildings()->Company() != CompanyId{2});
        QCOMPARE(board->Screens().CompanyInformation(), nullptr);
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().SiteLabel(second).center());
        QCOMPARE(board->Screens().Buildings()->Company(), second);
        // A group is chosen only when the player owns all of it, as its last company.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().GroupPlate(1).center());
        // Plate 1 is ignored because Barry owns company 2 of group 1; plate 2 chooses the group's
        // last company.
        QCOMPARE(board->Screens().Buildings()->Company(), second);
        QTest::mouseClick(board, Qt::LeftButton, {}, board->Scene().GroupPlate(2).center());
        QCOMPARE(board->Screens().Buildings()->Company(), last);
        QCOMPARE(play.ui.ChosenCompany, last);
        // The chosen site blinks: lit and unlit in turn, every 450 ms.
        QCOMPARE(board->Screens().MarkedSites(), std::vector<CompanyId>{last});
        // The marker is awaited lit and then unlit, so it must really change.
        AWAIT(board->Scene().View().markerLit, "the marked site lit");
        AWAIT(!board->Scene().View().markerLit, "the marked site unlit");
        board->Screens().Buildings()->close();
        AWAIT(board->Screens().MarkedSites().empty(), "no site marked once the screens closed");
    }

    // The company information and the buildings screen open beside the board and leave sites and group
    // plates in sight: a click there, delivered to whatever window lies under the point, reaches the board
    // and the open screen takes it.
    void boardClicksReachTheScreensBesideTheBoard_data() { testing::AddBothLayouts(); }

    void boardClicksReachTheScreensBesideTheBoard() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        StartGame(*program);
        Play& play = program->GamePlay();
        BoardWindow* board = program->Board();
        // Whether a point of the board lies clear of the screen, so that a click there lands on the board.
        const auto clear = [board](QDialog* screen, const QRect& spot) {
            // A point is clear when its centre, in global coordinates, lies outside the screen's
            // frame and the widget found there is the board.
            const QPoint at = board->mapToGlobal(spot.center());
            return !screen->frameGeometry().contains(at) && QApplication::widgetAt(at) == board;
        };
        const auto clickThrough = [board](const QRect& spot) {
            // The click goes to whatever widget lies under the point, at that widget's own
            // coordinates, as a real click would.
            const QPoint at = board->mapToGlobal(spot.center());
            QWidget* under = QApplication::widgetAt(at);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
        };
        const auto whollyOnScreen = [](QDialog* screen) {
            // The whole frame, title bar included, must lie inside the screen's available area.
            return screen->screen()->availableGeometry().contains(screen->frameGeometry());
        };

        // The company information: a site clear of it is chosen there.
        clickThrough(board->Scene().SiteLabel(CompanyId{1}));
        CompanyInformationScreen* info = board->Screens().CompanyInformation();
        QVERIFY(info);
        QVERIFY2(QTest::qWaitForWindowExposed(info), "the company information on the screen");
        QVERIFY(whollyOnScreen(info));
        std::vector<CompanyId> clearSites;
        // At least four sites must be clear of the screen; the last one found is clicked.
        for (CompanyId c : AllCompanies())
            if (clear(info, board->Scene().SiteLabel(c))) clearSites.push_back(c);
        QVERIFY2(clearSites.size() >= 4, qPrintable(QString("%1 sites clear of the company information").arg(clearSites.size())));
        clickThrough(board->Scene().SiteLabel(clearSites.back()));
        QCOMPARE(info->Company(), clearSites.back());
        QCOMPARE(board->Screens().CompanyInformation(), info);
        info->close();

        // The buildings screen: a group whose plate lies clear of it, bought whole, is chosen by its plate.
        ActionButton* buildingsButton = board->Button(2);
        QTest::mousePress(buildingsButton, Qt::LeftButton, {}, buildingsButton->rect().center());
        QTest::mouseRelease(buildingsButton, Qt::LeftButton, {}, buildingsButton->rect().center());
        BuildingsScreen* buildings = board->Screens().Buildings();
        QVERIFY(buildings);
        QVERIFY2(QTest::qWaitForWindowExposed(buildings), "the buildings screen on the screen");
        QVERIFY(whollyOnScreen(buildings));
        std::vector<GroupId> clearGroups;
        for (int g = 1; g <= kGroups; ++g)
            if (clear(buildings, board->Scene().GroupPlate(g))) clearGroups.push_back(ToGroup(g));
        QVERIFY2(clearGroups.size() >= 2, qPrintable(QString("%1 group plates clear of the buildings screen").arg(clearGroups.size())));
        // Only a group with no site of Barry's can be bought whole by Victoria, so the first clear
        // plate of such a group is chosen.
        const auto freeOfBarry = [&play](GroupId group) {
            for (CompanyId c = FirstCompanyOf(group); c <= LastCompanyOf(group); ++c)
                if (play.Company(c).Owner == Seat{2}) return false;
            return true;
        };
        const auto chosenAt = std::find_if(clearGroups.begin(), clearGroups.end(), freeOfBarry);
        QVERIFY(chosenAt != clearGroups.end());
        const GroupId chosen = *chosenAt;
        for (CompanyId c = FirstCompanyOf(chosen); c <= LastCompanyOf(chosen); ++c)
            if (play.Company(c).Owner != Seat{1}) QVERIFY(BuySite(play, Seat{1}, c, "").Accepted());
        // The plate is checked again after the purchases, just before the click.
        QVERIFY(clear(buildings, board->Scene().GroupPlate(Number(chosen))));
        clickThrough(board->Scene().GroupPlate(Number(chosen)));
        QCOMPARE(buildings->Company(), LastCompanyOf(chosen));
        // One of the player's own sites clear of the screen is chosen too.
        CompanyId ownClear = kNoCompany;
        // The last of Victoria's clear sites is kept, leaving out the group's last company that is
        // already chosen, so the click has to change the screen's company.
        for (CompanyId c : AllCompanies())
            if (play.Company(c).Owner == Seat{1} && c != LastCompanyOf(chosen) && clear(buildings, board->Scene().SiteLabel(c)))
                ownClear = c;
        QVERIFY2(ownClear != kNoCompany, "one of the player's sites clear of the buildings screen");
        clickThrough(board->Scene().SiteLabel(ownClear));
        QCOMPARE(buildings->Company(), ownClear);
    }

    void pictures_data() {
        // One row for each layout; the pictures' names end in 800 or 1024.
        QTest::addColumn<bool>("large");
        QTest::newRow("800") << false;
        QTest::newRow("1024") << true;
    }
    void pictures() {
        QFETCH(bool, large);
        auto program = testing::MakeProgram(large);
        program->Start();
        StartGame(*program);
        const QString size = large ? "1024" : "800";
        CompaniesScreen* screen = OpenCompanies(program->Board());
        QVERIFY2(screen, "the companies screen on the screen");
        Save(screen, "companies_takeover_" + size);
        screen->Tab(false)->click();
        Save(screen, "companies_sale_" + size);
        Save(program->Board()->window(), "companies_board_" + size);
        screen->InformationButton()->click();
        CompanyInformationScreen* info = program->Board()->Screens().CompanyInformation();
        QVERIFY(info);
        QVERIFY2(QTest::qWaitForWindowExposed(info), "the company information on the screen");
        Save(info, "company_information_about_" + size);
        info->TabButton(CompanyInformationScreen::kAssetsTab)->click();
        Save(info, "company_information_assets_" + size);
        info->TabButton(CompanyInformationScreen::kShareholdersTab)->click();
        Save(info, "company_information_shareholders_" + size);
        // The rename dialog is built directly with the information screen as parent and shown
        // without a modal loop, so it can be pictured and closed.
        RenameCompanyDialog rename(*program, info->Company(), info);
        rename.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&rename), "the rename screen on the screen");
        Save(&rename, "rename_company_" + size);
        rename.close();
        // The analysis is opened directly for company 5, without a board click.
        program->Board()->Screens().OpenAnalysis(CompanyId{5});
        ShareAnalysisScreen* analysis = program->Board()->Screens().ShareAnalysis();
        QVERIFY(analysis);
        QVERIFY2(QTest::qWaitForWindowExposed(analysis), "the share analysis on the screen");
        Save(analysis, "share_analysis_" + size);
        for (int i = 2; i < ShareAnalysisScreen::kSeries; ++i) analysis->Switch(i)->click();
        Save(analysis, "share_analysis_indicators_" + size);
    }
};

// QTEST_MAIN builds an application with widgets, as these tests show windows.
QTEST_MAIN(CompanyScreensTest)
#include "company_screens_test.moc"

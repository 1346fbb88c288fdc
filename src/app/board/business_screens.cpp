#include "app/board/business_screens.h"

#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "game/finance/companies.h"
#include "game/finance/fortune.h"

namespace tycorra::app {

BusinessScreens::BusinessScreens(Program& program, QWidget& window)
    : QObject(&window), program_(program), window_(window) {}

// Opens a business screen where its role places it, or brings it forward when it is open already.
template <class Screen>
void BusinessScreens::ShowBeside(QPointer<Screen>& screen, ScreenRole role) {
    if (!screen) {
        screen = new Screen(program_, &window_);
        PlaceScreen(program_, *screen, role);
    }
    BringForward(*screen);
}

void BusinessScreens::BringForward(QDialog& screen) {
    screen.show();
    screen.raise();
    screen.activateWindow();
}

void BusinessScreens::Open(tycorra::Button button) {
    switch (button) {
        case tycorra::Button::StockExchange: {
            const bool opening = !stockExchange_;
            ShowBeside(stockExchange_, ScreenRole::Business);
            if (opening) connect(stockExchange_, &StockExchangeScreen::AnalysisAsked, this, &BusinessScreens::OpenAnalysis);
            break;
        }
        case tycorra::Button::Buildings:
            // Building takes the board's site clicks for itself: the company screens make way.
            if (companies_) companies_->close();
            if (information_) information_->close();
            ShowBeside(buildings_, ScreenRole::BesideBoard);
            MarkSite(buildings_->Company());
            break;
        case tycorra::Button::Bonds: ShowBeside(bonds_, ScreenRole::Business); break;
        case tycorra::Button::Bank: ShowBeside(bank_, ScreenRole::Business); break;
        case tycorra::Button::Companies: OpenCompanies(); break;
        case tycorra::Button::Throw: break;
    }
}

void BusinessScreens::GameChanged() {
    if (stockExchange_) stockExchange_->GameChanged();
    if (bank_) bank_->GameChanged();
    if (bonds_) bonds_->GameChanged();
    if (buildings_) buildings_->GameChanged();
    if (companies_) companies_->GameChanged();
}

void BusinessScreens::OpenCompanies() {
    const bool opening = !companies_;
    ShowBeside(companies_, ScreenRole::BesideBoard);
    if (!opening) return;
    connect(companies_, &CompaniesScreen::MarkSite, this, &BusinessScreens::MarkSite);
    connect(companies_, &CompaniesScreen::InformationAsked, this, &BusinessScreens::OpenInformation);
    MarkSite(companies_->Company());
}

void BusinessScreens::TradeOnInsiderInformation() {
    Play& play = program_.GamePlay();
    play.ui.InsiderTrading = true;
    QPointer<StockExchangeScreen> exchange = new StockExchangeScreen(program_, &window_);
    connect(exchange, &StockExchangeScreen::AnalysisAsked, this, &BusinessScreens::OpenAnalysis);
    exchange->setModal(true);
    PlaceScreen(program_, *exchange, ScreenRole::Business);
    if (IsCompany(play.ui.InsiderCompany)) exchange->SelectCompany(play.ui.InsiderCompany);
    insiderExchange_ = exchange;
    exchange->exec();
    play.ui.InsiderTrading = false;
}

void BusinessScreens::OpenAnalysis(CompanyId company) {
    const bool insider = program_.GamePlay().ui.InsiderTrading;
    if (analysis_) analysis_->close();
    analysis_ = new ShareAnalysisScreen(program_, company, &window_);
    PlaceScreen(program_, *analysis_, ScreenRole::BesideBoard);
    if (insider) {
        analysis_->exec();
        return;
    }
    analysis_->setModal(false);
    BringForward(*analysis_);
}

void BusinessScreens::OpenFortuneReport() {
    // An open report comes forward; one closed since is made anew for the turns played meanwhile.
    if (!report_ || !report_->isVisible()) {
        delete report_.data();
        report_ = new FortuneReportScreen(program_, &window_);
        report_->setAttribute(Qt::WA_DeleteOnClose);
        report_->setModal(false);
        PlaceScreen(program_, *report_, ScreenRole::SetUp);
    }
    BringForward(*report_);
}

void BusinessScreens::OpenInformation(CompanyId company) {
    if (!information_) {
        information_ = new CompanyInformationScreen(program_, company, &window_);
        PlaceScreen(program_, *information_, ScreenRole::BesideBoard);
    } else {
        information_->Show(company);
    }
    BringForward(*information_);
    MarkSite(company);
}

void BusinessScreens::CloseAll() {
    if (stockExchange_) stockExchange_->close();
    if (buildings_) buildings_->close();
    if (bonds_) bonds_->close();
    if (bank_) bank_->close();
    if (companies_) companies_->close();
    if (information_) information_->close();
    if (analysis_) analysis_->close();
    if (report_) report_->close();
}

// A site goes to the open screen: the buildings screen takes only the player's own, the companies screen only
// one that fits its mode, and any other site is ignored there without a sound. With neither open the
// company information takes it, opening when it is not open yet.
void BusinessScreens::ChooseSite(CompanyId company) {
    Play& play = program_.GamePlay();
    const Seat seat = play.Game().CurrentPlayer;
    const bool buildings = buildings_ && buildings_->isVisible();
    const bool companies = companies_ && companies_->isVisible();
    if (buildings && play.Company(company).Owner != seat) return;
    if (!buildings && companies && !FitsCompaniesMode(play.state, seat, company, companies_->TakeOverMode())) return;
    program_.Sound(Sound::Click);
    play.ui.ChosenCompany = company;
    if (buildings)
        buildings_->SelectCompany(company);
    else if (companies)
        companies_->ChooseFromBoard(company);
    else
        OpenInformation(company);
    MarkSite(company);
}

// A whole group is chosen only for the buildings screen, and only when the player owns all of it.
void BusinessScreens::ChooseGroup(GroupId group) {
    Play& play = program_.GamePlay();
    if (!buildings_ || !buildings_->isVisible() || !OwnsWholeGroup(play.state, group, play.Game().CurrentPlayer)) return;
    program_.Sound(Sound::Click);
    const CompanyId last = LastCompanyOf(group);
    play.ui.ChosenCompany = last;
    buildings_->SelectCompany(last);
    MarkSite(last);
}

void BusinessScreens::MarkSite(CompanyId company) {
    if (company != kNoCompany) program_.GamePlay().ui.ShownCompany = company;
    emit SiteShown();
}

std::vector<CompanyId> BusinessScreens::MarkedSites() const {
    const Play& play = program_.GamePlay();
    const auto open = [](const auto& screen) { return screen && screen->isVisible(); };
    CompanyId shown = kNoCompany;
    if (open(buildings_)) {
        shown = buildings_->Company();
        // The group-buildings page marks every site of the player in the group.
        if (buildings_->TabShown() == BuildingsScreen::kApartmentsTab) {
            std::vector<CompanyId> sites;
            for (CompanyId c = FirstCompanyOf(GroupOf(shown)); c <= LastCompanyOf(GroupOf(shown)); ++c)
                if (play.Company(c).Owner == play.Game().CurrentPlayer) sites.push_back(c);
            return sites;
        }
    } else if (open(companies_)) {
        shown = companies_->Company();
    } else if (open(information_)) {
        shown = information_->Company();
    }
    if (!IsCompany(shown)) return {};
    return {shown};
}

}  // namespace tycorra::app

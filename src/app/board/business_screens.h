#pragma once
// The business screens of the board: the stock exchange, buildings, bonds, bank and companies screens that
// the action buttons open beside the board, the company information and the share analysis that a site or
// the index chart opens, and the insider's stock exchange. Here is where each opens, which of them takes a
// click on a site, and which sites blink while they show them.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

#include "app/board/bank_screen.h"
#include "app/board/bonds_screen.h"
#include "app/board/buildings_screen.h"
#include "app/board/companies_screen.h"
#include "app/board/company_information_screen.h"
#include "app/board/fortune_report_screen.h"
#include "app/board/share_analysis_screen.h"
#include "app/board/stock_exchange_screen.h"
#include "app/core/screen_placement.h"
#include "game/core/play.h"

namespace tycorra::app {

class Program;

class BusinessScreens : public QObject {
    Q_OBJECT
public:
    // window: the board window the screens open over.
    BusinessScreens(Program& program, QWidget& window);

    // The screen of a business button (the rules have let it open).
    void Open(tycorra::Button button);
    // The share analysis of a company: modal while trading on insider information, beside the board otherwise.
    void OpenAnalysis(CompanyId company);
    void OpenInformation(CompanyId company);
    // The fortune report of the board's chart, beside the board without blocking it.
    void OpenFortuneReport();
    // The insider's stock exchange: modal on the insider company, with Ui.InsiderTrading set while it is open.
    void TradeOnInsiderInformation();
    // They close when the dice are thrown.
    void CloseAll();
    // The game changed without an order of theirs (a joined game's copy followed the host): the screens
    // that send orders to the host show it.
    void GameChanged();

    // A click on a site or on a group's plate, for the open screen.
    void ChooseSite(CompanyId company);
    void ChooseGroup(GroupId group);
    // The sites that blink while the buildings, companies or company information screen shows them.
    std::vector<CompanyId> MarkedSites() const;

    StockExchangeScreen* StockExchange() const { return stockExchange_; }
    BankScreen* Bank() const { return bank_; }
    BondsScreen* Bonds() const { return bonds_; }
    BuildingsScreen* Buildings() const { return buildings_; }
    CompaniesScreen* Companies() const { return companies_; }
    CompanyInformationScreen* CompanyInformation() const { return information_; }
    ShareAnalysisScreen* ShareAnalysis() const { return analysis_; }
    StockExchangeScreen* InsiderExchange() const { return insiderExchange_; }
    FortuneReportScreen* FortuneReport() const { return report_; }

signals:
    // A screen shows a site: the marker blinks on it.
    void SiteShown();

private:
    template <class Screen>
    void ShowBeside(QPointer<Screen>& screen, ScreenRole role);
    static void BringForward(QDialog& screen);
    void OpenCompanies();
    void MarkSite(CompanyId company);

    Program& program_;
    QWidget& window_;
    QPointer<StockExchangeScreen> stockExchange_;
    QPointer<BankScreen> bank_;
    QPointer<BondsScreen> bonds_;
    QPointer<BuildingsScreen> buildings_;
    QPointer<CompaniesScreen> companies_;
    QPointer<CompanyInformationScreen> information_;
    QPointer<ShareAnalysisScreen> analysis_;
    QPointer<StockExchangeScreen> insiderExchange_;
    QPointer<FortuneReportScreen> report_;
};

}  // namespace tycorra::app

#include "app/core/help_pages.h"

#include <QWidget>

namespace tycorra::app {

const QHash<QString, QString>& HelpPages() {
    static const QHash<QString, QString> pages = {
        // Before a game.
        {"MainMenu", "index.htm"},
        {"playersScreen", "starting.htm#players"},
        {"gameTypeScreen", "starting.htm#gametypes"},
        {"CreditsScreen", "index.htm#about"},
        {"AboutScreen", "index.htm#about"},
        // The board and the screens of its buttons, menus and charts.
        {"frmSpelplan", "index.htm"},
        {"StockExchangeScreen", "market.htm#exchange"},
        {"ShareAnalysisScreen", "market.htm#analysis"},
        {"FortuneReportScreen", "board.htm#charts"},
        {"BuildingsScreen", "buildings.htm"},
        {"BondsScreen", "bonds.htm"},
        {"BondConditionsScreen", "bonds.htm#buying"},
        {"BankScreen", "bank.htm"},
        {"BankConditionsScreen", "bank.htm#rating"},
        {"CompaniesScreen", "companies.htm#takeover"},
        {"CompanyInformationScreen", "companies.htm#information"},
        {"RenameCompanyDialog", "companies.htm#information"},
        // The squares.
        {"frmK\u00F6patomt", "companies.htm#buying"},
        {"frmBetalahyra", "companies.htm#fees"},
        {"frmBorgm\u00E4stare", "events.htm#mayor"},
        {"frmBaccarat", "events.htm#dice21"},
        {"frmChanskort", "events.htm#chance"},
        {"frmJail", "events.htm#court"},
        {"frmInsider", "market.htm#insider"},
        {"frmEl", "events.htm#bills"},
        {"frmVatten", "events.htm#bills"},
        {"frmAktieutdelning", "market.htm#dividends"},
        {"frmR\u00E5nad", "events.htm#robbery"},
        {"frmSemester", "events.htm#vacation"},
        {"frmL\u00F6n\u00E4ndring", "events.htm#salary"},
        {"frmHurra", "events.htm#luckcoin"},
        {"frmBilrace", "events.htm#carrace"},
        {"frmObligationsdragning", "bonds.htm#drawing"},
        // The end of a game.
        {"frmAvslutaspel", "saving.htm#exit"},
        {"frmEnharvunnit", "halloffame.htm#winner"},
        {"hallOfFameScreen", "halloffame.htm"},
        {"sendingNotice", "interhf.htm"},
    };
    return pages;
}

QString HelpKey(const QWidget* window) {
    if (!window->objectName().isEmpty()) return window->objectName();
    const QString className = window->metaObject()->className();
    return className.mid(className.lastIndexOf(':') + 1);
}

QString HelpPageFor(const QWidget* window) {
    // A message box, or any window without a page, belongs to the screen it opened over.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        const auto page = HelpPages().constFind(HelpKey(w->window()));
        if (page != HelpPages().constEnd()) return *page;
        w = w->window();
    }
    return "index.htm";
}

}  // namespace tycorra::app

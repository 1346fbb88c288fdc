/*
 * Maps each screen to a page of the manual and finds the page for whatever window is in front.
 * HelpKey names a window by its object name or its bare class name, and HelpPages looks that name
 * up. HelpPageFor walks from a window through the windows it was opened over until one of them is
 * listed.
 */
#include "app/core/help_pages.h"

#include <QWidget>

#include "game/core/table.h"

namespace tycorra::app {

const QHash<QString, QString>& HelpPages() {
    // The table is built once, on the first call, and every later call shares it. Its keys mix
    // object names and bare class names, matching what HelpKey returns.
    static const QHash<QString, QString> pages = {
        // Before a game.
        {"MainMenu", "index.htm"},
        {"playersScreen", "starting.htm#players"},
        {"gameTypeScreen", "starting.htm#gametypes"},
        {"CreditsScreen", "index.htm#about"},
        {"AboutScreen", "index.htm#about"},
        // The board and the screens of its buttons, menus and charts.
        {"boardWindow", "index.htm"},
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
        {screen_names::kSitePurchase, "companies.htm#buying"},
        {screen_names::kVisitorsFee, "companies.htm#fees"},
        {screen_names::kMayor, "events.htm#mayor"},
        {screen_names::kDiceGame, "events.htm#dice21"},
        {screen_names::kChanceCard, "events.htm#chance"},
        {screen_names::kCourt, "events.htm#court"},
        {screen_names::kInsider, "market.htm#insider"},
        {screen_names::kElectricityBill, "events.htm#bills"},
        {screen_names::kWaterBill, "events.htm#bills"},
        {screen_names::kShareDividend, "market.htm#dividends"},
        {screen_names::kRobbery, "events.htm#robbery"},
        {screen_names::kVacation, "events.htm#vacation"},
        {screen_names::kSalaryChange, "events.htm#salary"},
        {screen_names::kLuckCoin, "events.htm#luckcoin"},
        {screen_names::kCarRace, "events.htm#carrace"},
        {screen_names::kBondDrawing, "bonds.htm#drawing"},
        // The end of a game.
        {screen_names::kExitQuestion, "saving.htm#exit"},
        {screen_names::kWinner, "halloffame.htm#winner"},
        {"hallOfFameScreen", "halloffame.htm"},
        {"sendingNotice", "interhf.htm"},
    };
    return pages;
}

QString HelpKey(const QWidget* window) {
    // An object name, when set, wins over the class name, so a screen named "playersScreen" is
    // listed under that name and not under its class.
    if (!window->objectName().isEmpty()) return window->objectName();
    const QString className = window->metaObject()->className();
    // This drops the namespace, so "tycorra::app::BankScreen" gives "BankScreen". A name without
    // ':' gives -1 + 1 = 0 and is kept whole.
    return className.mid(className.lastIndexOf(':') + 1);
}

QString HelpPageFor(const QWidget* window) {
    // A message box, or any window without a page, belongs to the screen it opened over.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        // Each step looks up the top-level window that contains w, so a child widget is found
        // under its dialog's entry.
        const auto page = HelpPages().constFind(HelpKey(w->window()));
        if (page != HelpPages().constEnd()) return *page;
        // Jumping to the top-level window here means the loop's parentWidget() step then leaves
        // that window for the one it was opened over, rather than climbing widget by widget.
        w = w->window();
    }
    // This is reached only when no window in the chain is listed.
    return "index.htm";
}

}  // namespace tycorra::app

#pragma once
// Buying a site with its company, and the visitor's fee on another player's site.

#include <optional>
#include <string>

#include "game/core/outcome.h"
#include "game/core/play.h"

namespace tycorra {

// The deposit a buyer must hold in cash: Int(8 x price / 10).
Money SiteDeposit(Money sitePrice);
// The computer player's choice on the purchase screen (draws as it decides). Assumes the deposit test passed.
bool ComputerBuysSite(Play& play, Seat seat, CompanyId company);

// The purchase: the new name (cleaned, at most 20 characters; an empty one keeps the old name), the price
// charged with any shortfall borrowed, the site to the buyer and the share's rise. Refuses a site that has
// an owner or a buyer without the deposit. Books the price paid.
struct SitePurchase {
    Money price;
};
Outcome<SitePurchase> BuySite(Play& play, Seat seat, CompanyId company, const std::string& newName);

// The purchase screen for the current player on Game.LandedCompany. A human answers Yes or
// No and, after Yes, may rename the company in the name box before OK buys; a computer player's choice is
// made as the screen opens and its timer presses OK.
class SitePurchaseSession final : public EventSession {
public:
    static constexpr int kOk = 0;
    static constexpr int kYes = 1;
    static constexpr int kNo = 2;

    explicit SitePurchaseSession(Play& play);
    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    void TimerFired() override { Press(view_.computerAnswer); }
    // The name box (field 0): OK is enabled only while its trimmed text is not empty, as it is typed.
    std::optional<std::string> Enter(int field, const std::string& text) override;
    void Edit(int field, const std::string& text) override;

private:
    void ShowNaming();

    Play& play_;
    Seat seat_;
    CompanyId company_;
    EventScreen view_;
    bool buyChosen_ = false;  // Yes pressed, or the computer decided to buy
    bool closed_ = false;
};

// Square of a free company: the purchase screen.
void OfferSite(Play& play);

// Visitor's fee per night of a site: the group's buildings plus n x n times the main building's fee.
Money VisitorFeePerNight(const State& state, CompanyId company);
// Fee class 1..5: main-building levels plus one when the group has any building.
int FeeClass(const State& state, CompanyId company);
// The number of nights a visitor stays for a fee class.
int DrawNights(Play& play, int feeClass);
// Pays nights x fee per night to the owner and lifts the share. Nothing is paid when the amount is 0.
void PayVisitorFee(Play& play, Seat payer, CompanyId company, int nights, Money feePerNight);

// The visitor's fee screen for the current player on Game.LandedCompany: the nights are
// drawn as it opens and light up one by one; OK (or a computer player's timer) pays. Lines: the owner, the
// nights' heading, "This visit costs you" and the amount (these two shown once the nights are lit).
// Figures: the night icons shown and the nights. Animation frames: the icons and the icons lit.
class VisitorFeeSession final : public EventSession {
public:
    explicit VisitorFeeSession(Play& play);
    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    void TimerFired() override { Press(0); }

    Money FeePerNight() const { return feePerNight_; }
    int Nights() const { return nights_; }

private:
    // The caption, the lines, the keys and the night icons: what only a screen shows.
    void DrawTexts();

    Play& play_;
    Seat seat_;
    CompanyId company_;
    Money feePerNight_;
    int feeClass_ = 0;
    int nights_ = 0;
    EventScreen view_;
    bool closed_ = false;
};

// Square of another player's company: the visitor's fee screen.
void ChargeVisitor(Play& play);

}  // namespace tycorra

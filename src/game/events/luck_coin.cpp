/*
 * Runs the lucky penny square. The constructor draws the lucky coin and builds a hidden OK plus
 * three coin buttons. A click, or a computer player's first timer, passes a coin to Choose, which
 * disables the coins, reveals both coins, builds the spin animation, pays a prize on a match and
 * turns on OK. Pressing OK, or the computer's second timer, closes the screen.
 */
#include "game/events/luck_coin.h"

#include "game/core/format.h"
#include "game/events/event_basics.h"
#include "game/finance/fortune.h"

namespace tycorra {

namespace {
}

Money DrawLuckPrize(Play& play) {
    const double average = AverageFortune(play.state);
    // Above $100,000,000 the prize uses the larger count and unit.
    const bool rich = average > 100'000'000.0;
    const int e = rich ? 40 : 10;
    const std::int64_t unit = rich ? 200'000 : 100'000;
    // Below the threshold the prize is 20..29 x $100,000, that is $2,000,000 to $2,900,000; above
    // it, 80..119 x $200,000.
    std::int64_t prize = std::int64_t{DrawRange(play.rnd, 2 * e, 3 * e - 1)} * unit;
    // Above $100,000,000 the wealth factor's own x10 is already in the larger unit and count.
    if (rich) prize *= WealthFactor(average) / 10;
    return Money::FromWhole(prize);
}

LuckCoinSession::LuckCoinSession(Play& play) : play_(play), computer_(play.IsComputer(play.Game().CurrentPlayer)) {
    // The lucky coin is drawn first, before any choice is made.
    lucky_ = DrawRange(play.rnd, 1, 3);
    view_.name = screen_names::kLuckCoin;
    view_.picture = "illustr/gcoin";
    view_.caption = "LUCKY PENNY!";
    view_.lines = {"Choose your lucky penny.", ""};
    view_.buttons = {ScreenButton{"OK", false, false}};
    for (int coin = 1; coin <= 3; ++coin)
        view_.buttons.push_back(ScreenButton{"Coin " + std::to_string(coin), !computer_});
    view_.figures = {0, 0, play.Current().Token};
    // TimerFired draws its own coin and does not use this answer.
    view_.computerAnswer = 1;
    view_.keys = ClosingKeys(kOk);  // the coins take a click; the keys close the screen at the end
    view_.computerDelayMs = computer_ ? 1500 : 0;
}

void LuckCoinSession::Press(int button) {
    if (!CanPress(view_, button)) return;
    if (button == kOk) {
        PlaySound(play_, Sound::Click);
        closed_ = true;
        return;
    }
    Choose(button);
}

void LuckCoinSession::TimerFired() {
    PlaySound(play_, Sound::Click);
    // chosen_ tells the first timer, which chooses, from the second, which closes.
    if (chosen_ != 0)
        closed_ = true;
    else
        Choose(DrawRange(play_.rnd, 1, 3));
}

void LuckCoinSession::Choose(int coin) {
    chosen_ = coin;
    for (int c = 1; c <= 3; ++c) {
        ScreenButton& b = view_.buttons[static_cast<std::size_t>(c)];
        b.enabled = false;
        b.selected = c == coin;
    }
    view_.figures = {coin, lucky_, play_.Current().Token};
    view_.animation.clear();
    for (int step = 1; step <= kSpinSteps; ++step)
        view_.animation.push_back(AnimationFrame{180 - 10 * (step - 1), {step}});
    PlayerRecord& p = play_.Current();
    if (chosen_ == lucky_) {
        // The prize is drawn only on a win, so a loss takes one draw fewer from play_.rnd.
        prize_ = DrawLuckPrize(play_);
        Receive(p, prize_);
        view_.animation.push_back(AnimationFrame{0, {kSpinSteps + 1}, Sound::LuckCoin});
        view_.lines[1] = p.Name + " has won " + FormatDollars(prize_) + "!!";
        play_.table.Redraw(play_, Redraw::Panels);
    } else {
        view_.lines[1] = p.Name + " didn't win anything! ";
    }
    // Until now OK was hidden and disabled, so the closing keys did nothing.
    view_.buttons[kOk] = ScreenButton{"OK"};
    view_.computerAnswer = kOk;
    view_.computerDelayMs = computer_ ? 3000 : 0;
}

void LuckCoinSquare(Play& play) {
    LuckCoinSession coin(play);
    play.table.RunEventSession(play, coin);
}

}  // namespace tycorra

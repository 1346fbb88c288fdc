#pragma once
// The luck coin of square 33: the player picks one of three spinning coins and wins a prize when it is
// the lucky one.

#include <string>

#include "game/core/play.h"

namespace tycorra {

// The prize of the lucky coin: 20 to 29 times $100,000, or above an average fortune of $100,000,000
// 80 to 119 times $200,000, then x5, x5, x4, x4 above 1, 10, 100 and 1,000 billion.
Money DrawLuckPrize(Play& play);

// The luck coin screen: button 0 OK (shown at the end), buttons 1..3 the coins. Figures: the chosen coin
// (0 before the choice), the lucky coin (0 until a coin is chosen) and the player's token. Animation frames:
// the spin's step 1..17, and 18 for the win.
class LuckCoinSession final : public EventSession {
public:
    static constexpr int kOk = 0;
    static constexpr int kSpinSteps = 17;

    // Opening: the lucky coin is drawn.
    explicit LuckCoinSession(Play& play);

    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    // The computer picks a coin at random, and closes the screen 3000 ms after the result.
    void TimerFired() override;

    int LuckyCoin() const { return lucky_; }
    int Chosen() const { return chosen_; }
    Money Prize() const { return prize_; }

private:
    void Choose(int coin);

    Play& play_;
    EventScreen view_;
    bool computer_;
    int lucky_ = 0;
    int chosen_ = 0;
    Money prize_;
    bool closed_ = false;
};

// Square 33.
void LuckCoinSquare(Play& play);

}  // namespace tycorra

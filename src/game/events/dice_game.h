#pragma once
// The dice game "21" of square 5: the player throws one die at a time and stops when he likes. A total
// of 17 to 21 wins a prize of the price plan, above 21 costs a penalty, below 17 gives nothing.

#include <array>
#include <vector>

#include "game/core/play.h"

namespace tycorra {

// 1, 10, 100, 500 or 2500 by the table's average fortune.
int DiceGameScale(double averageFortune);
// What stopping at a total pays (negative: the penalty above 21; zero below 17), unscaled.
Money DiceGameResult(int total);

// How a line of the price plan is drawn: the line of the current total, and the smaller prizes.
enum class PlanMark { None, Reached, Current };

struct PlanLine {
    int total;  // 17..21, or 22 for every total above 21
    Money amount;
    PlanMark mark;
};

// The dice game screen: button 0 throws (so does a click on the cup), button 1 stops. Lines: the price
// plan, then "= total". Figures: the die on each of the eight places (0 empty), then the PlanMark of each
// line of the plan. Animation frames: the cup's step 1..31 and its picture.
class DiceGameSession final : public EventSession {
public:
    static constexpr int kThrow = 0;
    static constexpr int kStop = 1;
    static constexpr int kDicePlaces = 8;  // from the eighth die on, the last place is reused

    explicit DiceGameSession(Play& play);

    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    // The computer throws while the total is 16 or less, at 17 when a draw is above 0.3, at 18 when
    // above 0.6; otherwise it stands and stops 2500 ms later.
    void TimerFired() override;

    int Total() const { return total_; }
    int Scale() const { return scale_; }
    // The die shown on each of the eight places, 0 for an empty place.
    const std::array<int, kDicePlaces>& Dice() const { return dice_; }
    std::vector<PlanLine> PricePlan() const;

private:
    void Throw();
    void Stop();
    void Refresh();
    // The price plan's lines, the dice and the keys: what only a screen shows.
    void DrawPlan();

    Play& play_;
    EventScreen view_;
    bool computer_;
    int total_ = 0;
    int throws_ = 0;
    int scale_ = 1;
    std::array<int, kDicePlaces> dice_{};
    int interval_ = 2400;    // the computer's timer
    bool standing_ = false;  // the computer has decided to stop
    bool closed_ = false;
};

// Square 5.
void DiceGameSquare(Play& play);

}  // namespace tycorra

#pragma once
// The salary negotiation of the salary change square.

#include <string>
#include <vector>

#include "game/core/play.h"

namespace tycorra {

// The four positions of the chance slider, left to right, in percent.
constexpr int kSalaryChances[] = {20, 40, 60, 80};

// "60% chance to a 40% increase in salary."
std::string SalaryOfferText(int chance);

// The chance a computer player picks.
int ComputerSalaryChance(Play& play);

struct SalaryOutcome {
    bool raised = false;
    std::vector<std::string> lines;  // what the screen shows after the attempt
};

// One attempt: with the given chance the salary rises by 100 - chance percent.
SalaryOutcome NegotiateSalary(Play& play, int chance);

// The salary negotiation screen: buttons 0..3 are the slider's positions, 4 negotiates
// (one attempt per visit), 5 is OK. A computer player sets the slider after 1.5 s, negotiates 1 s later
// and closes the screen 4 s after that.
class SalaryNegotiationSession final : public EventSession {
public:
    static constexpr int kNegotiate = 4;
    static constexpr int kOk = 5;

    explicit SalaryNegotiationSession(Play& play);

    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    void TimerFired() override;

    int Chance() const { return kSalaryChances[position_]; }

private:
    void SetPosition(int position);
    void Negotiate();
    void Close();

    Play& play_;
    EventScreen view_;
    bool computer_;
    int position_ = 2;
    bool chanceSet_ = false;
    bool negotiated_ = false;
    bool closed_ = false;
};

// Square 28.
void SalaryChangeSquare(Play& play);

}  // namespace tycorra

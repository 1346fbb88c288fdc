#pragma once
// The court of square 10: the player is accused and either accepts the sentence (a fine and two to
// five turns in prison) or tries to bribe the judge (usually cheaper, sometimes four to eight turns).

#include <string>

#include "game/core/play.h"

namespace tycorra {

// The offence 1..6 a player is accused of.
std::string Offence(int number);

// The verdicts: each sets Player.PrisonTurns of the current player, charges what is due and returns
// the text of the verdict. They draw as the court screen does.
std::string AcceptSentence(Play& play);
std::string BribeJudge(Play& play);

// The court screen: buttons 0 OK (shown once a verdict is given), 1 accept the sentence, 2 bribe.
class CourtSession final : public EventSession {
public:
    static constexpr int kOk = 0;
    static constexpr int kAccept = 1;
    static constexpr int kBribe = 2;

    // Opening: the accusation. A computer player's choice is drawn now, right after the offence;
    // its timer presses it after 3000 ms.
    explicit CourtSession(Play& play);

    const EventScreen& View() const override { return view_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    void TimerFired() override { Act(view_.computerAnswer); }

private:
    void Act(int button);

    Play& play_;
    EventScreen view_;
    bool closed_ = false;
};

// Square 10.
void CourtSquare(Play& play);

}  // namespace tycorra

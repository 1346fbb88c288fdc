#pragma once
// The game in progress kept aside while a new one is being set up over it: the new game's screens start
// from a freshly prepared state, and when they are left without a game the old one comes back as it was.

#include "core/play.h"

namespace tycorra {

struct GameInProgress {
    State state;
    GameLog log;
    RateMemory rateMemory;
    BankPassRecord bankPass;
    ComputerModes computer;
    MarketTally marketTally;

    static GameInProgress Keep(const Play& play) {
        return {play.state, play.log, play.rateMemory, play.bankPass, play.computer, play.marketTally};
    }
    void Restore(Play& play) const {
        play.state = state;
        play.log = log;
        play.rateMemory = rateMemory;
        play.bankPass = bankPass;
        play.computer = computer;
        play.marketTally = marketTally;
    }
};

}  // namespace tycorra

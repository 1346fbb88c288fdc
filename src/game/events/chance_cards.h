#pragma once
// The chance cards of squares 9, 16 and 34: thirteen cards that pay the player, make the competitors
// and the bank pay him, make him give to every competitor, or make him pay. Amounts grow with the
// table's wealth through the scale factor.

#include <string>

#include "game/core/play.h"

namespace tycorra {

enum class CardKind {
    Pays = 0,           // the player pays the amount
    Receives = 1,       // the bank pays the player
    EveryoneGives = 3,  // every competitor and the bank each give the amount
    GivesEach = 4,      // the player gives the amount to every competitor
};

struct ChanceCard {
    int number = 0;  // 1..13
    CardKind kind = CardKind::Receives;
    Money amount;    // per giver or receiver for kinds 3 and 4
    Money total;     // what the player pays in all for kind 4
    std::string text;
};

// Draws a card for the current player as the card screen does when it opens. Cards that cannot apply
// (repairs or fire without buildings, gifts the cash cannot cover) are put back and another is drawn.
ChanceCard DrawChanceCard(Play& play);
// The card's amount and text for card number 1..13 at scale factor s, drawing what that card draws.
// Returns false when the card must be put back.
bool MakeChanceCard(Play& play, int number, int scale, ChanceCard& card);
// The OK button: moves the money.
void ApplyChanceCard(Play& play, const ChanceCard& card);
// Square 9, 16 or 34: shows the card and applies it when OK is pressed.
void ChanceCardSquare(Play& play);

}  // namespace tycorra

#pragma once
// The game's sound effects by what they accompany. The numbers are the sounds' numbers in the sound bank,
// which maps each to its recording.

#include <cstdint>

namespace tycorra {

enum class Sound : std::int16_t {
    None = 0,
    DiceGame = 101,         // the dice game "21" opens
    ChanceCard = 102,       // a chance card opens
    BondDrawing = 103,      // each draw of the bond drawing
    CarRace = 104,          // the car race starts
    Cheering = 105,         // a mayor elected, a hall of fame entry
    Click = 106,            // every button click
    Court = 107,            // court and prison opens
    DiceCup = 108,          // the dice cup of the dice game, one of two
    DiceThrow = 110,        // the dice thrown on the board, one of four
    ElectricityBill = 114,
    Insider = 115,          // insider information opens
    LuckCoin = 116,         // the luck coin spins
    Message = 117,          // a message box is shown
    NoFee = 118,            // a visitor's fee screen with nothing to pay
    Fee = 119,              // a visitor's fee screen with a fee to pay
    Robbery = 120,
    Dividend = 121,         // the share dividend screen
    Salary = 122,           // the salary negotiation
    TokenStep = 123,        // each step of a token
    TokenArrives = 124,     // a token arrives
    Vacation = 125,
    WaterBill = 126,
};

constexpr int kDiceCupSounds = 2;
constexpr int kDiceThrowSounds = 4;

// The variant k (0 first) of a sound recorded in several takes, such as the dice cup or the dice throw.
constexpr Sound Variant(Sound first, int k) { return static_cast<Sound>(static_cast<int>(first) + k); }

}  // namespace tycorra

#pragma once
// What the sound module offers the program. The module is built from sound_effects.cpp and loaded by
// the sound bank; its one exported function makes the player.

#include <array>

namespace tycorra::app {

constexpr int kFirstSound = 101;
constexpr int kSoundCount = 26;
constexpr int kPlayersPerSound = 3;
constexpr std::array<const char*, kSoundCount> kSoundNames = {
    "baccarat", "tycocard", "bonds",    "carrace",  "cher",     "click",   "court",    "cupdic11", "cupdic12",
    "cupdice1", "cupdice2", "cupdice3", "cupdice4", "el",       "insider", "luckcoin", "message",  "nopay",
    "pay",      "robbery",  "stock",    "swluck",   "token1",   "token2",  "vacation", "water"};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // True when the system offers an audio output.
    virtual bool DeviceAvailable() = 0;
    // Creates the players for the sounds in the program's resources (":/sounds/<name>.wav").
    virtual void Load() = 0;
    virtual void Play(int number) = 0;
    virtual void Stop() = 0;
};

}  // namespace tycorra::app

// The module's entry point.
extern "C" tycorra::app::SoundPlayer* TycorraMakeSoundPlayer();

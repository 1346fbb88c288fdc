/*
 * Loads the sound module at run time and passes play and stop requests on to the player it makes.
 * Load resolves the module's one exported function, makes a player and keeps it only when an audio
 * output exists. Until a player is kept, Play and Stop do nothing, and Play never passes a number
 * outside the sound range to the player.
 */
#include "app/presentation/sound_bank.h"

#include <QLibrary>

namespace tycorra::app {

const char* SoundName(Sound sound) {
    const int number = static_cast<int>(sound);
    // Number 101 maps to index 0 and 126 to index 25. Any other number, such as 100 or 127, gives
    // an empty name.
    if (number < kFirstSound || number >= kFirstSound + kSoundCount) return "";
    return kSoundNames[static_cast<std::size_t>(number - kFirstSound)];
}

SoundBank::SoundBank(QObject* parent) : QObject(parent) {}

// Silences every sound before player_ is destroyed along with the bank.
SoundBank::~SoundBank() { Stop(); }

bool SoundBank::Load(const QString& programFolder) {
    // A call after an earlier success does nothing, so the module is resolved and the sounds are
    // created once.
    if (player_) return true;
    QLibrary module(programFolder + "/tycorra_sound");
    using Make = tycorra::app::SoundPlayer* (*)();
    auto make = reinterpret_cast<Make>(module.resolve("TycorraMakeSoundPlayer"));
    if (!make) return false;  // without the module the game plays silently
    std::unique_ptr<SoundPlayer> player(make());
    // Without an output the new player is destroyed on return and player_ stays empty, so a later
    // Load tries again.
    if (!player->DeviceAvailable()) return false;
    player->Load();
    player_ = std::move(player);
    return true;
}

void SoundBank::Play(Sound sound) {
    const int number = static_cast<int>(sound);
    // The range check guards the player, which turns the number into an index without checking it.
    if (player_ && number >= kFirstSound && number < kFirstSound + kSoundCount) player_->Play(number);
}

void SoundBank::Stop() {
    if (player_) player_->Stop();
}

}  // namespace tycorra::app

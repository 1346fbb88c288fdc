// The sound module: the sounds played with Qt Multimedia's sound effects, three players per sound.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "app/sound/sound_player.h"

namespace tycorra::app {

namespace {

// Every player gets this volume when it is created.
constexpr float kVolume = 0.5f;

// Holds kPlayersPerSound QSoundEffect players for each of the kSoundCount sounds, indexed by sound
// number minus kFirstSound.
class SoundEffects final : public SoundPlayer {
public:
    // True when Qt lists at least one audio output.
    bool DeviceAvailable() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void Load() override {
        for (std::size_t i = 0; i < kSoundNames.size(); ++i) {
            // Sound i's file is named by kSoundNames[i], so the array order fixes which number
            // plays which file.
            const QUrl source(QString("qrc:/sounds/%1.wav").arg(kSoundNames[i]));
            for (auto& player : sounds_[i].players) {
                player = std::make_unique<QSoundEffect>();
                player->setSource(source);
                player->setVolume(kVolume);
            }
        }
    }

    void Play(int number) override {
        // There is no range check here; the bank checks the number before calling.
        Sound& sound = sounds_[static_cast<std::size_t>(number - kFirstSound)];
        // Round robin: the next player is the one started longest ago.
        QSoundEffect* player = sound.players[static_cast<std::size_t>(sound.next)].get();
        // next cycles 0, 1, 2, 0, so the fourth play of one sound restarts the player used by the
        // first.
        sound.next = (sound.next + 1) % kPlayersPerSound;
        // Before Load the players are empty, and Play only advances the cursor.
        if (!player) return;
        // Stopping first makes a player that is still sounding start again from the beginning.
        player->stop();
        player->play();
    }

    void Stop() override {
        for (auto& sound : sounds_)
            for (auto& player : sound.players)
                if (player) player->stop();
    }

private:
    struct Sound {
        std::array<std::unique_ptr<QSoundEffect>, kPlayersPerSound> players;
        int next = 0;
    };
    // One entry per sound number, in the same order as kSoundNames.
    std::array<Sound, kSoundCount> sounds_;
};

}  // namespace
}  // namespace tycorra::app

// The C function the bank resolves by name; the bank takes ownership of the returned object.
extern "C" Q_DECL_EXPORT tycorra::app::SoundPlayer* TycorraMakeSoundPlayer() { return new tycorra::app::SoundEffects; }

#include "presentation/sound_bank.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tycorra::app {

namespace {
constexpr std::array<const char*, kSoundCount> kNames = {
    "baccarat", "tycocard", "bonds",    "carrace",  "cher",    "click", "court", "cupdic11", "cupdic12",
    "cupdice1", "cupdice2", "cupdice3", "cupdice4", "el",      "insider", "luckcoin", "message", "nopay",
    "pay",      "robbery",  "stock",    "swluck",   "token1",  "token2",  "vacation", "water"};
constexpr float kVolume = 0.5f;
}  // namespace

const char* SoundName(int number) {
    if (number < kFirstSound || number >= kFirstSound + kSoundCount) return "";
    return kNames[static_cast<std::size_t>(number - kFirstSound)];
}

SoundBank::SoundBank(QObject* parent) : QObject(parent) {}

SoundBank::~SoundBank() { Stop(); }

bool SoundBank::DeviceAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

void SoundBank::Load() {
    if (loaded_) return;
    for (int i = 0; i < kSoundCount; ++i) {
        const QUrl source(QString("qrc:/sounds/%1.wav").arg(kNames[static_cast<std::size_t>(i)]));
        for (auto& player : sounds_[static_cast<std::size_t>(i)].players) {
            player = new QSoundEffect(this);
            player->setSource(source);
            player->setVolume(kVolume);
        }
    }
    loaded_ = true;
}

void SoundBank::Play(int number) {
    if (!loaded_ || number < kFirstSound || number >= kFirstSound + kSoundCount) return;
    Sound& sound = sounds_[static_cast<std::size_t>(number - kFirstSound)];
    QSoundEffect* player = sound.players[static_cast<std::size_t>(sound.next)];
    sound.next = (sound.next + 1) % kPlayersPerSound;
    player->stop();
    player->play();
}

void SoundBank::Stop() {
    for (auto& sound : sounds_)
        for (auto* player : sound.players)
            if (player) player->stop();
}

}  // namespace tycorra::app

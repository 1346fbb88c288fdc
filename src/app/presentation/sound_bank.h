#pragma once
// The 26 sound effects 101..126. The players live in a small module of their own (sound/), loaded when
// the sounds are loaded, so that the audio libraries cost the start of the program nothing. A few
// players per sound let sounds overlap; at most three of one sound play at a time, and a fourth replaces
// the one that has played longest. Output volume 50 %.

#include <QObject>
#include <memory>

#include "game/core/sound.h"
#include "app/sound/sound_player.h"

namespace tycorra::app {

// The resource name of a sound (101 "baccarat" .. 126 "water"); empty for a number outside 101..126.
const char* SoundName(Sound sound);

class SoundBank : public QObject {
    Q_OBJECT
public:
    explicit SoundBank(QObject* parent = nullptr);
    ~SoundBank() override;

    // Loads the sound module and, when the system offers an audio output, the sounds. Returns whether
    // sounds can be played.
    bool Load(const QString& programFolder);
    bool Loaded() const { return player_ != nullptr; }
    void Play(Sound sound);
    void Stop();

private:
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace tycorra::app

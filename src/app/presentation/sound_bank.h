#pragma once
// The 26 sound effects 101..126, loaded once from the program's resources. A few players per sound let
// sounds overlap; at most three of one sound play at a time, and a fourth replaces the one that has
// played longest. Output volume 50 %.

#include <QObject>
#include <array>
#include <vector>

class QSoundEffect;

namespace tycorra::app {

constexpr int kFirstSound = 101;
constexpr int kSoundCount = 26;
constexpr int kPlayersPerSound = 3;

// The resource name of a sound number (101 "baccarat" .. 126 "water"); empty outside 101..126.
const char* SoundName(int number);

class SoundBank : public QObject {
    Q_OBJECT
public:
    explicit SoundBank(QObject* parent = nullptr);
    ~SoundBank() override;

    // True when the system offers an audio output.
    static bool DeviceAvailable();
    // Loads the sounds; without a device the bank stays silent.
    void Load();
    bool Loaded() const { return loaded_; }
    void Play(int number);
    void Stop();

private:
    struct Sound {
        std::array<QSoundEffect*, kPlayersPerSound> players{};
        int next = 0;  // round robin: the next player is the one started longest ago
    };
    std::array<Sound, kSoundCount> sounds_{};
    bool loaded_ = false;
};

}  // namespace tycorra::app

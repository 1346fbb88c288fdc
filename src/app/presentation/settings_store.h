#pragma once
// One section of the user's settings as the rules' key-value store (the local hall of fame).

#include <QSettings>

#include "game/endgame/hall_of_fame.h"

namespace tycorra::app {

class SettingsStore final : public KeyValueStore {
public:
    SettingsStore(QSettings& settings, QString section) : settings_(settings), section_(std::move(section)) {}
    std::optional<std::string> Value(const std::string& key) const override;
    void SetValue(const std::string& key, const std::string& value) override;

private:
    QString Key(const std::string& key) const { return section_ + "/" + QString::fromStdString(key); }
    QSettings& settings_;
    QString section_;
};

}  // namespace tycorra::app

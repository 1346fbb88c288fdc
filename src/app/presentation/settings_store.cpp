/*
 * Serves the rules' string store from one section of the user's settings; a key never stored reads
 * as no value, not an empty string.
 */
#include "app/presentation/settings_store.h"

namespace tycorra::app {

std::optional<std::string> SettingsStore::Value(const std::string& key) const {
    const QVariant value = settings_.value(Key(key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void SettingsStore::SetValue(const std::string& key, const std::string& value) {
    settings_.setValue(Key(key), QString::fromStdString(value));
}

}  // namespace tycorra::app

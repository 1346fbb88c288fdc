/*
 * Keeps the game's options in an INI file in the user's scope, every key under the Options
 * section. LoadOptions reads each key and falls back to the matching field of a default Options
 * for anything missing or unreadable. SaveOptions writes every key back, including each message
 * switch under its stored name, then syncs.
 */
#include "app/presentation/settings.h"

namespace tycorra::app {

namespace {
constexpr char kSection[] = "Options";

QString Key(const char* name) { return QString(kSection) + "/" + QString::fromUtf8(name); }
}  // namespace

std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Tycorra", "Tycorra II");
}

// Trimmed and compared without case, so " true " reads as true, while an empty or absent value, or
// "1", gives the fallback.
bool ReadFlag(QSettings& settings, const char* name, bool fallback) {
    const QString text = settings.value(Key(name)).toString().trimmed();
    if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
    return fallback;
}

void WriteFlag(QSettings& settings, const char* name, bool value) {
    settings.setValue(Key(name), value ? "True" : "False");
}

Options LoadOptions(QSettings& settings) {
    namespace n = option_names;
    const Options defaults;
    Options o;
    o.Sound = ReadFlag(settings, n::kSound, defaults.Sound);
    o.TokenSound = ReadFlag(settings, n::kTokenSound, defaults.TokenSound);
    bool isNumber = false;
    const int animation = settings.value(Key(n::kTokenAnimation)).toString().trimmed().toInt(&isNumber);
    // Only a whole number from 0 to 3 is taken; an empty value, a word or 7 gives the default.
    o.TokenAnimation = isNumber && animation >= 0 && animation <= 3 ? static_cast<std::int16_t>(animation)
                                                                     : defaults.TokenAnimation;
    o.DiceAnimation = ReadFlag(settings, n::kDiceAnimation, defaults.DiceAnimation);
    o.TokenCursor = ReadFlag(settings, n::kTokenCursor, defaults.TokenCursor);
    o.Fullscreen = ReadFlag(settings, n::kFullscreen, defaults.Fullscreen);
    for (const auto& sw : kMessageSwitches) o.SetMessage(sw.id, ReadFlag(settings, sw.storedName, sw.defaultOn));
    return o;
}

void SaveOptions(QSettings& settings, const Options& o) {
    namespace n = option_names;
    WriteFlag(settings, n::kSound, o.Sound);
    WriteFlag(settings, n::kTokenSound, o.TokenSound);
    settings.setValue(Key(n::kTokenAnimation), QString::number(o.TokenAnimation));
    WriteFlag(settings, n::kDiceAnimation, o.DiceAnimation);
    WriteFlag(settings, n::kTokenCursor, o.TokenCursor);
    WriteFlag(settings, n::kFullscreen, o.Fullscreen);
    for (const auto& sw : kMessageSwitches) WriteFlag(settings, sw.storedName, o.Message(sw.id));
    // Written out now rather than when the settings object goes away.
    settings.sync();
}

}  // namespace tycorra::app

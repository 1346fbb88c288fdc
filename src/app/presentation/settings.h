#pragma once
// The program's options in the user's settings: application "Tycorra II", section "Options". Flags are
// stored as "True" and "False"; anything else found in the store reads as the default.

#include <QSettings>
#include <memory>

#include "game/core/options.h"

namespace tycorra::app {

namespace stored {
constexpr char kFirstRunDone[] = "Visa meddelande om typsnitt";
constexpr char kProgramFolder[] = "Katalog";
}  // namespace stored

// The settings store of the game.
std::unique_ptr<QSettings> OpenSettings();

Options LoadOptions(QSettings& settings);
void SaveOptions(QSettings& settings, const Options& options);

bool ReadFlag(QSettings& settings, const char* name, bool fallback);
void WriteFlag(QSettings& settings, const char* name, bool value);

}  // namespace tycorra::app

#pragma once
// The style of text fields on the game's paper panels.

#include <QString>

namespace tycorra::app {

class Skin;

QString FieldStyle(const Skin& skin);

}  // namespace tycorra::app

#pragma once
// The style of text fields on the game's paper panels, and of the plain Qt windows the game opens (the
// help window, the file dialogs): brass buttons on paper rather than the desktop's grey.

#include <QString>

namespace tycorra::app {

class Skin;

QString FieldStyle(const Skin& skin);

// For the whole program: push buttons in brass with serif captions, and the paper behind the file
// dialogs and the help window. The game's own picture buttons are not push buttons and keep their faces.
QString PlainWindowsStyle(const Skin& skin);

}  // namespace tycorra::app

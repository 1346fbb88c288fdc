#pragma once
// Start-up decisions of the program: the layout for the screen, where the game area sits on it, the
// display checks that make sense on a desktop, and the saved-games folder.

#include <QRect>
#include <QString>
#include <QStringList>

namespace tycorra::app {

struct DisplayChoice {
    bool largeLayout = true;  // 1024 x 768 game area, else 800 x 600
    QRect gameArea;           // in screen coordinates, centred on the screen
    bool fullscreen = false;  // a borderless window covering the whole screen
};

// screen: the available geometry of the screen the program opens on.
DisplayChoice ChooseDisplay(const QRect& screen, bool fullscreenOption);

// The messages for a screen too small or with too few colours; empty when all is well.
QStringList DisplayProblems(const QSize& screen, int colourDepth);

// The per-user data folder with the maker's and the program's folder inside it, with a trailing "/".
QString SavedGamesFolder();
// Creates the folder when it does not exist yet; false when it cannot be made.
bool EnsureSavedGamesFolder();

// "Version " + major + ".0" + minor.
QString VersionText(int major, int minor);

// The texts of the no-sound warning shown at the first start.
QString NoSoundText();
// The error box at every start on a machine whose sound could not be started (not when the player chose
// to play silently).
QString NoSoundDeviceText();

}  // namespace tycorra::app

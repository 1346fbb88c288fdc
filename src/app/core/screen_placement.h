#pragma once
// Where every screen of the game opens, decided here for all of them: a screen names its role, and the
// role says what it is centred on.

#include <QRect>

namespace tycorra::app {

class Program;
class SkinnedDialog;

enum class ScreenRole {
    // The new game's screens, the credits, the about window, the hall-of-fame list and the fortune
    // report: centred on the screen, where the game's window stands.
    SetUp,
    // The winner screen: centred on the screen; while it is open, message boxes and notices are too.
    Winner,
    // An event screen of a square: centred over the board, whose events it shows.
    Event,
    // A message box or a notice: over the board while a game is on, otherwise (and while a set-up or
    // winner screen is open) centred on the screen.
    Message,
    // The stock exchange, bonds and bank screens, which take nothing from the board: centred over it.
    Business,
    // The screens that take clicks on the sites and group plates (company information, companies,
    // buildings) and the share analysis: beside the board picture, on its right, level with the board
    // window. Where the screen has no room beside it, they stand against the screen's right edge over the
    // right part of the board, and its left part stays clickable: the left row of squares with its sites,
    // the corners above and below it, and the group plates next to it.
    BesideBoard,
};

// The area of the screen a dialog of the role is centred on (for the screens beside the board, the
// board window's when no board is shown).
QRect PlacementArea(const Program& program, ScreenRole role);

// Places the dialog for its role, keeping it wholly on the screen.
void PlaceScreen(const Program& program, SkinnedDialog& dialog, ScreenRole role);

}  // namespace tycorra::app

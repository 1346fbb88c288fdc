/*
 * Chooses where a dialog opens from its role. PlacementArea returns either the game area or the
 * visible board window's frame, depending on the role and whether the board is visible.
 * PlaceScreen centres the dialog on that area. The one exception is BesideBoard with the board
 * visible: the dialog is then placed against the board picture's right edge and handed to
 * MoveOnScreen.
 */
#include "app/core/screen_placement.h"

#include "app/board/board_window.h"
#include "app/core/program.h"
#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

QRect PlacementArea(const Program& program, ScreenRole role) {
    const BoardWindow* board = program.Board();
    const bool boardShown = board && board->isVisible();
    switch (role) {
        case ScreenRole::SetUp:
        case ScreenRole::Winner: return program.GameArea();
        case ScreenRole::Event:
        case ScreenRole::Business:
        case ScreenRole::BesideBoard: return boardShown ? board->frameGeometry() : program.GameArea();
        case ScreenRole::Message:
            // A visible board is still passed over while any setup screen is open, so message
            // boxes then centre on the game area.
            return boardShown && !program.SetupScreenOpen() ? board->frameGeometry() : program.GameArea();
    }
    return program.GameArea();
}

void PlaceScreen(const Program& program, SkinnedDialog& dialog, ScreenRole role) {
    const BoardWindow* board = program.Board();
    if (role != ScreenRole::BesideBoard || !board || !board->isVisible()) {
        dialog.CentreOn(PlacementArea(program, role));
        return;
    }
    // Its left edge at the board picture's right edge, its middle level with the board window's middle.
    const QRect picture = board->Scene().Geometry().board;
    const QRect frame = board->frameGeometry();
    QRect wanted(QPoint(0, 0), dialog.size());
    wanted.moveCenter(frame.center());
    // QRect's topRight().x() is the picture's last column (left + width - 1), so +1 starts the
    // dialog on the first column past it; mapToGlobal turns that board-window point into screen
    // coordinates.
    wanted.moveLeft(board->mapToGlobal(picture.topRight()).x() + 1);
    dialog.MoveOnScreen(wanted);
}

}  // namespace tycorra::app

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
        case ScreenRole::Event: return boardShown ? board->frameGeometry() : program.GameArea();
        case ScreenRole::Message:
            return boardShown && !program.SetupScreenOpen() ? board->frameGeometry() : program.GameArea();
    }
    return program.GameArea();
}

void PlaceScreen(const Program& program, SkinnedDialog& dialog, ScreenRole role) {
    dialog.CentreOn(PlacementArea(program, role));
}

}  // namespace tycorra::app

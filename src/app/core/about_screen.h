#pragma once
// The about window of the board's Help menu: the program, its version, and where it keeps the game's
// data, the saved games and the options on this computer. Closed by OK, Escape, Enter or Space.

#include <QLabel>

#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

class Program;
class PictureButton;

class AboutScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit AboutScreen(Program& program, QWidget* parent = nullptr);

    // The table of where the game keeps its files, as shown.
    QString Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* text_;
    PictureButton* ok_;
};

}  // namespace tycorra::app

#pragma once
// The credits window: who made the game's pictures, sounds and texts, and the fonts and libraries it is
// built on. Closed by its OK button, Escape, Enter or Space.

#include <QLabel>

#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

class Program;
class PictureButton;


class CreditsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit CreditsScreen(Program& program, QWidget* parent = nullptr);

    // The credits as shown.
    QString Text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* text_;
    PictureButton* ok_;
};

}  // namespace tycorra::app

#pragma once
// The credits window, closed by its OK button, Escape, Enter or Space.

#include "presentation/skinned_dialog.h"

namespace tycorra::app {

class Program;
class PictureButton;

class CreditsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit CreditsScreen(Program& program, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureButton* ok_;
};

}  // namespace tycorra::app

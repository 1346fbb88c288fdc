#pragma once
// The hall-of-fame screen: the three places of this computer's hall of fame with their fortunes.

#include <array>

#include "app/presentation/skinned_dialog.h"

class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;

class HallOfFameScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit HallOfFameScreen(Program& program, QWidget* parent = nullptr);
    QString Row(int place) const;  // "1. name  $fortune"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Program& program_;
    std::array<QLabel*, 3> names_{};
    std::array<QLabel*, 3> fortunes_{};
    PictureButton* ok_;
};

}  // namespace tycorra::app

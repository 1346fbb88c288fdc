#pragma once
// The main menu's "Network game": host a game at this computer for players who join from their own, or
// join a game someone else hosts. Escape cancels.

#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

class Program;
class PictureButton;

enum class NetworkChoice { Host, Join, Cancel };

class NetworkGameScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit NetworkGameScreen(Program& program, QWidget* parent = nullptr);

    // Shows the screen modally over the main menu and returns the player's choice.
    static NetworkChoice Ask(Program& program);

    NetworkChoice Choice() const { return choice_; }
    PictureButton* HostButton() const { return host_; }
    PictureButton* JoinButton() const { return join_; }
    PictureButton* CancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureButton* host_;
    PictureButton* join_;
    PictureButton* cancel_;
    NetworkChoice choice_ = NetworkChoice::Cancel;
};

}  // namespace tycorra::app

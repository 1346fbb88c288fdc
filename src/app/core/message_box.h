#pragma once
// The message box: a title, a fixed-pitch text, and OK or two answer buttons. In a computer player's
// turn it closes itself after five seconds, unless the game waits for a human (the pause).

#include <QTimer>

#include "game/core/table.h"
#include "app/presentation/skinned_dialog.h"

class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;

constexpr int kMessageSelfCloseMs = 5000;
constexpr int kButtonPauseMs = 150;

class MessageBox : public SkinnedDialog {
    Q_OBJECT
public:
    MessageBox(Program& program, const MessageRequest& request, QWidget* parent = nullptr);

    // Shows the box modally where it belongs and returns the answer (true for OK and the first button).
    static bool Show(Program& program, const MessageRequest& request);

    bool Answer() const { return answer_; }
    QString Text() const;
    bool SelfClosing() const { return selfClose_.isActive(); }
    PictureButton* OkButton() const { return ok_; }
    PictureButton* YesButton() const { return yes_; }
    PictureButton* NoButton() const { return no_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Press(bool answer);

    Program& program_;
    QLabel* text_;
    PictureButton* ok_;
    PictureButton* yes_;
    PictureButton* no_;
    QTimer selfClose_;
    bool answer_ = true;
    bool closing_ = false;
};

}  // namespace tycorra::app

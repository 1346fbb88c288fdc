#pragma once
// An event screen of several steps (court, dice game "21", luck coin, car race): it draws the session's
// view, plays the animation that a press produced, forwards clicks and typed amounts, and for a computer
// player presses for it after the screen's own delay. The rules keep the state and compute every view.

#include <QTimer>
#include <vector>

#include "core/table.h"
#include "presentation/skinned_dialog.h"

class QLabel;
class QLineEdit;

namespace tycorra::app {

class Program;
class PictureButton;

class SessionScreen : public SkinnedDialog {
    Q_OBJECT
public:
    SessionScreen(Program& program, EventSession& session, QWidget* parent = nullptr);

    // Runs the session modally over the board until it has closed.
    static void Run(Program& program, EventSession& session);

    const std::vector<PictureButton*>& Buttons() const { return buttons_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws the view; plays its animation first when it has one.
    void ShowView();
    void NextFrame();
    void Settle();
    void Press(int button);
    void FieldLeft(int field);

    Program& program_;
    EventSession& session_;
    QLabel* caption_;
    QLabel* lines_;
    std::vector<PictureButton*> buttons_;
    std::vector<QLineEdit*> fields_;
    std::vector<QLabel*> fieldLabels_;
    QTimer computer_;
    QTimer frames_;
    std::vector<AnimationFrame> animation_;
    std::size_t frame_ = 0;
    QString picture_;
};

}  // namespace tycorra::app

#pragma once
// The event screen shared by every event of the squares: a picture, a caption, lines of text, input
// fields and buttons, all given by the rules' view; a screen with a page of its own (a card, a bill, the
// court, a game) hands its panel to its scene, which draws the view in its own places, and the dialog
// keeps the buttons and the boxes. A one-step screen (bills, vacation, robbery, mayor,
// chance card, visitor's fee, dividend, bond drawing) closes on its first answer; a session (court, dice
// game, luck coin, car race, purchase) shows each new view until the rules close it. When the view
// carries a delay, a computer player answers: the buttons stay disabled and the screen's timer acts.

#include <QTimer>
#include <optional>
#include <vector>

#include "game/core/table.h"
#include "app/presentation/skinned_dialog.h"

class QLabel;
class QLineEdit;

namespace tycorra::app {

class Program;
class PictureButton;

// A one-step screen as a session: its first answer closes it.
class OneStepSession final : public EventSession {
public:
    explicit OneStepSession(const EventScreen& screen) : screen_(screen) {}
    const EventScreen& View() const override { return screen_; }
    bool Closed() const override { return closed_; }
    void Press(int button) override;
    void TimerFired() override { Answer(screen_.computerAnswer); }
    int Pressed() const { return pressed_; }

private:
    void Answer(int button) {
        pressed_ = button;
        closed_ = true;
    }
    EventScreen screen_;
    bool closed_ = false;
    int pressed_ = 0;
};

class EventScene;

class EventScreenDialog : public SkinnedDialog {
    Q_OBJECT
public:
    EventScreenDialog(Program& program, EventSession& session, QWidget* parent = nullptr);
    ~EventScreenDialog() override;

    // Runs a session modally over the board until the rules close it.
    static void Run(Program& program, EventSession& session);
    // Shows a one-step screen; returns the index of the button pressed.
    static int Show(Program& program, const EventScreen& screen);

    bool ComputerAnswers() const { return session_.View().computerDelayMs > 0; }
    const std::vector<PictureButton*>& Buttons() const { return buttons_; }
    const std::vector<QLineEdit*>& Fields() const { return fields_; }
    EventScene* Scene() const { return scene_; }
    bool Animating() const { return animating_; }

    // The session's view changed without a press here (the screen of a network game, whose rules run at
    // the host): the screen shows the new view, or closes once the session has.
    void FollowSession();

    // The keys a screen answers, by Qt key; the others are not the screen's.
    static std::optional<ScreenKey> KeyOf(int qtKey);

signals:
    // A frame of the animation has just been drawn.
    void FrameDrawn(const tycorra::AnimationFrame& frame);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowView();
    // The buttons' states from the view, without laying the screen out again (while a name is typed).
    void UpdateButtons();
    void LayOutText(double textX, double textW, double& bottom);
    void LayOutButtons();
    // Reads box index as it loses the focus (or a press comes while it has it); false when the rules
    // refused its text, which keeps the focus there.
    bool ReadField(int index);
    // Reads every box not read since it was typed in; false at the first refusal.
    bool ReadFields();
    void Press(int index);
    void ComputerActs();
    // After a step of the rules: the animation of the new view, then the view, or the end.
    void AfterStep();
    // Plays the view's animation; a press meanwhile may hurry it (the bond drawing) or answer at once.
    void PlayAnimation();
    void StartComputerTimer();

    Program& program_;
    EventSession& session_;
    QLabel* picture_;
    QLabel* caption_;
    QLabel* lines_;
    std::vector<PictureButton*> buttons_;
    std::vector<QLabel*> fieldLabels_;
    std::vector<QLineEdit*> fields_;
    EventScene* scene_ = nullptr;
    QTimer computerTimer_;
    bool stepping_ = false;
    bool readingField_ = false;
    bool animating_ = false;
    bool openingPlayed_ = false;
    std::vector<AnimationFrame> frames_;  // the animation playing
    std::size_t nextFrame_ = 0;
};

}  // namespace tycorra::app

#pragma once
// The part of an event screen that is its own: the race track, the dice cup, the coins, the drawn bond
// numbers, the night icons, the salary slider. The event dialog draws the picture, caption, text and
// buttons every screen shares and hands the rest of its panel to the screen's scene, which draws the
// session's view and each frame of its animation.

#include <QWidget>
#include <functional>
#include <vector>

#include "game/core/table.h"

namespace tycorra::app {

class Skin;

class EventScene : public QWidget {
    Q_OBJECT
public:
    EventScene(const Skin& skin, QWidget* parent) : QWidget(parent), skin_(skin) {}

    // The view after a step of the rules (or as the screen opens).
    virtual void ShowView(const EventSession& session) = 0;
    // One frame of the animation, after its wait.
    virtual void ShowFrame(const AnimationFrame&) {}
    // The animation has played out, or the screen opens without one.
    virtual void AnimationEnded() {}

    // How many of the view's leading lines the dialog writes as its text; the scene draws the rest.
    virtual std::size_t LinesOfDialog(const EventScreen& view) const { return view.lines.size(); }
    // Whether the dialog shows the view's picture, and its caption, beside the scene.
    virtual bool ShowsPicture() const { return true; }
    virtual bool ShowsCaption() const { return true; }
    // Buttons the scene draws itself (a car, a coin, a slider step): the dialog lays out only the others.
    virtual bool DrawsButton(int /*index*/) const { return false; }
    // Where an input field's box goes, in the scene's pixels; an empty rectangle lets the dialog place it.
    virtual QRect FieldBox(int /*field*/) const { return {}; }
    // Whether the scene writes the fields' labels itself.
    virtual bool DrawsFieldLabels() const { return false; }
    // Whether the scene draws each field's box as a picture (the race's stake slips): the field then shows
    // only its text, past the slip's stamp.
    virtual bool FieldsOnPicture() const { return false; }

    // Where the scene draws its rows of text now (a row per player, a winner's line), in 800 x 600 units
    // from its top left: each lies wholly inside the scene.
    virtual std::vector<QRectF> RowPlaces() const { return {}; }

    // The numbers the scene shows now: the cars' x, the dice on their places, the numbers drawn, the
    // icons lit, the spin's step, the slider's stop. What a player sees, for checking it against the rules.
    virtual std::vector<int> Shown() const = 0;

    // A click on a button the scene draws: the dialog forwards it like any other press.
    void SetPress(std::function<void(int)> press) { press_ = std::move(press); }

protected:
    void Press(int button) const {
        if (press_) press_(button);
    }
    const Skin& skin_;

private:
    std::function<void(int)> press_;
};

// The scene of a screen, by its form name; nullptr for a screen that only shows text.
EventScene* MakeEventScene(const std::string& form, const Skin& skin, QWidget* parent);
// The scene of a one-page screen (a notice, a bill, a card, the court, a site's offer); nullptr for others.
EventScene* MakeNoticeScene(const std::string& form, const Skin& skin, QWidget* parent);

}  // namespace tycorra::app

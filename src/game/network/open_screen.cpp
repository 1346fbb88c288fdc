/*
 * Routes an answer from a seat to the event screen that waits for it. That screen is either a bare
 * view, closed by one press, or a session that decides for itself when it closes. Press and Text
 * check, in order, that the screen is still open, that the sender owns the button or field, and
 * that the view offers it, and only then pass it on. AnswerForAbsent drives the screen until it
 * closes, using the computer's answer or the screen's timer.
 */
#include "game/network/open_screen.h"

#include "game/events/car_race.h"
#include "game/events/event_basics.h"

namespace tycorra::net {

OpenScreen::OpenScreen(const EventScreen& screen, Seat waitsFor) : screen_(&screen), waitsFor_(waitsFor) {}

OpenScreen::OpenScreen(EventSession& session, Seat waitsFor) : session_(&session), waitsFor_(waitsFor) {}

const EventScreen& OpenScreen::View() const { return session_ ? session_->View() : *screen_; }

bool OpenScreen::Closed() const { return session_ ? session_->Closed() : pressed_ >= 0; }

Seat OpenScreen::ButtonOwner(int button) const {
    // In a car race, each row has three buttons starting at CarButton(0, 1), so the row is the
    // offset divided by 3: base+7 gives row 2. Buttons below the base, or past the last row,
    // belong to waitsFor_.
    if (const auto* race = dynamic_cast<const CarRaceSession*>(session_); race && button >= CarRaceSession::CarButton(0, 1)) {
        const auto row = static_cast<std::size_t>((button - CarRaceSession::CarButton(0, 1)) / 3);
        if (row < race->Rows().size()) return race->Rows()[row].seat;
    }
    return waitsFor_;
}

Seat OpenScreen::FieldOwner(int field) const {
    // A car race's field index is its row index; any other field belongs to waitsFor_.
    if (const auto* race = dynamic_cast<const CarRaceSession*>(session_); race && field >= 0) {
        const auto row = static_cast<std::size_t>(field);
        if (row < race->Rows().size()) return race->Rows()[row].seat;
    }
    return waitsFor_;
}

Outcome<Done> OpenScreen::Press(Seat sender, int button) {
    if (Closed()) return Refusal{kNoScreenOpen};
    if (sender != ButtonOwner(button)) return Refusal{kNotYourScreen};
    if (!CanPress(View(), button)) return Refusal{kButtonNotOffered};
    if (session_)
        session_->Press(button);
    else
        pressed_ = button;
    return Done{};
}

Outcome<Done> OpenScreen::Text(Seat sender, int field, const std::string& text, bool entered) {
    if (Closed()) return Refusal{kNoScreenOpen};
    if (sender != FieldOwner(field)) return Refusal{kNotYourScreen};
    const auto& fields = View().fields;
    // Only a session takes text, so a one-step screen refuses every field.
    if (!session_ || field < 0 || field >= static_cast<int>(fields.size()) || !fields[static_cast<std::size_t>(field)].enabled)
        return Refusal{kFieldNotOffered};
    // Text that is only typed goes to the session as an edit and is never refused; entered text
    // may be refused with the session's own reason.
    if (!entered) {
        session_->Edit(field, text);
        return Done{};
    }
    if (auto refusal = session_->Enter(field, text)) return Refusal{*refusal};
    return Done{};
}

void OpenScreen::AnswerForAbsent() {
    // Every session closes in a few dozen steps; the bound only keeps a faulty one from hanging the host.
    constexpr int kMostSteps = 10'000;
    // On a one-step screen, storing computerAnswer in pressed_ closes it after one step. In a
    // session, a positive computerDelayMs means the screen moves on by its timer, so the timer is
    // fired instead of a button being pressed.
    for (int step = 0; !Closed() && step < kMostSteps; ++step) {
        const EventScreen& view = View();
        if (!session_)
            pressed_ = view.computerAnswer;
        else if (view.computerDelayMs > 0)
            session_->TimerFired();
        else
            session_->Press(view.computerAnswer);
    }
}

}  // namespace tycorra::net

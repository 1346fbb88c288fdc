#include "app/network/joined_event_screen.h"

namespace tycorra::app {

JoinedEventScreen::JoinedEventScreen(const net::ScreenMessage& screen, Seat mySeat, Send send)
    : mySeat_(mySeat), send_(std::move(send)) {
    Follow(screen);
}

void JoinedEventScreen::Follow(const net::ScreenMessage& screen) {
    hostView_ = screen.view;
    waitsForMe_ = screen.waitsFor == mySeat_;
    answered_ = false;
    Rebuild();
}

void JoinedEventScreen::Rebuild() {
    view_ = hostView_;
    // The animation played at the host; the sound of the opening is this player's to hear.
    view_.animation.clear();
    if (waitsForMe_ && !answered_) return;
    for (ScreenButton& button : view_.buttons) button.enabled = false;
    for (InputField& field : view_.fields) field.enabled = false;
}

void JoinedEventScreen::Press(int button) {
    if (closed_ || !waitsForMe_ || answered_) return;
    if (button < 0 || button >= static_cast<int>(view_.buttons.size())) return;
    const ScreenButton& pressed = view_.buttons[static_cast<std::size_t>(button)];
    if (!pressed.enabled || !pressed.visible) return;
    // One answer at a time: the screen stands still until the host has taken it.
    answered_ = true;
    Rebuild();
    send_(net::ScreenPress{button});
}

std::optional<std::string> JoinedEventScreen::Enter(int field, const std::string& text) {
    if (!closed_ && waitsForMe_ && !answered_) send_(net::ScreenText{field, text, true});
    return std::nullopt;
}

void JoinedEventScreen::Edit(int field, const std::string& text) {
    if (!closed_ && waitsForMe_ && !answered_) send_(net::ScreenText{field, text, false});
}

void JoinedEventScreen::AnswerRefused() {
    if (!answered_) return;
    answered_ = false;
    Rebuild();
}

}  // namespace tycorra::app

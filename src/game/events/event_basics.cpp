/*
 * Holds what the square events share. AverageFortune and WealthFactor scale their amounts, and
 * WholePercentOf takes a whole-dollar share of cash. CanPress, ClosingKeys and KeyTarget decide
 * which button a click or key presses. ComputerDelay and ShowOkScreen set up the one-button OK
 * screens.
 */
#include "game/events/event_basics.h"

namespace tycorra {

double AverageFortune(const State& state) {
    int count = state.game.ActivePlayerCount;
    // This guards the division below against a count of zero.
    if (count < 1) return 0;
    double average = 0;
    for (Seat s : AllSeats())
        if (state.IsActive(s)) average += state.Player(s).Fortune.ToDouble() / count;
    return average;
}

int WealthFactor(double averageFortune) {
    int factor = 1;
    // For example, 2,000,000,000 passes the first two tests: 10 x 5 = 50.
    if (averageFortune > 100'000'000.0) factor *= 10;
    if (averageFortune > 1'000'000'000.0) factor *= 5;
    if (averageFortune > 10'000'000'000.0) factor *= 5;
    if (averageFortune > 100'000'000'000.0) factor *= 4;
    if (averageFortune > 1'000'000'000'000.0) factor *= 4;
    return factor;
}

Money WholePercentOf(Money cash, int percent) {
    if (cash <= Money()) return Money();
    // cash x percent / 100 in raw units, split so that no product leaves 64 bits.
    std::int64_t raw = cash.Raw();
    std::int64_t share = raw / 100 * percent + raw % 100 * percent / 100;
    // For example, a raw value of 12345 at 15 percent gives 123 x 15 + 45 x 15 / 100 = 1845 + 6 =
    // 1851 raw units, which are then cut down to whole dollars.
    return Money::FromWhole(share / Money::kScale);
}

bool CanPress(const EventScreen& screen, int button) {
    // Out-of-range indexes, including -1, cannot be pressed.
    if (button < 0 || button >= static_cast<int>(screen.buttons.size())) return false;
    const ScreenButton& b = screen.buttons[static_cast<std::size_t>(button)];
    return b.visible && b.enabled;
}

std::vector<KeyBinding> ClosingKeys(int button) {
    return {{ScreenKey::Enter, {button}}, {ScreenKey::Space, {button}}, {ScreenKey::Escape, {button}}};
}

int KeyTarget(const EventScreen& screen, ScreenKey key) {
    // The bindings are searched in order, and a key bound to several buttons falls through to the
    // first one that can be pressed.
    for (const KeyBinding& binding : screen.keys)
        if (binding.key == key)
            for (int button : binding.buttons)
                if (CanPress(screen, button)) return button;
    return -1;
}

int ComputerDelay(const Play& play, int milliseconds) {
    return play.IsComputer(play.Game().CurrentPlayer) ? milliseconds : 0;
}

void ShowOkScreen(Play& play, EventScreen screen, int computerDelayMs) {
    // Any buttons the caller gave are replaced; answer 0 is this OK.
    screen.buttons = {ScreenButton{"OK"}};
    screen.computerAnswer = 0;
    // The keys are set only when the table shows screens.
    if (play.table.ShowsScreens()) screen.keys = ClosingKeys(0);
    screen.computerDelayMs = ComputerDelay(play, computerDelayMs);
    play.table.ShowEventScreen(play, screen);
    // The click plays after ShowEventScreen returns.
    PlaySound(play, Sound::Click);
}

}  // namespace tycorra

#include "board/game_clock.h"

#include <cstdio>

namespace tycorra {

ClockTick TickGameClock(GameRecord& g) {
    g.ClockSeconds -= 1;
    if (g.ClockSeconds < 0) {
        g.ClockSeconds = 59;
        g.ClockMinutes -= 1;
    }
    if ((g.ClockMinutes <= 0 && g.ClockSeconds <= 0) || g.TimeUp) {
        g.TimeUp = true;
        if (!g.TurnIdle) return ClockTick::TimeUp;
        g.ClockSeconds = 0;
        g.ContinueAfterWin = false;
        return ClockTick::GameOver;
    }
    return ClockTick::Running;
}

std::string ClockText(const GameRecord& g) {
    if (g.TimeUp || (g.ClockMinutes <= 0 && g.ClockSeconds <= 0)) return "00:00";
    char buf[32];
    if (g.ClockMinutes >= 60)
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", g.ClockMinutes / 60, g.ClockMinutes % 60, g.ClockSeconds);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", g.ClockMinutes, g.ClockSeconds);
    return buf;
}

}  // namespace tycorra

#pragma once
// Every pacing delay of the screens (self-closing boxes, computer answers, waits) goes through the time
// scale, so tests can run a computer turn in a fraction of its real time.

namespace tycorra::app {

double TimeScale();
void SetTimeScale(double scale);
// A delay in milliseconds after the time scale.
int Scaled(int milliseconds);
// Waits while letting timers and repaints run (see waiting.h).
void WaitLettingEventsRun(int milliseconds);

}  // namespace tycorra::app

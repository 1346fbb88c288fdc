/*
 * Keeps one program-wide factor for delays and applies it to millisecond counts. The wait starts a
 * precise single-shot timer for the scaled time and runs a local event loop until it fires.
 */
#include "app/presentation/time_scale.h"

#include <QTimer>
#include <cmath>

#include "app/presentation/waiting.h"

namespace tycorra::app {

namespace {
double timeScale = 1.0;
}

double TimeScale() { return timeScale; }
// A negative scale is clamped to 0, which makes every scaled delay 0.
void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }
// Rounds to the nearest millisecond: 250 ms at scale 0.1 gives 25.
int Scaled(int milliseconds) { return static_cast<int>(std::lround(milliseconds * timeScale)); }

void WaitLettingEventsRun(int milliseconds) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(Scaled(milliseconds));
    WaitForSignal(&timer, &QTimer::timeout);
}

}  // namespace tycorra::app

#include "app/presentation/time_scale.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace tycorra::app {

namespace {
double timeScale = 1.0;
}

double TimeScale() { return timeScale; }
void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }
int Scaled(int milliseconds) { return static_cast<int>(std::lround(milliseconds * timeScale)); }

void WaitLettingEventsRun(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(Scaled(milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace tycorra::app

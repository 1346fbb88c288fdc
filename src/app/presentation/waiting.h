#pragma once
// Waiting on the window thread: the program's one local event loop for a wait, which runs timers,
// repaints and clicks until a signal comes. The rules' pauses and the board's animations wait through it.

#include <QEventLoop>
#include <QObject>

namespace tycorra::app {

// Returns once sender has emitted signal, or has been destroyed.
template <class Sender, class Signal>
void WaitForSignal(const Sender* sender, Signal signal) {
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QObject::connect(sender, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace tycorra::app

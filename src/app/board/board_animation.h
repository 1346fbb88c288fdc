#pragma once
// An animation of the board (the dice cup, the token walk, the stock ticker, the blinking sites): it runs
// on a timer of its own, puts each frame into the scene's view and says so, and says when it has ended.
// The board waits for one only through WaitUntilFinished.

#include <QObject>
#include <QTimer>

namespace tycorra::app {

class BoardAnimation : public QObject {
    Q_OBJECT
public:
    explicit BoardAnimation(QObject* parent = nullptr);
    // Started and not ended yet; a held animation is still running.
    bool Running() const { return running_; }
    // Its timer ticks now: running and not held.
    bool Ticking() const { return timer_.isActive(); }
    // A pause, a question or a minimised window: the timer stops, and goes on from where it was.
    virtual void Hold();
    virtual void Resume();
    // Ends at once: what is left of it is done without waiting.
    virtual void Stop();

signals:
    // A frame is in the view: the window repaints its part of the board.
    void Frame();
    void Finished();

protected:
    void Begin();
    void End();
    QTimer timer_;

private:
    bool running_ = false;
    bool held_ = false;
};

// The one place the board waits for an animation: returns once it has ended, letting timers, repaints and
// clicks run meanwhile.
void WaitUntilFinished(BoardAnimation& animation);

}  // namespace tycorra::app

// Every event screen answered by a computer player on screen: nobody presses a key or a button, each
// answer comes from the screen's timer no sooner than the delay the rules give it, and every animation
// of the screen plays to its last frame on the way.
#include <QElapsedTimer>
#include <QtTest>

#include "app_test_support.h"
#include "event_sessions.h"
#include "app/board/board_window.h"
#include "app/events/event_scene.h"
#include "app/events/event_screen.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;
using namespace tycorra::app::testing;

namespace {

// The game's time runs fifty times faster: a delay of 4 seconds takes 80 ms.
constexpr double kTimeScale = 0.02;

// Forwards to the screen's session and notes, for each answer of the computer, how long the screen
// waited for it and the frames the answer's animation has.
class TimedSession final : public EventSession {
public:
    explicit TimedSession(std::unique_ptr<EventSession> inner) : inner_(std::move(inner)) {
        expectedFrames = View().animation.size();
    }
    const EventScreen& View() const override { return inner_->View(); }
    bool Closed() const override { return inner_->Closed(); }
    void Press(int button) override {
        presses.push_back(button);
        inner_->Press(button);
    }
    void TimerFired() override {
        const qint64 waited = clock.elapsed() - lastStep_;
        // The screen's timer is a coarse one, which may fire up to 5% early.
        if (waited < Scaled(View().computerDelayMs) * 0.95 - 1)
            early << QString("answered after %1 ms of %2").arg(waited).arg(Scaled(View().computerDelayMs));
        inner_->TimerFired();
        ++answers;
        if (!Closed()) expectedFrames += View().animation.size();
        lastStep_ = clock.elapsed();
    }
    std::optional<std::string> Enter(int field, const std::string& text) override { return inner_->Enter(field, text); }
    void Edit(int field, const std::string& text) override { inner_->Edit(field, text); }
    std::optional<std::vector<AnimationFrame>> Hurry(std::size_t next) const override { return inner_->Hurry(next); }

    QElapsedTimer clock;
    std::vector<int> presses;
    QStringList early;
    int answers = 0;
    std::size_t expectedFrames = 0;

private:
    std::unique_ptr<EventSession> inner_;
    qint64 lastStep_ = 0;
};

}  // namespace

Q_DECLARE_METATYPE(SessionMaker)

class ComputerScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program_;

private slots:
    void initTestCase() {
        SetTimeScale(kTimeScale);
        program_ = MakeProgram(false);
        program_->Start();
        StartGame(*program_, 2, {false, false, true, false, false});
        // Both seats are computer players, so that every screen (the race too) is the computer's to answer.
        Play& play = program_->GamePlay();
        play.Player(Seat{1}).Status = PlayerStatus::Computer;
        play.Game().CurrentPlayer = Seat{1};
        play.options.DiceAnimation = true;
    }

    void everyScreenAnsweredByTheComputer_data() {
        QTest::addColumn<SessionMaker>("make");
        QTest::addColumn<bool>("animated");
        const QStringList animated = {"dice game", "car race", "luck coin", "visitor's fee", "bond drawing"};
        // Only the screens as they open: the states after a human's choice are not a computer's.
        for (auto& [name, make] : EveryEventScreen())
            if (!name.contains(',')) QTest::newRow(qPrintable(name)) << make << animated.contains(name);
    }

    void everyScreenAnsweredByTheComputer() {
        QFETCH(SessionMaker, make);
        QFETCH(bool, animated);
        const auto answers = AnswerMessageBoxes();
        TimedSession session(make(program_->GamePlay()));
        QVERIFY2(session.View().computerDelayMs > 0, "the screen opens without the computer's timer");
        EventScreenDialog dialog(*program_, session, program_->Board());
        std::size_t frames = 0;
        bool buttonEnabled = false;
        connect(&dialog, &EventScreenDialog::FrameDrawn, this, [&](const AnimationFrame&) {
            ++frames;
            QVERIFY(dialog.Animating());
        });
        // While the computer plays, no button of the screen can be pressed.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            for (PictureButton* b : dialog.Buttons()) buttonEnabled |= b->isVisible() && b->isEnabled();
        });
        watch.start(5);
        session.clock.start();
        dialog.show();
        QTRY_VERIFY2_WITH_TIMEOUT(session.Closed(), "the computer player answering the screen", 30000);
        watch.stop();
        QVERIFY2(session.presses.empty(), "a press reached the computer's screen");
        QVERIFY(session.answers >= 1);
        QVERIFY2(session.early.isEmpty(), qPrintable(session.early.join('\n')));
        QCOMPARE(frames, session.expectedFrames);
        QCOMPARE(frames > 0, animated);
        QVERIFY(!buttonEnabled);
    }
};

QTEST_MAIN(ComputerScreensTest)
#include "computer_screens_test.moc"

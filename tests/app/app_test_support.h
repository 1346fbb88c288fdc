#pragma once
// Helpers for the screen tests: a program on the game's data, and actions on modal screens that open
// inside a click (a modal screen runs its own loop, so the test acts on it from a timer).

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/core/program.h"
#include "game/core/setup.h"

namespace tycorra::app::testing {

// A program on the source data folder, without sound, past its first start; its modules are looked for in
// moduleFolder (beside the test when empty).
std::unique_ptr<Program> MakeProgram(bool largeLayout = false, const QString& moduleFolder = {});

// A new game straight onto the board: seats 1..count, the given ones computer players, of the game type.
void StartGame(Program& program, int count, std::array<bool, kSeats + 1> computer, GameTypeForm type = {});

// Before each test of the end of a game: screens without pauses, and neither hall of fame holding a result
// of an earlier test.
void ResetTimeAndHallsOfFame();

// The two layouts a screen test runs at: a column "large" with a row "1024x768" (true) and "800x600" (false).
void AddBothLayouts();
// The name of a layout, as the rows and the screenshots are named.
QString LayoutName(bool large);

// Saves a picture as NAME.png in the build's screenshots folder, failing the running test if it cannot.
void SaveScreenshot(const QImage& picture, const QString& name);
// The same for what a widget shows.
void SaveScreenshot(QWidget& widget, const QString& name);
// The same once the widget's picture has settled: what the program posted is delivered (a chart lays out
// its series so) until two pictures in a row are the same. Fails the running test if it does not settle.
void SaveSettledScreenshot(QWidget& widget, const QString& name);

QWidget* FindShown(const std::function<bool(QWidget*)>& matches);

// While it lives, every modal screen that opens (the events of a human's landing) is answered by its
// first enabled button.
std::unique_ptr<QTimer> AnswerModalScreens();
// After a failed check inside a modal screen: closes every modal screen so the test can end.
void CloseModalScreens();

// How long a test waits for a screen: far below the CTest limit of a test program (120 s), and far above
// what a busy machine takes.
constexpr int kScreenWaitMs = 15000;

// Wait until a condition holds, at most kScreenWaitMs, and fail naming what was awaited. Qt's own wait of
// 5 s is too short on a machine busy with other work, and a wait of its own in every test would drift.
#define AWAIT(condition, awaited) \
    QTRY_VERIFY2_WITH_TIMEOUT(condition, awaited, ::tycorra::app::testing::kScreenWaitMs)
#define AWAIT_COMPARE(actual, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, ::tycorra::app::testing::kScreenWaitMs)

// Runs action on the screen of type T as soon as it is shown. Deleting the returned watcher cancels it;
// when no such screen is shown within kScreenWaitMs, the running test fails naming the screen it awaited.
template <class T>
QPointer<QTimer> WhenShown(std::function<void(T*)> action) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action, clock] {
        QWidget* found = FindShown([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; });
        if (found || clock->elapsed() > kScreenWaitMs) {
            timer->stop();
            timer->deleteLater();
            if (found) {
                found->activateWindow();
                action(qobject_cast<T*>(found));
            } else {
                const QByteArray awaited = QByteArray("no ") + T::staticMetaObject.className() + " was shown";
                QTest::qFail(awaited.constData(), __FILE__, __LINE__);
            }
            if (!found || QTest::currentTestFailed()) CloseModalScreens();
        }
    });
    timer->start();
    return timer;
}

}  // namespace tycorra::app::testing

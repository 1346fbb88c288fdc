/*
 * Helpers for Qt screen tests. MakeProgram builds a Program on the test data folder after marking
 * the first start as done. StartGame waits for the board, fills and applies the players form, and
 * shows the board. Screenshots go to the build's screenshots folder, and the settled variant pumps
 * events until two grabs match. Modal screens are found by FindShown, answered by a 10 ms timer
 * that clicks the first usable button, or rejected one by one.
 */
#include "app_test_support.h"

#include <QDir>
#include <QScreen>

#include "app/board/board_window.h"
#include "game/core/setup.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/settings.h"
#include "app/presentation/time_scale.h"

namespace tycorra::app::testing {

void ResetTimeAndHallsOfFame() {
    SetTimeScale(0);
    auto settings = OpenSettings();
    settings->remove("Hall of Fame");
    settings->remove("Internet Hall of Fame");
}

void AddBothLayouts() {
    QTest::addColumn<bool>("large");
    QTest::newRow("1024x768") << true;
    QTest::newRow("800x600") << false;
}

QString LayoutName(bool large) { return large ? "1024x768" : "800x600"; }

void SaveScreenshot(const QImage& picture, const QString& name) {
    // Creates the folder first, so the save cannot fail merely because the folder is missing. A
    // failed save fails the test with the path as its message.
    QDir().mkpath(TYCORRA_SCREENSHOTS);
    const QString path = QString(TYCORRA_SCREENSHOTS) + "/" + name + ".png";
    QVERIFY2(picture.save(path), qPrintable(path));
}

void SaveScreenshot(QWidget& widget, const QString& name) { SaveScreenshot(widget.grab().toImage(), name); }

void SaveSettledScreenshot(QWidget& widget, const QString& name) {
    // Each round delivers posted events, processes events and grabs again. The first round whose
    // picture equals the previous one is saved; after 50 rounds of change the test fails.
    constexpr int kRounds = 50;
    QImage picture = widget.grab().toImage();
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QImage again = widget.grab().toImage();
        if (again == picture) {
            SaveScreenshot(again, name);
            return;
        }
        picture = std::move(again);
    }
    QFAIL(qPrintable("the picture " + name + " kept changing"));
}

std::unique_ptr<Program> MakeProgram(bool largeLayout, const QString& moduleFolder) {
    // On a screen smaller than the game the start warns in a message box that no test answers: the
    // test would wait for ever. Said plainly instead (a larger offscreen screen or a smaller scale helps).
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Aborts at once rather than leaving the test waiting for ever on an unanswered warning box.
    if (screen.width() < 800 || screen.height() < 600)
        qFatal("The test screen is %dx%d at this scale factor, smaller than the game's 800x600", screen.width(),
               screen.height());
    QApplication::setApplicationName("Tycorra II");
    QApplication::setOrganizationName("Tycorra");
    {
        // The inner scope ends the settings object after sync has written the flag, before the
        // Program is built.
        auto settings = OpenSettings();
        WriteFlag(*settings, stored::kFirstRunDone, true);
        settings->sync();
    }
    ProgramSettings config;
    config.dataFolder = TYCORRA_DATA_DIR;
    config.moduleFolder = moduleFolder;
    config.largeLayout = largeLayout;
    config.noSoundDevice = true;
    return std::make_unique<Program>(config);
}

void StartGame(Program& program, int count, std::array<bool, kSeats + 1> computer, GameTypeForm type) {
    // The game's data and the board are loaded right after the menu shows.
    AWAIT(program.Board(), "the game loaded after the menu");
    Play& play = program.GamePlay();
    PlayersForm form = DefaultPlayersForm(play.rnd);
    // The empty first entry leaves one name for each of the seat indices 1 to 4.
    const char* names[] = {"", "Victoria", "Barry", "Clubs", "Penny"};
    for (Seat seat : AllSeats()) {
        PlayerRow& row = form.rows[SeatIndex(seat)];
        // Participation is set for every seat, so seats above count are switched off whatever the
        // default form had.
        SetParticipate(form, seat, Number(seat) <= count);
        if (Number(seat) > count) continue;
        SetComputer(form, seat, computer[SeatIndex(seat)]);
        row.name = names[SeatIndex(seat)];
        row.capital = "10000000";
        ChooseToken(form, seat, Number(seat));
    }
    // A refused form fails the test here, before anything is applied to the game.
    QVERIFY(!ValidatePlayers(form));
    ApplyPlayers(play, form);
    ApplyGameType(play, type);
    program.StartBoard();
    QVERIFY2(QTest::qWaitForWindowExposed(program.Board()), "the board on the screen");
}

void CloseModalScreens() {
    // Stops at a hidden modal widget, since rejecting it again would loop without end.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (!dialog->isVisible()) break;
        dialog->reject();
    }
}

QWidget* FindShown(const std::function<bool(QWidget*)>& matches) {
    // The active modal widget is tried before the other top-level widgets; nullptr means nothing
    // visible matched.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && matches(modal) && modal->isVisible()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && matches(w)) return w;
    return nullptr;
}

std::unique_ptr<QTimer> AnswerModalScreens() {
    auto timer = std::make_unique<QTimer>();
    // Each tick clicks at most one button, the first visible and enabled PictureButton that
    // findChildren returns. Answering stops when the returned timer is destroyed.
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        for (PictureButton* b : modal->findChildren<PictureButton*>())
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    });
    timer->start();
    return timer;
}

}  // namespace tycorra::app::testing

// How smooth the board window is: the median time to repaint the whole window (with the state's picture
// ready, and after a change of the state), the ticker's strip alone, and the processor time the program
// takes while it waits for a human with the ticker running.
//
//   tycorra-board-repaint [--small] [--frames N] [--idle SECONDS]
//
// Run it offscreen (QT_QPA_PLATFORM=offscreen) or under Xvfb.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/core/program.h"
#include "game/core/setup.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <class F>
double MedianMs(int frames, F&& frame) {
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < frames; ++i) {
        clock.start();
        frame();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void NewGame(Program& program, bool humanFirst) {
    // The game's data and the board are loaded right after the menu shows.
    while (!program.Board()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Play& play = program.GamePlay();
    PlayersForm form = DefaultPlayersForm(play.rnd);
    for (Seat seat : AllSeats()) {
        SetParticipate(form, seat, true);
        SetComputer(form, seat, !(humanFirst && seat == kFirstSeat));
        form.rows[SeatIndex(seat)].name = std::string("Player ") + std::to_string(Number(seat));
        form.rows[SeatIndex(seat)].capital = "10000000";
        ChooseToken(form, seat, Number(seat));
    }
    ApplyPlayers(play, form);
    GameTypeForm type;
    ApplyGameType(play, type);
    play.options.DiceAnimation = false;
    play.options.TokenAnimation = 0;
    program.StartBoard();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    QStandardPaths::setTestModeEnabled(true);  // nothing reaches the user's own settings
    bool large = true;
    int frames = 300;
    int idleSeconds = 10;
    for (int i = 1; i < argc; ++i) {
        const QString arg = argv[i];
        if (arg == "--small") large = false;
        if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        if (arg == "--idle" && i + 1 < argc) idleSeconds = std::atoi(argv[++i]);
    }
    ProgramSettings config;
    config.dataFolder = TYCORRA_DATA_DIR;
    config.largeLayout = large;
    config.noSoundDevice = true;
    Program program(config);
    program.Start();

    // A computer game played for a while, so the board is full of figures.
    SetTimeScale(0);
    NewGame(program, false);
    Play& play = program.GamePlay();
    QElapsedTimer played;
    played.start();
    auto throws = [&play] {
        int n = 0;
        for (Seat s : AllSeats()) n += play.Player(s).HistoryLength;
        return n;
    };
    while (throws() < 60 && played.elapsed() < 60000) app.processEvents(QEventLoop::AllEvents, 10);
    BoardWindow* board = program.Board();
    board->Controller().StopTimers();
    app.processEvents();

    const double full = MedianMs(frames, [&] { board->repaint(); });
    const double changed = MedianMs(frames / 3, [&] {
        board->Scene().Invalidate();
        board->repaint();
    });
    const double ticker = MedianMs(frames, [&] { board->repaint(board->Scene().Geometry().ticker); });
    std::printf("board %dx%d, %d throws played\n", board->width(), board->height(), throws());
    std::printf("full repaint, state picture ready: median %.3f ms\n", full);
    std::printf("full repaint after a change of the state: median %.3f ms\n", changed);
    std::printf("ticker strip repaint: median %.3f ms\n", ticker);

    // Waiting for a human: the ticker runs, nothing else happens.
    SetTimeScale(1);
    NewGame(program, true);
    app.processEvents();
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = CpuSeconds() - cpuBefore;
    std::printf("waiting for a human %.1f s with the ticker running: %.2f%% of one core\n",
                wall.elapsed() / 1000.0, 100.0 * cpu / (wall.elapsed() / 1000.0));
    program.Quit();
    return 0;
}

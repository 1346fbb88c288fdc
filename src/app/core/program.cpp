#include "app/core/program.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>

#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/board/business_screens.h"
#include "app/board/fortune_report_screen.h"
#include "app/core/help_pages.h"
#include "app/core/help_window.h"
#include "app/core/about_screen.h"
#include "app/core/credits.h"
#include "app/core/game_type_screen.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "app/core/screen_placement.h"
#include "app/network/host_menu.h"
#include "app/network/join_screen.h"
#include "app/network/joined_game.h"
#include "app/network/network_game_screen.h"
#include "game/core/game_file.h"
#include "game/core/guarded_action.h"
#include "game/core/setup.h"
#include "game/endgame/exit_question.h"
#include "app/presentation/settings.h"
#include "app/presentation/startup.h"
#include "app/presentation/widgets_style.h"
#include "app/presentation/submission_settings.h"
#include "netplay/player_client.h"

namespace tycorra::app {

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Behind the game area in full-screen mode: dark wood to the edges of the screen.
class Backdrop : public QWidget {
public:
    Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { setWindowTitle("Tycorra II"); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colours::WoodDark); }
};

// The longest the game's loading waits for the menu's first paint.
constexpr int kMenuPaintWaitMs = 500;

QRect ScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

Program::Program(ProgramSettings settings)
    : config_(std::move(settings)),
      settings_(OpenSettings()),
      table_(*this),
      route_(table_),
      rules_(ClockSeed()),
      looks_(ClockSeed() ^ 0x9E3779B97F4A7C15ULL),
      play_(route_, rules_, looks_) {
    // Numbers on the screens read the same under every locale ("1.50%" beside "$1,000,000").
    QLocale::setDefault(QLocale::c());
    play_.dataFolder = config_.dataFolder.toStdString();
    play_.options = LoadOptions(*settings_);
    const QRect screen = ScreenArea();
    DisplayChoice display = ChooseDisplay(screen, play_.options.Fullscreen);
    if (config_.largeLayout) {
        display.largeLayout = *config_.largeLayout;
        display.gameArea.setSize(display.largeLayout ? QSize(1024, 768) : QSize(800, 600));
        display.gameArea.moveCenter(screen.center());
    }
    gameArea_ = display.gameArea;
    fullscreen_ = display.fullscreen;
    play_.ui.LargeLayout = display.largeLayout;
    play_.ui.ScreenWidth = screen.width();
    play_.ui.ScreenHeight = screen.height();
    skin_ = std::make_unique<Skin>(config_.dataFolder + "/images", display.largeLayout, 0, ModuleFolder());
    qApp->setStyleSheet(PlainWindowsStyle(*skin_));
}

Program::~Program() {
    closing_ = true;
    joined_.reset();
    // What still goes with the game (a network game's connections) is told while the game is still here.
    emit GameLeft();
    sounds_.Stop();
    delete help_;
    delete board_;
    delete menu_;
    delete backdrop_;
}

void Program::Start() {
    firstStart_ = !ReadFlag(*settings_, stored::kFirstRunDone, false);
    if (firstStart_) settings_->setValue(QString("Options/") + stored::kProgramFolder, config_.dataFolder);

    if (fullscreen_) {
        auto* backdrop = new Backdrop;
        backdrop->showFullScreen();
        backdrop_ = backdrop;
    }
    menu_ = new MainMenu(*this);
    if (backdrop_) menu_->setParent(backdrop_, menu_->windowFlags());
    menu_->move(gameArea_.topLeft());
    // What may take a moment waits until the menu has painted, so that the player sees the menu first and
    // its first paint does not wait for the game's data and the board. A menu that never paints (opened
    // minimised or on another desktop) still gets the game ready, a moment later.
    menu_->installEventFilter(this);
    qApp->installEventFilter(this);
    menu_->show();
    menu_->activateWindow();
    QTimer::singleShot(kMenuPaintWaitMs, this, &Program::MenuOnScreen);
}

bool Program::eventFilter(QObject* watched, QEvent* event) {
    // F1 anywhere opens the manual at the page about the window it was pressed on.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* window = widget ? widget->window() : QApplication::activeWindow();
        ShowHelp(window ? HelpPageFor(window) : "index.htm");
        return true;
    }
    // The filter sees the paint before it happens: the next turn of the event loop comes after it.
    if (watched == menu_ && event->type() == QEvent::Paint) QTimer::singleShot(0, this, &Program::MenuOnScreen);
    return QObject::eventFilter(watched, event);
}

void Program::MenuOnScreen() {
    if (menuOnScreen_ || closing_) return;
    menuOnScreen_ = true;
    menu_->removeEventFilter(this);
    emit MenuShown();
    QTimer::singleShot(0, this, [this] {
        if (closing_) return;
        LoadGame();
        if (!EnsureSavedGamesFolder())
            ShowMessage("The folder for saved games cannot be created:\n" + SavedGamesFolder() +
                            "\n\nGames can still be saved in another folder.",
                        "Error");
        LoadSounds();
        StartMessages(firstStart_);
        if (dataError_) ShowMessage(QString::fromStdString(*dataError_));
        WriteFlag(*settings_, stored::kFirstRunDone, true);
        settings_->sync();
    });
}

void Program::LoadGame() {
    if (board_) return;
    dataError_ = PrepareGame(play_);
    board_ = new BoardWindow(*this);
    if (backdrop_) board_->setParent(backdrop_, board_->windowFlags());
}

QString Program::ModuleFolder() const {
    return config_.moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : config_.moduleFolder;
}

void Program::LoadSounds() {
    soundDevice_ = !config_.noSoundDevice && sounds_.Load(ModuleFolder());
    if (!soundDevice_) {
        play_.options.Sound = false;
        play_.options.TokenSound = false;
    }
}

void Program::StartMessages(bool firstStart) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        for (const QString& problem : DisplayProblems(screen->size(), screen->depth())) ShowMessage(problem, "Error");
    if (firstStart && !soundDevice_) ShowMessage(NoSoundText(), "Warning");
    // Silence the player asked for (--no-sound) is no fault of the machine.
    if (!soundDevice_ && !config_.noSoundDevice) ShowMessage(NoSoundDeviceText(), "Error");
}

void Program::Quit() {
    if (closing_) return;
    closing_ = true;
    emit GameLeft();
    // The sound options stay as the user left them when this machine could not play sounds.
    Options keep = play_.options;
    if (!soundDevice_) {
        const Options stored = LoadOptions(*settings_);
        keep.Sound = stored.Sound;
        keep.TokenSound = stored.TokenSound;
    }
    if (!(LoadOptions(*settings_) == keep)) SaveOptions(*settings_, keep);
    if (joined_) joined_->Leave();
    if (board_) board_->Controller().StopTimers();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
    sounds_.Stop();
    QCoreApplication::quit();
}

void Program::Sound(tycorra::Sound sound) {
    if (play_.options.Sound) sounds_.Play(sound);
}

void Program::PlayNow(tycorra::Sound sound) { sounds_.Play(sound); }

bool Program::ShowMessage(const QString& text, const QString& title) {
    MessageRequest request;
    request.text = text.toStdString();
    request.title = title.toStdString();
    return MessageBox::Show(*this, request);
}

bool Program::NewGameFromMenu() {
    if (!SetUpNewGame()) return false;
    StartBoard();
    return true;
}

bool Program::SetUpNewGame() {
    LoadGame();
    // Without company data the companies would have no names and no prices: the file is read again (it
    // may have been mended meanwhile) and no game starts while it cannot be.
    if (dataError_) dataError_ = PrepareGame(play_);
    if (dataError_) {
        ShowMessage(QString::fromStdString(*dataError_ + "\n\nA new game cannot start without the company data."), "Error");
        return false;
    }
    return RunSetupScreens();
}

bool Program::RunSetupScreens() {
    // While the setup screens are open, message boxes are centred on the screen.
    struct SetupOpen {
        Program& program;
        explicit SetupOpen(Program& p) : program(p) { program.SetupScreenOpened(); }
        ~SetupOpen() { program.SetupScreenClosed(); }
    } setupOpen(*this);

    PlayersScreen players(*this, menu_);
    PlaceScreen(*this, players, ScreenRole::SetUp);
    if (players.exec() != QDialog::Accepted || closing_) return false;
    if (play_.Game().HallOfFameGame == 2) {
        ApplyHallOfFameGameType(play_);
        return true;
    }
    GameTypeScreen type(*this, menu_);
    PlaceScreen(*this, type, ScreenRole::SetUp);
    return type.exec() == QDialog::Accepted && !closing_;
}

void Program::StartBoard() {
    board_->move(gameArea_.topLeft());
    board_->show();
    board_->activateWindow();
    board_->setFocus();
    if (menu_) menu_->hide();
    board_->Controller().StartGame();
}

void Program::StartJoinedGame(std::unique_ptr<net::PlayerClient> client) {
    LoadGame();
    joined_ = std::make_unique<JoinedGame>(*this, std::move(client));
    board_->move(gameArea_.topLeft());
    board_->show();
    board_->activateWindow();
    board_->setFocus();
    if (menu_) menu_->hide();
    joined_->Start();
}

void Program::EndJoinedGame(const QString& reason) {
    if (closing_ || !joined_) return;
    // The connection's own signal is under way: the joined game goes once it has returned.
    joined_.release()->deleteLater();
    LeaveGame();
    QTimer::singleShot(0, this, [this, reason] {
        if (!closing_) ShowMessage(reason + "\n\nThe network game has ended here.", "Network game");
    });
}

void Program::EndGameAfterThrow() {
    QTimer::singleShot(0, this, [this] {
        if (!closing_) LeaveGame();
    });
}

void Program::LeaveGame() {
    emit GameLeft();
    board_->Controller().StopTimers();
    board_->Screens().CloseAll();
    board_->hide();
    dataError_ = PrepareGame(play_);
    menu_->show();
    menu_->activateWindow();
}

QString Program::OpenDialogPath() {
    QFileDialog dialog(QApplication::activeWindow(), "Tycorra II - Open game", SavedGamesFolder(),
                       "Saved games (*.sav *.SAV)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    Click();
    if (!chosen) return {};
    QString path = dialog.selectedFiles().first();
    if (!path.right(4).toLower().endsWith(".sav")) path += ".sav";
    return path;
}

bool Program::NetworkGameFromMenu() {
    switch (NetworkGameScreen::Ask(*this)) {
        case NetworkChoice::Host: return HostNetworkGameFromMenu(*this);
        case NetworkChoice::Join: return JoinNetworkGameFromMenu(*this);
        case NetworkChoice::Cancel: return false;
    }
    return false;
}

bool Program::OpenGameFromMenu() {
    LoadGame();
    SetupScreenOpened();
    const QString path = OpenDialogPath();
    SetupScreenClosed();
    if (path.isEmpty()) return false;
    // A file that cannot be read leaves the game in memory as it was.
    std::string notice;
    if (auto error = LoadGameFile(play_, path.toStdString(), {}, &notice)) {
        ShowMessage(QString::fromStdString(*error), "Error");
        return false;
    }
    StartBoard();
    if (!notice.empty()) ShowMessage(QString::fromStdString(notice));
    return true;
}

void Program::NewGameFromBoard() {
    emit GameLeft();
    // The game in progress is kept aside: leaving the new game's screens without a game brings it back.
    const PlaySnapshot kept(play_);
    const bool comesBack = ReplacedGameComesBack(play_.state);
    board_->Screens().CloseAll();
    dataError_ = PrepareGame(play_);
    board_->hide();
    menu_->show();
    menu_->activateWindow();
    if (RunSetupScreens()) {
        StartBoard();
        return;
    }
    if (closing_) return;
    if (!comesBack) {
        LeaveGame();
        return;
    }
    kept.RestoreTo(play_);
    ResumeBoard();
}

void Program::OpenGameFromBoard() {
    emit GameLeft();
    const bool comesBack = ReplacedGameComesBack(play_.state);
    if (OpenGameFromMenu() || closing_) return;
    if (comesBack)
        ResumeBoard();
    else
        LeaveGame();
}

void Program::ResumeBoard() {
    board_->show();
    board_->activateWindow();
    board_->setFocus();
    menu_->hide();
    board_->Controller().Refresh();
    board_->Controller().ResumeTimers();
}

void Program::ShowCredits() {
    CreditsScreen credits(*this, QApplication::activeWindow());
    PlaceScreen(*this, credits, ScreenRole::SetUp);
    credits.exec();
}

void Program::ShowAbout() {
    AboutScreen about(*this, QApplication::activeWindow());
    PlaceScreen(*this, about, ScreenRole::SetUp);
    about.exec();
}

void Program::ShowHallOfFame() {
    HallOfFameScreen list(*this, QApplication::activeWindow());
    PlaceScreen(*this, list, ScreenRole::SetUp);
    list.exec();
}

void Program::ShowFortuneReport() {
    FortuneReportScreen report(*this, QApplication::activeWindow());
    PlaceScreen(*this, report, ScreenRole::SetUp);
    report.exec();
}

void Program::ShowHelp(const QString& page) {
    if (!help_) help_ = new HelpWindow(config_.dataFolder + "/help");
    if (help_->ShowPage(page)) return;
    ShowMessage("The help page " + page.section('#', 0, 0) + " cannot be found in the folder\n" + QDir::toNativeSeparators(config_.dataFolder + "/help") + ".",
                "Help");
}

SubmissionSettings Program::Submission() { return ReadSubmissionSettings(*settings_, BuiltInHallOfFame()); }

long Program::SubmissionTimeoutMs() { return app::SubmissionTimeoutMs(*settings_); }

}  // namespace tycorra::app

#pragma once
// The program: one game in progress with its two random streams, the look, the sounds, the settings and
// the windows. It runs the start-up, the main menu's flows and the end of the program.

#include <QObject>
#include <QRect>
#include <QSettings>
#include <memory>
#include <optional>

#include "app/core/desktop_table.h"
#include "game/core/forwarding_table.h"
#include "game/core/play.h"
#include "game/core/random.h"
#include "app/presentation/skin.h"
#include "app/presentation/sound_bank.h"

namespace tycorra::net {
class PlayerClient;
}

namespace tycorra::app {

class MainMenu;
class JoinedGame;
class BoardWindow;
class HelpWindow;

struct ProgramSettings {
    QString dataFolder;                // company.txt, images/ and help/
    QString moduleFolder;              // the modules (sound and the like); the program's folder when empty
    std::optional<bool> largeLayout;   // a layout forced from the command line or by a test
    bool noSoundDevice = false;        // play silently, as on a machine without audio output
};

class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(ProgramSettings settings);
    ~Program() override;

    // The start-up: layout, options, the main menu, then the sounds and the saved-games folder.
    void Start();
    // The end of the program: every window closes, the options are stored, the sound stops.
    void Quit();
    bool Closing() const { return closing_; }

    Play& GamePlay() { return play_; }
    // The table of the program's own screens, and the one the game goes through: the same, unless the
    // game is routed through another that wraps it (a network game this program hosts); null routes it
    // straight to the screens again.
    DesktopTable& Display() { return table_; }
    void RouteGameThrough(Table* table) { route_.Retarget(table ? *table : table_); }
    Skin& Look() { return *skin_; }
    QSettings& Settings() { return *settings_; }
    MainMenu* Menu() const { return menu_; }
    BoardWindow* Board() const { return board_; }
    QRect GameArea() const { return gameArea_; }
    bool SoundDevice() const { return soundDevice_; }
    // Where the program's modules are (sound, submission): the program's own folder unless told otherwise.
    QString ModuleFolder() const;

    // A sound of the program's own screens; only with the sound option on.
    void Sound(tycorra::Sound sound);
    void Click() { Sound(tycorra::Sound::Click); }
    void PlayNow(tycorra::Sound sound);  // the table's sounds (the rules checked the option)

    bool ShowMessage(const QString& text, const QString& title = "...::: Message :::...");

    // New game from the main menu: the players screen, the game type screen, then the board.
    bool NewGameFromMenu();
    // The same up to the board: true when the game is set up and play may start (StartBoard).
    bool SetUpNewGame();
    // "Network game" from the main menu: host a game for players at other computers, or join one; true
    // when play has started.
    bool NetworkGameFromMenu();
    // The open dialog; true when a game was opened and play has started.
    bool OpenGameFromMenu();
    // File > New on the board, once the game in progress may be replaced: the main menu comes with a
    // freshly prepared game and the new game's screens. Left without a game, the game in progress comes
    // back as it was, and the board resumes the timers it held; a game played for the Internet hall of
    // fame, which the player chose to end, does not, and the main menu stays.
    void NewGameFromBoard();
    // File > Open on the board: a cancelled or unreadable file leaves the game in progress running (the
    // hall-of-fame game the player ended excepted, as for a new game).
    void OpenGameFromBoard();
    void ShowCredits();
    void ShowAbout();
    void ShowHallOfFame();
    void ShowFortuneReport();
    // The help pages in the program's help window, at the page given (index.htm when none).
    void ShowHelp(const QString& page = "index.htm");
    HelpWindow* Help() const { return help_; }
    QString DataFolder() const { return config_.dataFolder; }

    // The Internet hall of fame: the server, the e-mail address and the key of the verification code the
    // program was built with, or those of the settings; this installation's identifier; and how long a
    // submission may take.
    SubmissionSettings Submission();
    long SubmissionTimeoutMs();

    // Setup screens (players, game type, file dialogs) centre the message box on the screen.
    void SetupScreenOpened() { ++setupScreens_; }
    void SetupScreenClosed() { --setupScreens_; }
    bool SetupScreenOpen() const { return setupScreens_ > 0; }

    // Starts play of the game set up in the state and shows the board.
    void StartBoard();
    // A network game joined from the main menu: the board shows the copy of the host's game the client
    // keeps. Null while the game is played at this computer.
    JoinedGame* Joined() const { return joined_.get(); }
    void StartJoinedGame(std::unique_ptr<net::PlayerClient> client);
    // The joined game's connection has ended: the board closes, the main menu returns and the reason
    // is shown.
    void EndJoinedGame(const QString& reason);
    // Once the throw under way has returned: the board closes, the game resets, the main menu returns.
    void EndGameAfterThrow();

signals:
    // The main menu has painted for the first time: the player sees it.
    void MenuShown();
    // The game in progress is being left: it has ended, another takes its place, or the program ends.
    void GameLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Once, when the menu is on the screen: the game, the sounds and the first-start messages.
    void MenuOnScreen();
    // The game reset and the hidden board; once, right after the menu is shown.
    void LoadGame();
    void LoadSounds();
    // The players screen and, unless it set up a hall-of-fame game, the game type screen.
    bool RunSetupScreens();
    void StartMessages(bool firstStart);
    QString OpenDialogPath();
    // Back to the board with the game that was in progress.
    void ResumeBoard();
    // The game is over for good: the board closes, the game resets, the main menu returns.
    void LeaveGame();

    ProgramSettings config_;
    std::unique_ptr<QSettings> settings_;
    DesktopTable table_;
    ForwardingTable route_;
    SeededRandom rules_;
    SeededRandom looks_;
    Play play_;
    std::unique_ptr<Skin> skin_;
    SoundBank sounds_;
    QRect gameArea_;
    bool fullscreen_ = false;
    bool soundDevice_ = false;
    bool closing_ = false;
    bool firstStart_ = false;
    bool menuOnScreen_ = false;
    int setupScreens_ = 0;
    MainMenu* menu_ = nullptr;
    BoardWindow* board_ = nullptr;
    QWidget* backdrop_ = nullptr;
    HelpWindow* help_ = nullptr;
    std::unique_ptr<JoinedGame> joined_;
    std::optional<std::string> dataError_;
};

}  // namespace tycorra::app

#pragma once
// The "Join a network game" screen: the host's address and port, the join code the host gave and the
// player's name. Join checks the form, connects and says hello; the screen stays open with what it was
// told (no host at the address, no answer in time, the code refused, another version) until a seat is
// granted with the host's game, or the player cancels. Look for games asks the host's lobby for its open
// games; choosing one fills in its code.

#include <memory>
#include <string>
#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/state.h"
#include "game/network/join_form.h"
#include "netplay/player_client.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace tycorra::app {

class Program;
class PictureButton;

class JoinScreen : public SkinnedDialog {
    Q_OBJECT
public:
    JoinScreen(Program& program, net::ClientSettings settings, QWidget* parent = nullptr);
    ~JoinScreen() override;

    // The connection that holds the seat, once the screen was accepted.
    std::unique_ptr<net::PlayerClient> TakeClient() { return std::move(client_); }

    QLineEdit* Address() const { return address_; }
    QLineEdit* Port() const { return port_; }
    QLineEdit* Code() const { return code_; }
    QLineEdit* Name() const { return name_; }
    QLabel* Status() const { return status_; }
    QListWidget* Games() const { return games_; }
    PictureButton* LookButton() const { return look_; }
    PictureButton* JoinButton() const { return join_; }
    PictureButton* CancelButton() const { return cancel_; }
    bool Joining() const { return client_ != nullptr; }
    bool Looking() const { return lobby_ != nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* AddRow(const QString& label, double y, double width, const QString& name);
    net::JoinForm Form() const;
    void ShowRefusal(const net::JoinRefusal& refusal);
    void PressJoin();
    void LookForGames();
    // The lobby answered with its open games, or its connection ended first.
    void GamesListed();
    void LobbyFailed();
    void DropLobby();
    void Cancel();
    // After messages from the host: seated with the game, the screen closes.
    void Answered();
    // The connection ended before a seat: the reason shows and the form stays as typed.
    void Failed();
    void SetStatus(const QString& text, bool fault);
    void RememberForm();

    Program& program_;
    net::ClientSettings settings_;
    State prepared_;
    std::unique_ptr<net::PlayerClient> client_;
    std::unique_ptr<net::PlayerClient> lobby_;
    std::vector<std::string> listedCodes_;  // the join codes of the games listed, row by row
    QLineEdit* address_;
    QLineEdit* port_;
    QLineEdit* code_;
    QLineEdit* name_;
    QListWidget* games_;
    QLabel* status_;
    PictureButton* look_;
    PictureButton* join_;
    PictureButton* cancel_;
};

// The main menu's "Join": the join screen, then the board of the joined game. False when the player
// cancelled (the main menu stays).
bool JoinNetworkGameFromMenu(Program& program, net::ClientSettings settings = {});

}  // namespace tycorra::app

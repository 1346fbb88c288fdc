#include "app/network/joined_game.h"

#include <QApplication>

#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/board/business_screens.h"
#include "app/board/log_pane.h"
#include "app/core/message_box.h"
#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "app/events/event_screen.h"
#include "app/network/joined_event_screen.h"
#include "game/core/game_file.h"
#include "netplay/player_client.h"

namespace tycorra::app {

JoinedGame::JoinedGame(Program& program, std::unique_ptr<net::PlayerClient> client)
    : program_(program), client_(std::move(client)) {
    client_->setParent(nullptr);
    connect(client_.get(), &net::PlayerClient::Changed, this, &JoinedGame::Follow);
    connect(client_.get(), &net::PlayerClient::Closed, this, &JoinedGame::Ended);
}

JoinedGame::~JoinedGame() {
    client_->disconnect(this);
    CloseScreen();
}

Seat JoinedGame::MySeat() const { return client_->Session().MySeat().value_or(kNoSeat); }

EventScreenDialog* JoinedGame::Screen() const { return dialog_; }

void JoinedGame::Start() {
    AdoptGame();
    program_.Board()->Controller().ShowJoinedGame();
    // What came with the seat (a screen already open at the table, a notice) shows on the board.
    Follow();
}

void JoinedGame::Send(const net::Request& request) { client_->Send(request); }

void JoinedGame::Leave() {
    // The goodbye ends the connection, and Ended the game here.
    client_->Leave("The player left the table.");
}

void JoinedGame::Follow() {
    if (ending_) return;
    if (client_->Session().MessagesReceived() != messagesAdopted_) {
        messagesAdopted_ = client_->Session().MessagesReceived();
        AdoptGame();
        program_.Board()->Controller().Refresh();
        program_.Board()->Screens().GameChanged();
    }
    FollowLog();
    FollowScreen();
    ShowAnswers();
    // The board's buttons are this player's in their own turn, between screens, as at one computer: the
    // host would refuse them at any other time.
    program_.Board()->SetBoardEnabled(program_.GamePlay().Game().CurrentPlayer == MySeat() && !client_->Session().Screen());
}

void JoinedGame::AdoptGame() {
    Play& play = program_.GamePlay();
    play.state = client_->Session().Game();
    // The copy is the host's game: it has no file at this computer, so no save can land on one of the
    // player's own.
    play.Game().FilePath = kUntitled;
}

void JoinedGame::FollowLog() {
    const net::PlayerSession& session = client_->Session();
    LogPane* pane = program_.Board()->Log();
    GameLog& log = program_.GamePlay().log;
    if (session.LogRestarts() != logRestarts_) {
        logRestarts_ = session.LogRestarts();
        logShown_ = 0;
        log.Clear();
        pane->Clear();
    }
    for (; logShown_ < session.Log().size(); ++logShown_) {
        const LogLine& line = session.Log()[logShown_];
        log.AddFixed(line.text, line.colour);
        pane->Append(line);
    }
}

void JoinedGame::FollowScreen() {
    const auto& open = client_->Session().Screen();
    if (!open) {
        CloseScreen();
        return;
    }
    if (client_->Session().ScreenViews() == screenViews_) return;
    screenViews_ = client_->Session().ScreenViews();
    // A new screen may follow the last one without its closing in between.
    if (screen_ && screen_->Name() != open->view.name) CloseScreen();
    if (!screen_) {
        OpenScreen();
        return;
    }
    screen_->Follow(*open);
    if (dialog_) dialog_->FollowSession();
}

void JoinedGame::OpenScreen() {
    screen_ = std::make_unique<JoinedEventScreen>(*client_->Session().Screen(), MySeat(),
                                                  [this](const net::Request& request) { Send(request); });
    // Open, not exec: the screen is modal over the board while the messages go on arriving.
    dialog_ = new EventScreenDialog(program_, *screen_, program_.Board());
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    PlaceScreen(program_, *dialog_, ScreenRole::Event);
    dialog_->open();
}

void JoinedGame::CloseScreen() {
    if (!screen_) return;
    screen_->Close();
    if (dialog_) dialog_->FollowSession();
    // The dialog may be gone already (closed with the program); it deletes itself once accepted.
    dialog_ = nullptr;
    screen_.reset();
}

void JoinedGame::ShowAnswers() {
    const auto& outcomes = client_->Session().Outcomes();
    bool refused = false;
    for (; outcomesShown_ < outcomes.size(); ++outcomesShown_) {
        const net::OutcomeMessage& outcome = outcomes[outcomesShown_];
        refused = refused || !outcome.accepted;
        if (!outcome.text.empty()) ShowBeside(QString::fromStdString(outcome.text), outcome.accepted ? "" : "Error");
    }
    // A refused answer leaves the screen as it was, to be answered again.
    if (refused && screen_) {
        screen_->AnswerRefused();
        if (dialog_) dialog_->FollowSession();
    }
    const auto& notices = client_->Session().Notices();
    for (; noticesShown_ < notices.size(); ++noticesShown_)
        ShowBeside(QString::fromStdString(notices[noticesShown_].text), QString::fromStdString(notices[noticesShown_].title));
}

void JoinedGame::ShowBeside(const QString& text, const QString& title) {
    MessageRequest request;
    request.text = text.toStdString();
    request.title = title.isEmpty() ? "...::: Message :::..." : title.toStdString();
    auto* box = new MessageBox(program_, request, program_.Board());
    box->setAttribute(Qt::WA_DeleteOnClose);
    PlaceScreen(program_, *box, ScreenRole::Message);
    box->show();
}

void JoinedGame::Ended() {
    if (ending_) return;
    ending_ = true;
    // The seat's own code takes the player back to it while the game goes on at the host.
    QString reason = client_->Ended();
    const std::string& code = client_->Session().RejoinCode();
    if (!code.empty()) reason += "\n\nTo come back to your seat, join with the code " + QString::fromStdString(code) + ".";
    program_.EndJoinedGame(reason);
}

}  // namespace tycorra::app

#pragma once
// A player's side of a network game: the copy of the game the host keeps it up to date with, the screen
// that is open at the table, and the answers to its own requests. No rule runs here: the copy is only read
// (to draw the board, and for a computer player's advice), and every action is a request to the host.

#include <optional>
#include <string>
#include <vector>

#include "game/core/state.h"
#include "game/network/messages.h"
#include "game/network/state_patch.h"

namespace tycorra::net {

class PlayerSession {
public:
    // `prepared` is a freshly prepared game (the company data read) into which the host's game is read.
    explicit PlayerSession(const State& prepared);

    // The frames to send: the hello, a request, a goodbye.
    std::optional<std::string> HelloFrame(const std::string& name, const std::string& code, int version = kProtocolVersion) const;
    std::optional<std::string> RequestFrame(const Request& request) const;
    std::optional<std::string> GoodbyeFrame(const std::string& reason) const;
    // The lobby's: the open games asked for, a game of one's own opened.
    std::optional<std::string> ListGamesFrame() const;
    std::optional<std::string> OpenGameFrame(const OpenGame& game) const;

    // Bytes arrived from the host.
    void Receive(std::string_view bytes);

    const State& Game() const { return game_; }
    bool HasGame() const { return hasGame_; }
    std::optional<Seat> MySeat() const { return seat_; }
    const std::string& RejoinCode() const { return rejoinCode_; }
    // The screen open at the table, while one is.
    const std::optional<ScreenMessage>& Screen() const { return screen_; }
    // How many times a screen was opened or changed at the table: a new view to answer.
    std::size_t ScreenViews() const { return screenViews_; }
    // The lobby's answers.
    const std::optional<GameList>& Games() const { return games_; }
    const std::string& OpenedCode() const { return openedCode_; }
    // Every message that came, of any kind.
    std::size_t MessagesReceived() const { return messagesReceived_; }
    const std::vector<OutcomeMessage>& Outcomes() const { return outcomes_; }
    const std::vector<NoticeMessage>& Notices() const { return notices_; }
    // Why the host refused the seat or said goodbye; empty while the table is open to us.
    const std::string& Closed() const { return closed_; }
    // What went wrong with what the host sent (a frame refused, an update that did not fit the copy).
    const std::vector<std::string>& Faults() const { return faults_; }
    std::size_t BytesReceived() const { return bytesReceived_; }

private:
    void Handle(Message& message);
    void Update(const StateMessage& update);
    // Reads the lines as the copy; false (and why) when they do not read, and then nothing changes.
    bool Adopt(const SavedGameText& lines, std::string& error);

    FrameReader reader_{FrameReader::Side::Player};
    State prepared_;
    State game_;
    SavedGameText lines_;     // the game as the host last sent it
    SavedGameText readable_;  // the last lines of it that read, which the copy holds
    bool hasGame_ = false;
    std::optional<Seat> seat_;
    std::string rejoinCode_;
    std::optional<ScreenMessage> screen_;
    std::size_t screenViews_ = 0;
    std::optional<GameList> games_;
    std::string openedCode_;
    std::size_t messagesReceived_ = 0;
    std::vector<OutcomeMessage> outcomes_;
    std::vector<NoticeMessage> notices_;
    std::string closed_;
    std::vector<std::string> faults_;
    std::size_t bytesReceived_ = 0;
};

}  // namespace tycorra::net

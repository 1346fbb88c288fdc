#pragma once
// A player's side of a network game: the copy of the game the host keeps it up to date with, the screen
// that is open at the table, and the answers to its own requests. No rule runs here: the copy is only read
// (to draw the board, and for a computer player's advice), and every action is a request to the host.

#include <optional>
#include <string>
#include <vector>

#include "game/core/state.h"
#include "game/network/messages.h"

namespace tycorra::net {

class PlayerSession {
public:
    // `prepared` is a freshly prepared game (the company data read) into which the host's game is read.
    explicit PlayerSession(const State& prepared);

    // The frames to send: the hello, a request, a goodbye.
    std::optional<std::string> HelloFrame(const std::string& name, const std::string& code, int version = kProtocolVersion) const;
    std::optional<std::string> RequestFrame(const Request& request) const;
    std::optional<std::string> GoodbyeFrame(const std::string& reason) const;

    // Bytes arrived from the host.
    void Receive(std::string_view bytes);

    const State& Game() const { return game_; }
    bool HasGame() const { return hasGame_; }
    std::optional<Seat> MySeat() const { return seat_; }
    const std::string& RejoinCode() const { return rejoinCode_; }
    // The screen open at the table, while one is.
    const std::optional<ScreenMessage>& Screen() const { return screen_; }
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

    FrameReader reader_{FrameReader::Side::Player};
    State prepared_;
    State game_;
    std::vector<std::string> lines_;
    bool hasGame_ = false;
    std::optional<Seat> seat_;
    std::string rejoinCode_;
    std::optional<ScreenMessage> screen_;
    std::vector<OutcomeMessage> outcomes_;
    std::vector<NoticeMessage> notices_;
    std::string closed_;
    std::vector<std::string> faults_;
    std::size_t bytesReceived_ = 0;
};

}  // namespace tycorra::net

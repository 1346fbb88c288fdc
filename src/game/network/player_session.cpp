#include "game/network/player_session.h"

#include <algorithm>

#include "game/core/saved_game.h"
#include "game/network/state_patch.h"

namespace tycorra::net {

PlayerSession::PlayerSession(const State& prepared) : prepared_(prepared), game_(prepared) {}

std::optional<std::string> PlayerSession::HelloFrame(const std::string& name, const std::string& code, int version) const {
    return Encode(Hello{version, name, code});
}

std::optional<std::string> PlayerSession::RequestFrame(const Request& request) const { return Encode(RequestMessage{request}); }

std::optional<std::string> PlayerSession::GoodbyeFrame(const std::string& reason) const { return Encode(Goodbye{reason}); }

std::optional<std::string> PlayerSession::ListGamesFrame() const { return Encode(ListGames{}); }

std::optional<std::string> PlayerSession::OpenGameFrame(const OpenGame& game) const { return Encode(game); }

void PlayerSession::Receive(std::string_view bytes) {
    bytesReceived_ += bytes.size();
    for (FrameReader::Event& event : reader_.Feed(bytes)) {
        if (event.message)
            Handle(*event.message);
        else
            faults_.push_back(event.refusal);
    }
}

void PlayerSession::Handle(Message& message) {
    ++messagesReceived_;
    if (auto* granted = std::get_if<SeatGranted>(&message)) {
        seat_ = granted->seat;
        rejoinCode_ = granted->rejoinCode;
    } else if (auto* refused = std::get_if<SeatRefused>(&message)) {
        closed_ = refused->reason;
    } else if (auto* goodbye = std::get_if<Goodbye>(&message)) {
        closed_ = goodbye->reason;
    } else if (auto* outcome = std::get_if<OutcomeMessage>(&message)) {
        outcomes_.push_back(std::move(*outcome));
    } else if (auto* notice = std::get_if<NoticeMessage>(&message)) {
        notices_.push_back(std::move(*notice));
    } else if (auto* screen = std::get_if<ScreenMessage>(&message)) {
        if (screen->closed) {
            screen_.reset();
        } else {
            screen_ = std::move(*screen);
            ++screenViews_;
        }
    } else if (auto* update = std::get_if<StateMessage>(&message)) {
        Update(*update);
    } else if (auto* games = std::get_if<GameList>(&message)) {
        games_ = std::move(*games);
    } else if (auto* opened = std::get_if<GameOpened>(&message)) {
        openedCode_ = opened->joinCode;
    }
}

void PlayerSession::Update(const StateMessage& update) {
    // A player who joined in the middle of an operation holds the host's lines but no game yet: the host's
    // next change, laid on those lines, completes it.
    if (!update.whole && lines_.Empty()) {
        faults_.push_back("the host sent changes before the game");
        return;
    }
    SavedGameText next = lines_;
    const std::optional<std::string> patchError = ApplyStateUpdate(update, next);
    std::string readError;
    if (!patchError && Adopt(next, readError)) return;
    // A change that does not fit or does not read may have been laid on lines that never read themselves;
    // laid on the last game that did, it may.
    if (!update.whole && lines_ != readable_) {
        SavedGameText retry = readable_;
        std::string ignored;
        if (!ApplyStateUpdate(update, retry) && Adopt(retry, ignored)) return;
    }
    if (patchError) {
        faults_.push_back(*patchError);
        return;
    }
    // The host's game in the middle of an operation (a screen opened inside it) need not read as a saved
    // game: the copy stays as it was, and the lines follow the host, whose next change completes them.
    lines_ = std::move(next);
    faults_.push_back("the game from the host does not read: " + readError);
}

bool PlayerSession::Adopt(const SavedGameText& lines, std::string& error) {
    // Each update is read into a fresh copy of the prepared game, as a saved game is opened: the copy
    // then holds exactly what the host's file holds.
    State next = prepared_;
    if (auto failed = ReadGame(lines.Text(), next)) {
        error = failed->message;
        return false;
    }
    game_ = std::move(next);
    lines_ = lines;
    readable_ = lines;
    hasGame_ = true;
    return true;
}

}  // namespace tycorra::net

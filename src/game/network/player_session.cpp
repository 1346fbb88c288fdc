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
        if (screen->closed)
            screen_.reset();
        else
            screen_ = std::move(*screen);
    } else if (auto* update = std::get_if<StateMessage>(&message)) {
        Update(*update);
    }
}

void PlayerSession::Update(const StateMessage& update) {
    if (!update.whole && !hasGame_) {
        faults_.push_back("the host sent changes before the game");
        return;
    }
    // What a patch replaces or cuts off is kept aside, so that an update that does not read leaves the
    // copy as it was.
    const std::vector<std::string> oldWhole = update.whole ? lines_ : std::vector<std::string>();
    const std::size_t oldCount = lines_.size();
    std::vector<std::string> replaced, cutOff;
    if (!update.whole) {
        for (const auto& [index, line] : update.changedLines) replaced.push_back(index < oldCount ? lines_[index] : "");
        if (update.lineCount < oldCount) cutOff.assign(lines_.begin() + static_cast<std::ptrdiff_t>(update.lineCount), lines_.end());
    }
    auto undo = [&] {
        if (update.whole) {
            lines_ = oldWhole;
            return;
        }
        for (std::size_t i = update.changedLines.size(); i-- > 0;)
            if (update.changedLines[i].first < oldCount) lines_[update.changedLines[i].first] = replaced[i];
        lines_.resize(std::min(oldCount, lines_.size()));
        lines_.insert(lines_.end(), cutOff.begin(), cutOff.end());
    };
    if (auto error = ApplyStateUpdate(update, lines_)) {
        faults_.push_back(*error);
        return;
    }
    // Each update is read into a fresh copy of the prepared game, as a saved game is opened: the copy
    // then holds exactly what the host's file holds.
    State next = prepared_;
    if (auto error = ReadGame(JoinSavedGameLines(lines_), next)) {
        undo();
        faults_.push_back("the game from the host does not read: " + error->message);
        return;
    }
    game_ = std::move(next);
    hasGame_ = true;
}

}  // namespace tycorra::net

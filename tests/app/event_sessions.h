#pragma once
// Every event screen as a test opens it: a session of the rules on the program's game, brought to the
// state under test, for the real event dialog.

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/table.h"
#include "game/core/play.h"

namespace tycorra::app::testing {

using SessionMaker = std::function<std::unique_ptr<EventSession>(Play&)>;

// A one-step square's screen (bills, cards and the like), shown by the rules on a copy of the game.
SessionMaker OneStep(std::function<void(Play&)> square);

template <class Session>
SessionMaker Of() {
    return [](Play& play) { return std::make_unique<Session>(play); };
}

// A session brought to the state under test by presses before the test acts.
SessionMaker After(SessionMaker make, std::vector<int> presses);

// The first free site the current player can afford, set as the landed company.
void LandOnFreeSite(Play& play);

// Every event screen of the game, by name, in its opening state (and the states after a choice).
std::vector<std::pair<QString, SessionMaker>> EveryEventScreen();

// The message boxes a press may open (a re-rated credit, a refused stake) are answered at once.
std::unique_ptr<QTimer> AnswerMessageBoxes();

}  // namespace tycorra::app::testing

#pragma once
// Where the game sends its hall-of-fame results: the server, the key and the e-mail address it was built
// with, each overridden by the settings file's section "Internet Hall of Fame" (Host, Port, E-mail, Code
// key), and the installation's identifier, drawn once and kept there.

#include <QSettings>

#include "app/presentation/built_in_server.h"
#include "game/endgame/submission.h"

namespace tycorra::app {

SubmissionSettings ReadSubmissionSettings(QSettings& settings, const BuiltInServer& builtIn);
// How long a submission may take, connection included.
long SubmissionTimeoutMs(QSettings& settings);

}  // namespace tycorra::app

#pragma once
// The notice shown while a result is sent to the Internet hall of fame: what is happening and how long
// it may take at most. It closes when the answer has come (or the time has run out).

#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

class Program;

class SendingNotice : public SkinnedDialog {
    Q_OBJECT
public:
    SendingNotice(Program& program, long timeoutMs);
    ~SendingNotice() override;
};

}  // namespace tycorra::app

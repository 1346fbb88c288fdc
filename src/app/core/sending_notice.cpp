/*
 * Builds a 380 by 150 skinned message dialog whose centred, word-wrapped label states the time
 * limit in whole seconds. The constructor places and shows the notice at once, and the destructor
 * hides it, so its lifetime spans the wait.
 */
#include "app/core/sending_notice.h"

#include <QApplication>
#include <QLabel>

#include "app/core/screen_placement.h"
#include "app/core/program.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 380, kHeight = 150;
}

SendingNotice::SendingNotice(Program& program, long timeoutMs)
    : SkinnedDialog(program.Look(), "Hall of Fame", QSizeF(kWidth, kHeight), QApplication::activeWindow()) {
    setObjectName("sendingNotice");
    const Skin& skin = program.Look();
    auto* text = new QLabel(this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(skin.Serif(12));
    text->setStyleSheet("color: #2A1B0C; background: transparent;");
    text->setText(QString("Sending your result to the Hall of Fame...\n\nThis takes at most %1 seconds.")
                      .arg((timeoutMs + 999) / 1000));
    // The 332 by 86 text box sits 24 in from the left and 40 from the top, leaving 24 on the right
    // and the bottom.
    text->setGeometry(QRect(At(24, 40), QSize(skin.Px(kWidth - 48), skin.Px(kHeight - 64))));
    PlaceScreen(program, *this, ScreenRole::Message);
    show();
    raise();
}

SendingNotice::~SendingNotice() { hide(); }

}  // namespace tycorra::app

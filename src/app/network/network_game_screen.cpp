/*
 * Asks whether to host or join a network game. Ask builds the dialog over the active window,
 * places it and runs it modally, then returns choice_. That value starts as Cancel and changes
 * only when one of the two choice buttons is clicked, just before accept. The Cancel button and
 * Escape reject the dialog, so Ask then returns Cancel.
 */
#include "app/network/network_game_screen.h"

#include <QApplication>
#include <QLabel>

#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {
// Sizes are in the skin's units, which At and Px turn into pixels; the two choice plates and the
// Cancel key are centred on kWidth.
constexpr double kWidth = 440, kHeight = 300;
constexpr double kChoiceWidth = 300, kChoiceHeight = 44;

QLabel* Explanation(const Skin& skin, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(skin.Sans(11));
    label->setStyleSheet("color: #2A1B0C; background: transparent;");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
}  // namespace

NetworkGameScreen::NetworkGameScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Network game", QSizeF(kWidth, kHeight), parent) {
    const Skin& skin = program.Look();
    Explanation(skin, "Play with friends at their own computers: one of you hosts the game, the others join it.", this)
        ->setGeometry(QRect(At(40, 54), QSize(skin.Px(kWidth - 80), skin.Px(40))));

    // Each choice button records its answer and then accepts, so Choice reads the button pressed
    // once exec returns.
    const auto choice = [&](const char* caption, double top, NetworkChoice answer) {
        auto* button = new PictureButton(skin, "plate", QSizeF(kChoiceWidth, kChoiceHeight), caption, this);
        button->SetCaptionSize(16);
        // Centred across the dialog: (440 - 300) / 2 = 70 from the left edge.
        button->move(At((kWidth - kChoiceWidth) / 2, top));
        button->SetClickSound([&program] { program.Click(); });
        connect(button, &QAbstractButton::clicked, this, [this, answer] {
            choice_ = answer;
            accept();
        });
        return button;
    };
    host_ = choice("Host a game", 108, NetworkChoice::Host);
    join_ = choice("Join a game", 164, NetworkChoice::Join);

    cancel_ = new PictureButton(skin, "key", QSizeF(130, 38), "Cancel", this);
    // The key sits 30 units above the bottom edge: 300 - 30 - 38 = 232 from the top.
    cancel_->move(At((kWidth - 130) / 2, kHeight - 30 - 38));
    cancel_->SetClickSound([&program] { program.Click(); });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    KeepKeysForScreen();
}

NetworkChoice NetworkGameScreen::Ask(Program& program) {
    NetworkGameScreen screen(program, QApplication::activeWindow());
    PlaceScreen(program, screen, ScreenRole::SetUp);
    screen.exec();
    return screen.Choice();
}

void NetworkGameScreen::keyPressEvent(QKeyEvent* event) {
    // Escape leaves as Cancel does; Enter and Space choose nothing, since neither choice is the obvious one.
    if (event->key() == Qt::Key_Escape) return cancel_->click();
    SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

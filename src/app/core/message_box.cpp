/*
 * Sizes a skinned dialog to its wrapped text, shows either an OK button or two answer buttons, and
 * returns the answer through the static Show. TextHeight runs before the base constructor so the
 * dialog height is known, and the buttons are placed from that height. A single-shot timer started
 * in showEvent clicks OK by itself in a computer player's turn. Press funnels every button click,
 * key and timer firing into a single close.
 */
#include "app/core/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/time_scale.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 440;
constexpr double kTextTop = 58;
constexpr double kButtonHeight = 36;

double TextHeight(const Skin& skin, const QString& text) {
    QFontMetrics fm(skin.Mono(13));
    QRect r = fm.boundingRect(QRect(0, 0, skin.Px(kWidth - 76), 10000), Qt::TextWordWrap, text);
    // Wraps the text at the label's width in pixels, converts the height back to logical units and
    // adds 6, with a floor of 56. At scale 1.5, a 90-pixel block gives 90 / 1.5 + 6 = 66.
    return std::max(56.0, r.height() / skin.Scale() + 6);
}
}  // namespace

MessageBox::MessageBox(Program& program, const MessageRequest& request, QWidget* parent)
    : SkinnedDialog(program.Look(), QString::fromStdString(request.title),
                    QSizeF(kWidth, kTextTop + TextHeight(program.Look(), QString::fromStdString(request.text)) + 96),
                    parent),
      program_(program) {
    const Skin& skin = program.Look();
    const QString text = QString::fromStdString(request.text);
    text_ = new QLabel(this);
    text_->setObjectName("messageText");
    text_->setText(text);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setFont(skin.Mono(13));
    text_->setStyleSheet("color: #2A1B0C; background: transparent;");
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    text_->setGeometry(QRect(At(38, kTextTop), QSize(skin.Px(kWidth - 76), skin.Px(TextHeight(skin, text)))));

    // The buttons sit 32 units above the bottom edge. With the 56-unit minimum the dialog is 58 +
    // 56 + 96 = 210 units high, so the buttons sit at 210 - 32 - 36 = 142.
    const double buttonTop = height() / skin.Scale() - 32 - kButtonHeight;
    ok_ = new PictureButton(skin, "key", QSizeF(120, kButtonHeight), "OK", this);
    ok_->move(At((kWidth - 120) / 2, buttonTop));
    yes_ = new PictureButton(skin, "key", QSizeF(120, kButtonHeight), QString::fromStdString(request.yesCaption), this);
    no_ = new PictureButton(skin, "key", QSizeF(120, kButtonHeight), QString::fromStdString(request.noCaption), this);
    // The two answer buttons straddle the centre with a 20-unit gap between them, at x = 90 and x
    // = 230.
    yes_->move(At(kWidth / 2 - 130, buttonTop));
    no_->move(At(kWidth / 2 + 10, buttonTop));
    ok_->setVisible(!request.yesNo);
    yes_->setVisible(request.yesNo);
    no_->setVisible(request.yesNo);
    // With no button able to take focus, every key reaches the dialog's keyPressEvent.
    for (auto* b : {ok_, yes_, no_}) b->setFocusPolicy(Qt::NoFocus);
    connect(ok_, &QAbstractButton::clicked, this, [this] { Press(true); });
    connect(yes_, &QAbstractButton::clicked, this, [this] { Press(true); });
    connect(no_, &QAbstractButton::clicked, this, [this] { Press(false); });

    selfClose_.setSingleShot(true);
    connect(&selfClose_, &QTimer::timeout, this, [this] {
        // The timer clicks only OK, so a box asking yes or no never closes by itself.
        if (ok_->isVisible()) ok_->click();
    });
}

QString MessageBox::Text() const { return text_->text(); }

void MessageBox::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    program_.Sound(Sound::Message);
    const Play& play = program_.GamePlay();
    const GameRecord& g = play.Game();
    // The seat range check keeps IsComputer from being asked about a current player outside 1 to
    // kSeats.
    const bool computerTurn = g.CurrentPlayer >= 1 && g.CurrentPlayer <= kSeats && play.IsComputer(g.CurrentPlayer);
    if (computerTurn && !g.WaitForHuman) selfClose_.start(Scaled(kMessageSelfCloseMs));
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_P:
            // In a yes-or-no box these keys do nothing and are not passed on, so the box waits for
            // a button.
            if (ok_->isVisible()) ok_->click();
            return;
        default:
            SkinnedDialog::keyPressEvent(event);
    }
}

void MessageBox::Press(bool answer) {
    // The timer, a key and a click can all arrive, including during the pause below, which lets
    // events run. Only the first press counts.
    if (closing_) return;
    closing_ = true;
    selfClose_.stop();
    answer_ = answer;
    program_.Click();
    // The short pause lets the click sound be heard before the box closes. It is skipped when
    // sound is off or the program is closing.
    if (program_.GamePlay().options.Sound && !program_.Closing()) WaitLettingEventsRun(kButtonPauseMs);
    done(answer ? QDialog::Accepted : QDialog::Rejected);
}

bool MessageBox::Show(Program& program, const MessageRequest& request) {
    QWidget* owner = QApplication::activeModalWidget();
    // The box opens over the topmost modal dialog if there is one, else over the active window.
    if (!owner) owner = QApplication::activeWindow();
    MessageBox box(program, request, owner);
    PlaceScreen(program, box, ScreenRole::Message);
    box.exec();
    // answer_ starts true, so a box that closes without any press reports true.
    return box.Answer();
}

}  // namespace tycorra::app

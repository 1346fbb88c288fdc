/*
 * Builds the winner dialog: a picture on the left, the headline and the winner's text to its
 * right, and a centred row of buttons that the WinnerScreen flags choose, with End always last. A
 * click on any button stores its WinnerChoice and accepts the dialog, so Choice() stays End if the
 * dialog closes any other way. showEvent plays the cheer and posts whileShown to the event loop,
 * so it runs after the dialog is on screen. Escape, Return and Enter are swallowed, so only a
 * click on a button closes the dialog.
 */
#include "app/core/winner_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {

// Layout in the skin's unscaled units, which pass through At and skin.Px before they become pixel
// geometry.
constexpr double kWidth = 620, kHeight = 360;
constexpr double kPictureX = 34, kPictureY = 44, kPictureSize = 220;
constexpr double kTextX = 280, kButtonW = 150, kButtonH = 38, kGap = 18;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

WinnerDialog::WinnerDialog(Program& program, const WinnerScreen& winner, std::function<void()> whileShown,
                           QWidget* parent)
    : SkinnedDialog(program.Look(), "", QSizeF(kWidth, kHeight), parent),
      program_(program),
      whileShown_(std::move(whileShown)) {
    setObjectName("frmEnharvunnit");
    const Skin& skin = program.Look();
    auto* picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setGeometry(QRect(At(kPictureX, kPictureY), QSize(skin.Px(kPictureSize), skin.Px(kPictureSize))));
    if (skin.HasPicture("illustr/winner")) picture->setPixmap(skin.Picture("illustr/winner", QSizeF(kPictureSize, kPictureSize)));

    // The text column is 620 - 280 - 34 = 306 units wide, which leaves the same 34-unit margin on
    // the right as the picture has on the left.
    const double textW = kWidth - kTextX - 34;
    auto* headline = new QLabel(Q(winner.headline), this);
    headline->setObjectName("caption");
    headline->setFont(skin.Serif(21, true));
    headline->setWordWrap(true);
    headline->setStyleSheet("color: #5A3A1E; background: transparent;");
    headline->setGeometry(QRect(At(kTextX, kPictureY), QSize(skin.Px(textW), skin.Px(56))));

    // The sentence and the fortune line share one label with a blank line between them, and
    // Sentence() returns that combined text.
    lines_ = new QLabel(Q(winner.sentence + "\n\n" + winner.fortuneLine), this);
    lines_->setObjectName("lines");
    // Plain text, so the game's strings are never read as rich-text markup.
    lines_->setTextFormat(Qt::PlainText);
    lines_->setWordWrap(true);
    lines_->setFont(skin.Serif(14));
    lines_->setStyleSheet("color: #2A1B0C; background: transparent;");
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setGeometry(QRect(At(kTextX, kPictureY + 66), QSize(skin.Px(textW), skin.Px(170))));

    // The buttons run across the whole screen under the picture and the text.
    std::vector<std::pair<QString, WinnerChoice>> shown;
    if (winner.saveButton) shown.emplace_back("Save game", WinnerChoice::Save);
    if (winner.continueButton) shown.emplace_back("Continue", WinnerChoice::Continue);
    shown.emplace_back("End game", WinnerChoice::End);
    // End is always pushed, so the size is at least 1 and size() - 1 cannot wrap. With three
    // buttons the total is 3*150 + 2*18 = 486, so x starts at (620-486)/2 = 67. A lone End button
    // is 150 wide and starts at x = 235.
    const double total = static_cast<double>(shown.size()) * kButtonW + static_cast<double>(shown.size() - 1) * kGap;
    double x = (kWidth - total) / 2;
    for (const auto& [caption, choice] : shown) {
        auto* button = new PictureButton(skin, "key", QSizeF(kButtonW, kButtonH), caption, this);
        // The buttons' top sits at 360 - 30 - 38 = 292, leaving a 30-unit margin below them.
        button->move(At(x, kHeight - 30 - kButtonH));
        // No button takes keyboard focus, so Space cannot press one either.
        button->setFocusPolicy(Qt::NoFocus);
        button->SetClickSound([&program] { program.Click(); });
        // The choice is copied into the lambda because the shown vector it comes from is destroyed
        // when the constructor returns.
        connect(button, &QAbstractButton::clicked, this, [this, choice = choice] { Choose(choice); });
        buttons_.push_back(button);
        x += kButtonW + kGap;
    }
}

QString WinnerDialog::Sentence() const { return lines_->text(); }

// Stores the choice before accept(), so it is already set when exec() returns and the caller reads
// Choice().
void WinnerDialog::Choose(WinnerChoice choice) {
    choice_ = choice;
    accept();
}

void WinnerDialog::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    // The cheer plays on every show, after the base class has handled the event.
    program_.Sound(Sound::Cheering);
    // Once the screen stands, with its buttons held by whatever whileShown opens over it.
    if (whileShown_) QTimer::singleShot(0, this, [this] { std::exchange(whileShown_, nullptr)(); });
}

void WinnerDialog::keyPressEvent(QKeyEvent* event) {
    // Escape would close the dialog as End, Enter would press a default button: neither is a choice.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: event->accept(); return;
        // Any other key goes to the base dialog as usual.
        default: SkinnedDialog::keyPressEvent(event);
    }
}

}  // namespace tycorra::app

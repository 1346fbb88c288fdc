/*
 * A modal dialog that shows an EventSession's current view and sends the player's clicks and typed
 * values back to it. ShowView re-reads the view after construction, each press, each field left
 * and each computer timeout; it reuses a growing pool of buttons and fields, hiding those the view
 * does not use. When a view carries an animation, NextFrame plays its frames on a single-shot
 * timer with the buttons disabled, and Settle then enables them again and starts the computer's
 * timer. A view with a computer delay is a computer turn: input is disabled and the computer_
 * timer calls TimerFired on the session. Once the session reports closed, ShowView accepts the
 * dialog, which ends Run's exec.
 */
#include "events/session_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "board/board_window.h"
#include "core/program.h"
#include "presentation/picture_button.h"
#include "presentation/skin.h"
#include "presentation/time_scale.h"

namespace tycorra::app {

namespace {
// The dialog's size and layout, in units that At and skin.Px turn into pixels.
constexpr double kWidth = 600, kHeight = 380;
constexpr double kPictureX = 34, kPictureY = 54, kPictureSize = 200;
constexpr double kTextX = 256, kButtonW = 116, kButtonH = 36, kFieldH = 24;
}  // namespace

SessionScreen::SessionScreen(Program& program, EventSession& session, QWidget* parent)
    : SkinnedDialog(program.Look(), "", QSizeF(kWidth, kHeight), parent), program_(program), session_(session) {
    const Skin& skin = program.Look();
    setObjectName(QString::fromStdString(session.View().form));
    caption_ = new QLabel(this);
    caption_->setObjectName("caption");
    caption_->setFont(skin.Serif(20, true));
    caption_->setWordWrap(true);
    caption_->setStyleSheet("color: #5A3A1E; background: transparent;");
    // The caption spans from the text column to 36 units before the right edge, 308 units wide.
    caption_->setGeometry(QRect(At(kTextX, kPictureY), QSize(skin.Px(kWidth - kTextX - 36), skin.Px(50))));
    lines_ = new QLabel(this);
    lines_->setObjectName("lines");
    lines_->setTextFormat(Qt::PlainText);
    lines_->setWordWrap(true);
    lines_->setFont(skin.Serif(13));
    lines_->setStyleSheet("color: #2A1B0C; background: transparent;");
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setGeometry(QRect(At(kTextX, kPictureY + 58), QSize(skin.Px(kWidth - kTextX - 40), skin.Px(150))));

    computer_.setSingleShot(true);
    // The session acts for the computer, then the screen shows what it produced.
    connect(&computer_, &QTimer::timeout, this, [this] {
        session_.TimerFired();
        ShowView();
    });
    frames_.setSingleShot(true);
    connect(&frames_, &QTimer::timeout, this, [this] { NextFrame(); });
    // The computer timer is not started here, since the dialog is not yet visible; showEvent
    // starts it.
    ShowView();
}

void SessionScreen::ShowView() {
    // Both timers stop first, so neither fires into a closed session.
    if (session_.Closed()) {
        computer_.stop();
        frames_.stop();
        accept();
        return;
    }
    const EventScreen& view = session_.View();
    const Skin& skin = program_.Look();
    caption_->setText(QString::fromStdString(view.caption));
    QStringList text;
    for (const auto& l : view.lines) text << QString::fromStdString(l);
    lines_->setText(text.join('\n'));
    picture_ = QString::fromStdString(view.picture);

    // Buttons: as many as the view has, in one row along the bottom.
    while (buttons_.size() < view.buttons.size()) {
        // Buttons are never removed, so the index captured for Press stays tied to the same view
        // button.
        const int i = static_cast<int>(buttons_.size());
        auto* b = new PictureButton(skin, "key", QSizeF(kButtonW, kButtonH), "", this);
        b->setObjectName(QString("button%1").arg(i));
        b->SetClickSound([this] { program_.Click(); });
        connect(b, &QAbstractButton::clicked, this, [this, i] { Press(i); });
        buttons_.push_back(b);
    }
    int shown = 0;
    for (const auto& sb : view.buttons) shown += sb.visible ? 1 : 0;
    // Two visible buttons take 2 × 116 + 10 = 242 units, so the row starts at 256 + (600 − 256 −
    // 36 − 242) / 2 = 289.
    const double total = shown * kButtonW + std::max(0, shown - 1) * 10.0;
    double x = kTextX + (kWidth - kTextX - 36 - total) / 2;
    const bool computerTurn = view.computerDelayMs > 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        PictureButton* b = buttons_[i];
        // A hidden button takes no room in the row, but keeps its index, so Press still reports
        // the view's own button number.
        const bool exists = i < view.buttons.size() && view.buttons[i].visible;
        b->setVisible(exists);
        if (!exists) continue;
        const ScreenButton& sb = view.buttons[i];
        b->setText(QString::fromStdString(sb.selected ? "\u25B8 " + sb.caption + " \u25C2" : sb.caption));
        // No clicks during a computer turn or while an animation plays.
        b->setEnabled(sb.enabled && !computerTurn && animation_.empty());
        // The row sits at 380 − 28 − 36 = 316, its bottom 28 units above the dialog's edge.
        b->move(At(x, kHeight - 28 - kButtonH));
        x += kButtonW + 10;
    }
    // Input fields under the text.
    while (fields_.size() < view.fields.size()) {
        const int i = static_cast<int>(fields_.size());
        auto* label = new QLabel(this);
        label->setFont(skin.Serif(13, true));
        label->setStyleSheet("color: #5A3A1E; background: transparent;");
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("field%1").arg(i));
        edit->setFont(skin.Serif(13));
        edit->setStyleSheet("QLineEdit { background: #FFFDF2; color: #2A1B0C; border: 1px solid #B8862B; }");
        connect(edit, &QLineEdit::editingFinished, this, [this, i] { FieldLeft(i); });
        fieldLabels_.push_back(label);
        fields_.push_back(edit);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool exists = i < view.fields.size();
        fields_[i]->setVisible(exists);
        fieldLabels_[i]->setVisible(exists);
        if (!exists) continue;
        // Fields stack upward from 12 units above the buttons, the last one lowest: with two
        // fields, field 0 is at 244 and field 1 at 274.
        const double y = kHeight - 28 - kButtonH - 12 - (static_cast<double>(view.fields.size() - i)) * (kFieldH + 6);
        fieldLabels_[i]->setText(QString::fromStdString(view.fields[i].label));
        fieldLabels_[i]->setGeometry(QRect(At(kTextX, y), QSize(skin.Px(150), skin.Px(kFieldH))));
        fields_[i]->setGeometry(QRect(At(kTextX + 156, y), QSize(skin.Px(150), skin.Px(kFieldH))));
        // A field being typed in keeps its text, so a redraw does not wipe what the player is
        // entering.
        if (!fields_[i]->hasFocus()) fields_[i]->setText(QString::fromStdString(view.fields[i].text));
        fields_[i]->setEnabled(view.fields[i].enabled && !computerTurn);
    }
    update();
    // A new animation only starts when none is playing; returning skips the computer timer, which
    // Settle starts once the frames are done.
    if (animation_.empty() && !view.animation.empty()) {
        animation_ = view.animation;
        frame_ = 0;
        for (auto* b : buttons_) b->setEnabled(false);
        NextFrame();
        return;
    }
    // Before the dialog is shown the timer waits for showEvent.
    if (animation_.empty() && computerTurn && isVisible()) computer_.start(Scaled(view.computerDelayMs));
}

void SessionScreen::NextFrame() {
    if (frame_ >= animation_.size()) {
        Settle();
        return;
    }
    // frame_ moves past the frame before painting, so paintEvent shows animation_[frame_ - 1].
    const AnimationFrame& f = animation_[frame_++];
    if (f.sound != 0) program_.Sound(f.sound);
    update();
    frames_.start(Scaled(f.durationMs));
}

// The animation has played: the screen takes clicks (or the computer's timer) again.
void SessionScreen::Settle() {
    // Fields are left as they are; only the buttons are enabled again.
    animation_.clear();
    const EventScreen& view = session_.View();
    const bool computerTurn = view.computerDelayMs > 0;
    for (std::size_t i = 0; i < buttons_.size() && i < view.buttons.size(); ++i)
        buttons_[i]->setEnabled(view.buttons[i].enabled && !computerTurn);
    update();
    if (computerTurn) computer_.start(Scaled(view.computerDelayMs));
}

void SessionScreen::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    const EventScreen& view = session_.View();
    if (view.openingSound != 0) program_.Sound(view.openingSound);
    // A screen that opens on a computer turn starts counting here, unless an animation is already
    // playing.
    if (animation_.empty() && view.computerDelayMs > 0) computer_.start(Scaled(view.computerDelayMs));
}

void SessionScreen::keyPressEvent(QKeyEvent* event) {
    // Escape is swallowed, so the dialog cannot be rejected from the keyboard.
    if (event->key() == Qt::Key_Escape) return;  // an event must be answered
    SkinnedDialog::keyPressEvent(event);
}

void SessionScreen::paintEvent(QPaintEvent* event) {
    SkinnedDialog::paintEvent(event);
    QPainter p(this);
    const Skin& skin = program_.Look();
    const QRect box(At(kPictureX, kPictureY), QSize(skin.Px(kPictureSize), skin.Px(kPictureSize)));
    if (!picture_.isEmpty() && skin.HasPicture(picture_))
        p.drawPixmap(box, skin.Picture(picture_, QSizeF(kPictureSize, kPictureSize)));
    // The step of the animation being played, as figures under the picture (cars, cup, coin).
    if (!animation_.empty() && frame_ >= 1 && frame_ <= animation_.size()) {
        const AnimationFrame& f = animation_[frame_ - 1];
        QStringList values;
        for (int v : f.values) values << QString::number(v);
        p.setFont(skin.Serif(12, true));
        p.setPen(colours::Wood);
        // The values sit in a 20-unit band 4 units below the picture, joined by middle dots.
        p.drawText(QRect(box.left(), box.bottom() + skin.Px(4), box.width(), skin.Px(20)), Qt::AlignCenter,
                   values.join("  \u00B7  "));
    }
}

void SessionScreen::Press(int button) {
    // Stopping the timer keeps a pending computer press from following the player's own.
    if (!animation_.empty()) return;
    computer_.stop();
    session_.Press(button);
    ShowView();
}

void SessionScreen::FieldLeft(int field) {
    if (session_.Closed()) return;
    const std::string text = fields_[static_cast<std::size_t>(field)]->text().toStdString();
    // When Enter returns true, focus goes back to the field.
    if (session_.Enter(field, text)) fields_[static_cast<std::size_t>(field)]->setFocus();
    ShowView();
}

void SessionScreen::Run(Program& program, EventSession& session) {
    if (session.Closed()) return;
    // The active modal dialog becomes the parent when there is one, so this screen opens above it;
    // otherwise the board.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = program.Board();
    SessionScreen screen(program, session, owner);
    BoardWindow* board = program.Board();
    screen.CentreOn(board && board->isVisible() ? board->BoardArea() : program.GameArea());
    // exec blocks until ShowView accepts the dialog once the session has closed.
    if (!session.Closed()) screen.exec();
}

}  // namespace tycorra::app

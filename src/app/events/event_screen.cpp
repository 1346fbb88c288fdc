#include "events/event_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "board/board_window.h"
#include "core/program.h"
#include "presentation/picture_button.h"
#include "presentation/skin.h"
#include "presentation/time_scale.h"
#include "presentation/widgets_style.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 580, kHeight = 350;
constexpr double kPictureX = 34, kPictureY = 54, kPictureW = 210, kPictureH = 210;
constexpr double kTextX = 262, kButtonW = 130, kButtonH = 38, kFieldH = 30;

QString Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines) out << QString::fromStdString(l);
    return out.join('\n');
}
}  // namespace

void OneStepSession::Press(int button) {
    if (button < 0 || button >= static_cast<int>(screen_.buttons.size())) return;
    const ScreenButton& b = screen_.buttons[static_cast<std::size_t>(button)];
    if (b.enabled && b.visible) Answer(button);
}

EventScreenDialog::EventScreenDialog(Program& program, EventSession& session, QWidget* parent)
    : SkinnedDialog(program.Look(), "", QSizeF(kWidth, kHeight), parent), program_(program), session_(session) {
    const Skin& skin = program.Look();
    setObjectName(QString::fromStdString(session.View().form));
    setStyleSheet(FieldStyle(skin));

    picture_ = new QLabel(this);
    picture_->setObjectName("picture");
    picture_->setGeometry(QRect(At(kPictureX, kPictureY), QSize(skin.Px(kPictureW), skin.Px(kPictureH))));

    caption_ = new QLabel(this);
    caption_->setObjectName("caption");
    caption_->setFont(skin.Serif(21, true));
    caption_->setWordWrap(true);
    caption_->setStyleSheet("color: #5A3A1E; background: transparent;");
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lines_ = new QLabel(this);
    lines_->setObjectName("lines");
    lines_->setTextFormat(Qt::PlainText);
    lines_->setWordWrap(true);
    lines_->setFont(skin.Serif(14));
    lines_->setStyleSheet("color: #2A1B0C; background: transparent;");
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    computerTimer_.setSingleShot(true);
    connect(&computerTimer_, &QTimer::timeout, this, [this] { ComputerActs(); });
    ShowView();
}

void EventScreenDialog::ShowView() {
    const Skin& skin = program_.Look();
    const EventScreen& view = session_.View();

    const QString pictureName = QString::fromStdString(view.picture);
    const bool hasPicture = !pictureName.isEmpty() && skin.HasPicture(pictureName);
    picture_->setVisible(hasPicture);
    if (hasPicture) picture_->setPixmap(skin.Picture(pictureName, QSizeF(kPictureW, kPictureH)));
    const double textX = hasPicture ? kTextX : 40;
    const double textW = kWidth - textX - 40;
    caption_->setText(QString::fromStdString(view.caption));
    caption_->setGeometry(QRect(At(textX, kPictureY), QSize(skin.Px(textW), skin.Px(56))));
    const double fieldsH = static_cast<double>(view.fields.size()) * (kFieldH + 8);
    lines_->setText(Lines(view.lines));
    lines_->setGeometry(QRect(At(textX, kPictureY + 66), QSize(skin.Px(textW), skin.Px(150 - fieldsH))));

    // Input fields under the text: a label and a box each.
    while (fields_.size() < view.fields.size()) {
        const int index = static_cast<int>(fields_.size());
        auto* label = new QLabel(this);
        label->setFont(skin.Serif(13));
        label->setStyleSheet("color: #5A3A1E; background: transparent;");
        auto* field = new QLineEdit(this);
        field->setObjectName(QString("field%1").arg(index));
        field->setFont(skin.Serif(14));
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(field, &QLineEdit::editingFinished, this, [this, index, field] {
            if (stepping_ || session_.Closed()) return;
            if (session_.Enter(index, field->text().toStdString())) field->setFocus();
        });
        fieldLabels_.push_back(label);
        fields_.push_back(field);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool shown = i < view.fields.size();
        fieldLabels_[i]->setVisible(shown);
        fields_[i]->setVisible(shown);
        if (!shown) continue;
        const InputField& f = view.fields[i];
        const double top = kPictureY + 66 + 150 - fieldsH + static_cast<double>(i) * (kFieldH + 8);
        fieldLabels_[i]->setText(QString::fromStdString(f.label));
        fieldLabels_[i]->setGeometry(QRect(At(textX, top), QSize(skin.Px(textW * 0.5), skin.Px(kFieldH))));
        fields_[i]->setGeometry(QRect(At(textX + textW * 0.5, top), QSize(skin.Px(textW * 0.5), skin.Px(kFieldH))));
        if (!fields_[i]->hasFocus()) fields_[i]->setText(QString::fromStdString(f.text));
        fields_[i]->setMaxLength(f.maxChars > 0 ? static_cast<int>(f.maxChars) : 32767);
        fields_[i]->setEnabled(f.enabled && view.computerDelayMs == 0);
    }

    // The buttons, centred under the text; a computer player's screen keeps them disabled.
    for (auto* b : buttons_) b->deleteLater();
    buttons_.clear();
    std::vector<int> shown;
    for (std::size_t i = 0; i < view.buttons.size(); ++i)
        if (view.buttons[i].visible) shown.push_back(static_cast<int>(i));
    const double total = static_cast<double>(shown.size()) * kButtonW + (static_cast<double>(shown.size()) - 1) * 14.0;
    for (std::size_t i = 0; i < view.buttons.size(); ++i) {
        const ScreenButton& b = view.buttons[i];
        auto* button = new PictureButton(skin, "key", QSizeF(kButtonW, kButtonH), QString::fromStdString(b.caption), this);
        button->setObjectName(QString("button%1").arg(i));
        const auto slot = std::find(shown.begin(), shown.end(), static_cast<int>(i)) - shown.begin();
        button->move(At(textX + (textW - total) / 2 + static_cast<double>(slot) * (kButtonW + 14), kHeight - 30 - kButtonH));
        button->setVisible(b.visible);
        button->setEnabled(b.enabled && view.computerDelayMs == 0);
        button->SetSelected(b.selected);
        button->SetClickSound([this] { program_.Click(); });
        connect(button, &QAbstractButton::clicked, this, [this, i] { Press(static_cast<int>(i)); });
        buttons_.push_back(button);
    }
}

void EventScreenDialog::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    if (session_.View().openingSound != 0) program_.Sound(session_.View().openingSound);
    StartComputerTimer();
}

void EventScreenDialog::StartComputerTimer() {
    const int delay = session_.View().computerDelayMs;
    if (delay > 0) computerTimer_.start(Scaled(delay));
}

void EventScreenDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !ComputerAnswers()) {
        for (auto* b : buttons_)
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    }
    if (key == Qt::Key_Escape) return;  // an event must be answered
    SkinnedDialog::keyPressEvent(event);
}

void EventScreenDialog::Press(int index) {
    if (stepping_ || session_.Closed()) return;
    session_.Press(index);
    AfterStep();
}

void EventScreenDialog::ComputerActs() {
    if (stepping_ || session_.Closed()) return;
    session_.TimerFired();
    AfterStep();
}

void EventScreenDialog::AfterStep() {
    if (session_.Closed()) {
        computerTimer_.stop();
        accept();
        return;
    }
    stepping_ = true;
    for (auto* b : buttons_) b->setEnabled(false);
    // The animation the press produced plays before the screen takes the next click.
    const std::vector<AnimationFrame> frames = session_.View().animation;
    for (const AnimationFrame& frame : frames) {
        if (program_.Closing()) break;
        if (frame.sound != 0) program_.Sound(frame.sound);
        WaitLettingEventsRun(frame.durationMs);
    }
    stepping_ = false;
    ShowView();
    StartComputerTimer();
}

void EventScreenDialog::Run(Program& program, EventSession& session) {
    if (session.Closed()) return;
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = program.Board();
    EventScreenDialog dialog(program, session, owner);
    BoardWindow* board = program.Board();
    dialog.CentreOn(board && board->isVisible() ? board->BoardArea() : program.GameArea());
    dialog.exec();
}

int EventScreenDialog::Show(Program& program, const EventScreen& screen) {
    OneStepSession session(screen);
    Run(program, session);
    return session.Pressed();
}

}  // namespace tycorra::app

#include "app/events/event_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/board/board_window.h"
#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "game/core/setup.h"
#include "game/events/event_basics.h"
#include "app/events/event_scene.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/time_scale.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {

// Where a screen's parts go, in 800 x 600 units: its size, and the scene's place when it has one of its
// own (otherwise the scene goes under the text).
struct ScreenLayout {
    QSizeF size{600, 380};
    QRectF scene;
    double sceneHeight = 0;  // a scene under the text: its height
    QString keyFace = "key";  // the buttons' plates
};

ScreenLayout LayoutOf(const EventScreen& view) {
    const std::string& name = view.name;
    // The race has a row per player still in the game: with fewer than four the screen is lower.
    const double missingRows = 4.0 - static_cast<double>(std::min<std::size_t>(view.fields.size(), 4));
    if (name == screen_names::kCarRace) return {{760, 560 - 50 * missingRows}, {28, 48, 704, 440 - 50 * missingRows}};
    if (name == screen_names::kDiceGame) return {{640, 440}, {28, 48, 584, 320}};
    // The coins, the chosen one's mark under it and the result line, with no room to spare.
    if (name == screen_names::kLuckCoin) return {{600, 390}, {28, 104, 544, 218}};
    // The drawing: the plates, the heading and a winner's row for each of four players.
    if (name == screen_names::kBondDrawing) return {{640, 530}, {28, 250, 584, 206}};
    if (name == screen_names::kVisitorsFee) return {{620, 420}, {}, 150};
    if (name == screen_names::kSalaryChange) return {{620, 400}, {}, 70};
    // The one-page screens: their scene takes the whole panel above the buttons.
    auto page = [](double w, double h) { return ScreenLayout{{w, h}, {28, 48, w - 56, h - 48 - 74}}; };
    // The dividend's certificate grows with its ledger of shareholders; "No dividend!" has none.
    if (name == screen_names::kShareDividend) {
        const auto ledger = view.lines.begin() + std::min<std::size_t>(2, view.lines.size());
        const auto holder = [](const std::string& line) { return !line.empty(); };
        const auto holders = std::count_if(ledger, view.lines.end(), holder);
        return page(620, 290 + 34 * static_cast<double>(holders));
    }
    if (name == screen_names::kInsider) return page(620, 400);
    if (name == screen_names::kChanceCard) return page(460, 500);
    // The bills' and the robbery's OK keys wear their screen's colour in enamel.
    auto inlaid = [](ScreenLayout layout, const char* face) {
        layout.keyFace = face;
        return layout;
    };
    if (name == screen_names::kElectricityBill) return inlaid(page(600, 400), "keyyellow");
    if (name == screen_names::kWaterBill) return inlaid(page(600, 400), "keyblue");
    if (name == screen_names::kVacation) return page(640, 380);
    if (name == screen_names::kRobbery) return inlaid(page(560, 420), "keyred");
    if (name == screen_names::kMayor) return page(560, 450);
    if (name == screen_names::kCourt) return page(620, 420);
    // The exit question: its picture beside the question, the three answers under them.
    if (name == screen_names::kExitQuestion) return {{540, 330}, {}};
    if (name == screen_names::kSitePurchase) return page(620, 410);
    return {};
}

constexpr double kMargin = 28, kTop = 50;
constexpr double kPictureW = 200, kPictureH = 200;
constexpr double kButtonH = 38, kLeastButtonW = 120, kButtonGap = 14, kFieldH = 30;

QString Lines(const std::vector<std::string>& lines, std::size_t count) {
    QStringList out;
    for (std::size_t i = 0; i < std::min(count, lines.size()); ++i) out << QString::fromStdString(lines[i]);
    return out.join('\n');
}

// An amount box as it is typed: grouped by the game's own rule, the caret keeping its place from the end.
void GroupDigits(QLineEdit& field) {
    auto [text, caret] = ReformatWhileTyping(field.text().toStdString(), field.cursorPosition());
    if (QString::fromStdString(text) == field.text()) return;
    field.setText(QString::fromStdString(text));
    field.setModified(true);  // still typed by the player, and not yet read
    field.setCursorPosition(caret);
}

}  // namespace

void OneStepSession::Press(int button) {
    if (button < 0 || button >= static_cast<int>(screen_.buttons.size())) return;
    const ScreenButton& b = screen_.buttons[static_cast<std::size_t>(button)];
    if (b.enabled && b.visible) Answer(button);
}

EventScreenDialog::EventScreenDialog(Program& program, EventSession& session, QWidget* parent)
    : SkinnedDialog(program.Look(), "", LayoutOf(session.View()).size, parent),
      program_(program),
      session_(session) {
    const Skin& skin = program.Look();
    setObjectName(QString::fromStdString(session.View().name));
    setStyleSheet(FieldStyle(skin));

    picture_ = new QLabel(this);
    picture_->setObjectName("picture");

    caption_ = new QLabel(this);
    caption_->setObjectName("caption");
    caption_->setFont(skin.Serif(20, true));
    caption_->setWordWrap(true);
    caption_->setStyleSheet("color: #5A3A1E; background: transparent;");
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lines_ = new QLabel(this);
    lines_->setObjectName("lines");
    lines_->setTextFormat(Qt::PlainText);
    lines_->setWordWrap(true);
    lines_->setFont(skin.Serif(14));
    lines_->setStyleSheet("color: #2A1B0C; background: transparent;");
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    scene_ = MakeEventScene(session.View().name, skin, this);
    if (scene_) {
        scene_->setObjectName("scene");
        scene_->SetPress([this](int button) { Press(button); });
    }

    computerTimer_.setSingleShot(true);
    connect(&computerTimer_, &QTimer::timeout, this, [this] { ComputerActs(); });
    ShowView();
}

EventScreenDialog::~EventScreenDialog() {
    // Hiding the closed screen takes the focus from its boxes; by then nothing of the screen may answer.
    for (QLineEdit* field : fields_) field->disconnect(this);
}

void EventScreenDialog::LayOutText(double textX, double textW, double& bottom) {
    const Skin& skin = program_.Look();
    const EventScreen& view = session_.View();
    // The caption and the text take the height their words need, so a long heading wraps, never clips.
    const bool caption = !view.caption.empty() && (!scene_ || scene_->ShowsCaption());
    caption_->setText(QString::fromStdString(view.caption));
    caption_->setVisible(caption);
    double y = kTop;
    if (caption) {
        const int h = caption_->heightForWidth(skin.Px(textW));
        caption_->setGeometry(QRect(At(textX, y), QSize(skin.Px(textW), h)));
        y += h / skin.Scale() + 8;
    }
    const std::size_t count = scene_ ? scene_->LinesOfDialog(view) : view.lines.size();
    lines_->setText(Lines(view.lines, count));
    lines_->setVisible(!lines_->text().isEmpty());
    if (!lines_->text().isEmpty()) {
        const int h = lines_->heightForWidth(skin.Px(textW));
        lines_->setGeometry(QRect(At(textX, y), QSize(skin.Px(textW), h)));
        y += h / skin.Scale() + 8;
    }
    bottom = y;
}

void EventScreenDialog::ShowView() {
    const Skin& skin = program_.Look();
    const EventScreen& view = session_.View();
    const ScreenLayout layout = LayoutOf(view);
    const double width = layout.size.width();

    const QString pictureName = QString::fromStdString(view.picture);
    const bool hasPicture = (!scene_ || scene_->ShowsPicture()) && !pictureName.isEmpty() && skin.HasPicture(pictureName);
    picture_->setVisible(hasPicture);
    if (hasPicture) {
        picture_->setGeometry(QRect(At(kMargin, kTop + 4), QSize(skin.Px(kPictureW), skin.Px(kPictureH))));
        picture_->setPixmap(skin.Picture(pictureName, QSizeF(kPictureW, kPictureH)));
    }
    const double textX = hasPicture ? kMargin + kPictureW + 22 : kMargin;
    const double textW = width - textX - kMargin;
    double y = kTop;
    LayOutText(textX, textW, y);

    if (scene_) {
        QRectF place = layout.scene;
        if (place.isEmpty()) place = QRectF(textX, y, textW, layout.sceneHeight);
        scene_->setGeometry(QRect(At(place.x(), place.y()), QSize(skin.Px(place.width()), skin.Px(place.height()))));
        y = std::max(y, place.bottom() + 8);
        scene_->ShowView(session_);
        scene_->show();
    }

    // Input fields: a label over a box, in the text column, or where the scene puts them.
    while (fields_.size() < view.fields.size()) {
        const int index = static_cast<int>(fields_.size());
        auto* label = new QLabel(this);
        label->setFont(skin.Serif(13));
        label->setWordWrap(true);
        label->setStyleSheet("color: #5A3A1E; background: transparent;");
        auto* field = new QLineEdit(this);
        field->setObjectName(QString("field%1").arg(index));
        field->setFont(skin.Serif(14));
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect(field, &QLineEdit::textEdited, this, [this, index, field] {
            if (stepping_ || session_.Closed()) return;
            const std::size_t i = static_cast<std::size_t>(index);
            if (i < session_.View().fields.size() && session_.View().fields[i].amount) GroupDigits(*field);
            session_.Edit(index, field->text().toStdString());
            UpdateButtons();
        });
        connect(field, &QLineEdit::editingFinished, this, [this, index] { ReadField(index); });
        // Enter in a box goes on to the next one (the stakes of the race are typed one after another).
        connect(field, &QLineEdit::returnPressed, this, [this, index] {
            if (ReadField(index)) focusNextChild();
        });
        fieldLabels_.push_back(label);
        fields_.push_back(field);
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool shown = i < view.fields.size();
        fieldLabels_[i]->setVisible(shown && !(scene_ && scene_->DrawsFieldLabels()));
        fields_[i]->setVisible(shown);
        if (!shown) continue;
        const InputField& f = view.fields[i];
        fieldLabels_[i]->setText(QString::fromStdString(f.label));
        const QRect box = scene_ ? scene_->FieldBox(static_cast<int>(i)) : QRect();
        if (!box.isEmpty()) {
            fields_[i]->setGeometry(box.translated(scene_->pos()));
            if (scene_->FieldsOnPicture())
                fields_[i]->setStyleSheet(QString("QLineEdit, QLineEdit:focus, QLineEdit:disabled { background: transparent;"
                                                  " border: none; padding: 0 %1px 0 %2px; }"
                                                  " QLineEdit:disabled { color: #8C7A5E; }")
                                              .arg(skin.Px(6))
                                              .arg(skin.Px(28)));
            fieldLabels_[i]->setGeometry(QRect(box.translated(scene_->pos()).topLeft() - QPoint(0, skin.Px(22)),
                                               QSize(box.width(), skin.Px(20))));
        } else {
            const int labelH = fieldLabels_[i]->heightForWidth(skin.Px(textW));
            fieldLabels_[i]->setGeometry(QRect(At(textX, y), QSize(skin.Px(textW), labelH)));
            y += labelH / skin.Scale() + 2;
            fields_[i]->setGeometry(QRect(At(textX, y), QSize(skin.Px(std::min(textW, 260.0)), skin.Px(kFieldH))));
            y += kFieldH + 8;
        }
        if (!fields_[i]->hasFocus()) fields_[i]->setText(QString::fromStdString(f.text));
        fields_[i]->setMaxLength(f.maxChars > 0 ? static_cast<int>(f.maxChars) : 32767);
        fields_[i]->setEnabled(f.enabled && view.computerDelayMs == 0);
    }
    LayOutButtons();
    // The name box takes the focus with its text selected as it appears.
    for (std::size_t i = 0; i < view.fields.size(); ++i)
        if (fields_[i]->isEnabled() && !fields_[i]->hasFocus() && view.fields[i].enabled) {
            fields_[i]->setFocus();
            fields_[i]->selectAll();
            break;
        }
}

bool EventScreenDialog::ReadField(int index) {
    QLineEdit* field = fields_[static_cast<std::size_t>(index)];
    // The refusal's message box takes the focus from the box, which would read it once more meanwhile.
    if (readingField_ || stepping_ || session_.Closed() || !field->isModified()) return !readingField_;
    readingField_ = true;
    const bool refused = session_.Enter(index, field->text().toStdString()).has_value();
    readingField_ = false;
    // A refused text stays unread, so that the next press tries it again.
    field->setModified(refused);
    if (refused) field->setFocus();
    UpdateButtons();
    if (scene_) scene_->ShowView(session_);
    return !refused;
}

bool EventScreenDialog::ReadFields() {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->isVisible() && fields_[i]->isEnabled() && !ReadField(static_cast<int>(i))) return false;
    return true;
}

void EventScreenDialog::LayOutButtons() {
    const Skin& skin = program_.Look();
    const EventScreen& view = session_.View();
    const QSizeF size = LayoutOf(view).size;
    // Plates sized to their captions, in one row centred at the foot of the screen.
    for (auto* b : buttons_) b->deleteLater();
    buttons_.clear();
    std::vector<double> widths(view.buttons.size(), 0);
    double total = 0;
    for (std::size_t i = 0; i < view.buttons.size(); ++i) {
        const ScreenButton& b = view.buttons[i];
        if (!b.visible || (scene_ && scene_->DrawsButton(static_cast<int>(i)))) continue;
        widths[i] = std::max(kLeastButtonW, PictureButton::WidthFor(skin, QString::fromStdString(b.caption), kButtonH));
        total += widths[i] + (total > 0 ? kButtonGap : 0);
    }
    double x = (size.width() - total) / 2;
    for (std::size_t i = 0; i < view.buttons.size(); ++i) {
        const ScreenButton& b = view.buttons[i];
        const bool laidOut = widths[i] > 0;
        auto* button = new PictureButton(skin, LayoutOf(view).keyFace, QSizeF(laidOut ? widths[i] : kLeastButtonW, kButtonH),
                                         QString::fromStdString(b.caption), this);
        button->setObjectName(QString("button%1").arg(i));
        // The keys are the screen's own (see keyPressEvent); a focused plate must not take them.
        button->setFocusPolicy(Qt::NoFocus);
        button->move(At(x, size.height() - 24 - kButtonH));
        if (laidOut) x += widths[i] + kButtonGap;
        button->setVisible(laidOut);
        button->SetClickSound([this] { program_.Click(); });
        connect(button, &QAbstractButton::clicked, this, [this, i] { Press(static_cast<int>(i)); });
        buttons_.push_back(button);
    }
    UpdateButtons();
}

void EventScreenDialog::UpdateButtons() {
    const EventScreen& view = session_.View();
    const bool computer = view.computerDelayMs > 0;
    for (std::size_t i = 0; i < buttons_.size() && i < view.buttons.size(); ++i) {
        const ScreenButton& b = view.buttons[i];
        // A computer player's screen keeps them disabled; while an animation plays only a press that
        // hurries or answers it counts.
        buttons_[i]->setEnabled(b.enabled && !computer && (!stepping_ || view.answersDuringAnimation ||
                                                            session_.Hurry(nextFrame_).has_value()));
        buttons_[i]->SetSelected(b.selected);
    }
}

void EventScreenDialog::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    if (openingPlayed_) return;
    openingPlayed_ = true;
    if (session_.View().openingSound != Sound::None) program_.Sound(session_.View().openingSound);
    // The view the screen opens with may carry its own animation (the nights, the drawing).
    if (!session_.View().animation.empty()) {
        QTimer::singleShot(0, this, [this] {
            PlayAnimation();
            if (session_.Closed()) return accept();
            ShowView();
            StartComputerTimer();
        });
        return;
    }
    if (scene_) scene_->AnimationEnded();
    StartComputerTimer();
}

void EventScreenDialog::StartComputerTimer() {
    const int delay = session_.View().computerDelayMs;
    if (delay > 0 && !session_.Closed()) computerTimer_.start(Scaled(delay));
}

std::optional<ScreenKey> EventScreenDialog::KeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ScreenKey::Enter;
        case Qt::Key_Space: return ScreenKey::Space;
        case Qt::Key_Escape: return ScreenKey::Escape;
        case Qt::Key_Y: return ScreenKey::Yes;
        case Qt::Key_N: return ScreenKey::No;
        default: return std::nullopt;
    }
}

void EventScreenDialog::keyPressEvent(QKeyEvent* event) {
    const std::optional<ScreenKey> key = KeyOf(event->key());
    if (!key) return SkinnedDialog::keyPressEvent(event);
    // Every key of the screen is answered here, by the screen's own table; an event must be answered,
    // so Escape never just closes it.
    event->accept();
    if (ComputerAnswers()) return;
    const int target = KeyTarget(session_.View(), *key);
    if (target >= 0) Press(target);
}

void EventScreenDialog::Press(int index) {
    if (session_.Closed()) return;
    if (animating_) {
        if (auto hurried = session_.Hurry(nextFrame_)) {
            frames_.resize(nextFrame_);
            frames_.insert(frames_.end(), hurried->begin(), hurried->end());
            return;
        }
        if (!session_.View().answersDuringAnimation) return;
        // The press answers at once: the rest of the animation is dropped.
        frames_.resize(nextFrame_);
        session_.Press(index);
        if (session_.Closed()) {
            computerTimer_.stop();
            accept();
        }
        return;
    }
    if (stepping_) return;
    // The buttons take no focus, so a click leaves the box being typed in: it is read first, as if it had
    // lost the focus, and a refused stake keeps the press from counting.
    if (!ReadFields()) return;
    session_.Press(index);
    AfterStep();
}

void EventScreenDialog::ComputerActs() {
    if (stepping_ || session_.Closed()) return;
    session_.TimerFired();
    AfterStep();
}

void EventScreenDialog::PlayAnimation() {
    frames_ = session_.View().animation;
    nextFrame_ = 0;
    animating_ = stepping_ = true;
    UpdateButtons();
    while (nextFrame_ < frames_.size() && !session_.Closed()) {
        if (program_.Closing()) break;
        const AnimationFrame frame = frames_[nextFrame_++];
        WaitLettingEventsRun(frame.durationMs);
        if (session_.Closed()) break;
        if (frame.sound != Sound::None) program_.Sound(frame.sound);
        if (scene_) scene_->ShowFrame(frame);
        emit FrameDrawn(frame);
    }
    animating_ = stepping_ = false;
    frames_.clear();
    nextFrame_ = 0;
    if (scene_ && !session_.Closed()) scene_->AnimationEnded();
}

void EventScreenDialog::AfterStep() {
    if (session_.Closed()) {
        computerTimer_.stop();
        accept();
        return;
    }
    // The animation the press produced plays before the screen takes the next click.
    if (!session_.View().animation.empty()) PlayAnimation();
    if (session_.Closed()) {
        accept();
        return;
    }
    ShowView();
    if (scene_) scene_->AnimationEnded();
    StartComputerTimer();
}

void EventScreenDialog::FollowSession() {
    if (!stepping_) AfterStep();
}

void EventScreenDialog::Run(Program& program, EventSession& session) {
    if (session.Closed()) return;
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = program.Board();
    EventScreenDialog dialog(program, session, owner);
    PlaceScreen(program, dialog, ScreenRole::Event);
    dialog.exec();
}

int EventScreenDialog::Show(Program& program, const EventScreen& screen) {
    OneStepSession session(screen);
    Run(program, session);
    return session.Pressed();
}

}  // namespace tycorra::app

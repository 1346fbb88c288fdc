#include "events/event_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "board/board_window.h"
#include "core/program.h"
#include "presentation/picture_button.h"
#include "presentation/skin.h"
#include "presentation/time_scale.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 580, kHeight = 350;
constexpr double kPictureX = 34, kPictureY = 54, kPictureW = 210, kPictureH = 210;
constexpr double kTextX = 262, kButtonW = 130, kButtonH = 38;

QString Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines) out << QString::fromStdString(l);
    return out.join('\n');
}
}  // namespace

EventScreenDialog::EventScreenDialog(Program& program, const EventScreen& screen, QWidget* parent)
    : SkinnedDialog(program.Look(), "", QSizeF(kWidth, kHeight), parent), program_(program), screen_(screen) {
    const Skin& skin = program.Look();
    setObjectName(QString::fromStdString(screen.form));

    const QString pictureName = QString::fromStdString(screen.picture);
    const bool hasPicture = !pictureName.isEmpty() && skin.HasPicture(pictureName);
    const double textX = hasPicture ? kTextX : 40;
    if (hasPicture) {
        auto* picture = new QLabel(this);
        picture->setObjectName("picture");
        picture->setGeometry(QRect(At(kPictureX, kPictureY), QSize(skin.Px(kPictureW), skin.Px(kPictureH))));
        picture->setPixmap(skin.Picture(pictureName, QSizeF(kPictureW, kPictureH)));
    }

    auto* caption = new QLabel(QString::fromStdString(screen.caption), this);
    caption->setObjectName("caption");
    caption->setFont(skin.Serif(21, true));
    caption->setWordWrap(true);
    caption->setStyleSheet("color: #5A3A1E; background: transparent;");
    caption->setGeometry(QRect(At(textX, kPictureY), QSize(skin.Px(kWidth - textX - 36), skin.Px(56))));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* rule = new QLabel(this);
    rule->setGeometry(QRect(At(textX, kPictureY + 60), QSize(skin.Px(kWidth - textX - 40), std::max(1, skin.Px(1.5)))));
    rule->setStyleSheet("background: #B8862B;");

    auto* text = new QLabel(Lines(screen.lines), this);
    text->setObjectName("lines");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(skin.Serif(14));
    text->setStyleSheet("color: #2A1B0C; background: transparent;");
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(QRect(At(textX, kPictureY + 72), QSize(skin.Px(kWidth - textX - 40), skin.Px(150))));

    const int count = static_cast<int>(screen.buttons.size());
    const double total = count * kButtonW + (count - 1) * 14.0;
    for (int i = 0; i < count; ++i) {
        const ScreenButton& b = screen.buttons[static_cast<std::size_t>(i)];
        auto* button = new PictureButton(skin, "key", QSizeF(kButtonW, kButtonH), QString::fromStdString(b.caption), this);
        button->setObjectName(QString("button%1").arg(i));
        button->move(At(textX + (kWidth - textX - 36 - total) / 2 + i * (kButtonW + 14), kHeight - 30 - kButtonH));
        button->setEnabled(b.enabled);
        button->SetClickSound([&program] { program.Click(); });
        connect(button, &QAbstractButton::clicked, this, [this, i] { Press(i); });
        buttons_.push_back(button);
    }

    const Play& play = program.GamePlay();
    const int current = play.Game().CurrentPlayer;
    computerTurn_ = current >= 1 && current <= kSeats && play.IsComputer(current);
    computerAnswer_.setSingleShot(true);
    connect(&computerAnswer_, &QTimer::timeout, this, [this] { Press(screen_.computerAnswer); });
    if (computerTurn_)
        for (auto* b : buttons_) b->setEnabled(false);
}

void EventScreenDialog::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    if (screen_.openingSound != 0) program_.Sound(screen_.openingSound);
    if (computerTurn_) computerAnswer_.start(Scaled(screen_.computerDelayMs));
}

void EventScreenDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (enter && !computerTurn_) {
        for (auto* b : buttons_)
            if (b->isEnabled()) {
                b->click();
                return;
            }
    }
    if (event->key() == Qt::Key_Escape) return;  // an event must be answered
    SkinnedDialog::keyPressEvent(event);
}

void EventScreenDialog::Press(int index) {
    computerAnswer_.stop();
    pressed_ = index;
    accept();
}

int EventScreenDialog::Show(Program& program, const EventScreen& screen) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = program.Board();
    EventScreenDialog dialog(program, screen, owner);
    BoardWindow* board = program.Board();
    dialog.CentreOn(board && board->isVisible() ? board->BoardArea() : program.GameArea());
    dialog.exec();
    return dialog.Pressed();
}

}  // namespace tycorra::app

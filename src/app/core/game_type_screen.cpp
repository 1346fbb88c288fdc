/*
 * Builds the game-type window: four exclusive TypeChoice buttons, one per game type, an amount
 * field beside the second, a minutes field beside the third, and an OK button. Every change of
 * choice, whether by click, Tab or a refused OK, goes through Select, which records the type in
 * form_ and moves focus to what that type needs. The fields write into form_ as they are edited.
 * OK hands form_ to ValidateGameType, and only once it passes does ApplyGameType write it into the
 * program's play and the dialog close.
 */
#include "app/core/game_type_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "game/core/format.h"
#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 600, kHeight = 400;
// Choices stand at x 44 with tops 104, 158, 212 and 266; the fields start at x 372.
constexpr double kChoiceX = 44, kChoiceTop = 104, kChoiceStep = 54, kFieldX = 372, kFieldW = 180;
}  // namespace

// Auto-exclusive among sibling buttons, so checking one unchecks the others; NoFocus keeps
// keyboard focus on the fields and OK.
TypeChoice::TypeChoice(const Skin& skin, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), skin_(skin) {
    setText(caption);
    setCheckable(true);
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(skin.Serif(14));
}

void TypeChoice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = skin_.Px(24);
    // One more line than there are line breaks in the caption.
    const int lines = static_cast<int>(text().count('\n')) + 1;
    const int lineHeight = QFontMetrics(font()).height();
    // A caption of several lines has the medallion beside its first line, the two centred on each other,
    // and neither above the choice's top.
    const int lineTop = lines > 1 ? std::max(0, (d - lineHeight) / 2) : 0;
    const int top = lines > 1 ? std::max(0, lineTop + (lineHeight - d) / 2) : (height() - d) / 2;
    const QString picture = isChecked() ? "buttons/choice_on" : "buttons/choice_off";
    p.drawPixmap(QRect(0, top, d, d), skin_.PictureInPixels(picture, QSize(d, d)));
    p.setFont(font());
    p.setPen(isChecked() ? colours::Ink : QColor(0x5A, 0x3A, 0x1E));
    // The text starts right of the medallion and a 10-unit gap, lowered by lineTop to match it.
    const QRect textRect = rect().adjusted(d + skin_.Px(10), lineTop, 0, 0);
    p.drawText(textRect, (lines > 1 ? Qt::AlignTop : Qt::AlignVCenter) | Qt::AlignLeft, text());
}

GameTypeScreen::GameTypeScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Type of game", QSizeF(kWidth, kHeight), parent), program_(program) {
    const Skin& skin = program.Look();
    setObjectName("gameTypeScreen");
    setStyleSheet(FieldStyle(skin));

    auto* heading = new QLabel("Choose game type", this);
    heading->setFont(skin.Serif(20, true));
    heading->setStyleSheet("color: #5A3A1E; background: transparent;");
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(QRect(At(30, 52), QSize(skin.Px(kWidth - 60), skin.Px(40))));

    // The fourth caption holds a line break, so it is drawn in the several-line layout.
    const std::array<QString, 4> captions = {
        "First to be a Tycorra!", "First to a fortune of:", "Richest after time (min):",
        "Play until all competitors are bankrupt or until a\nplayer has reached a fortune of " +
            QString::fromStdString(FormatDollars(Money::FromWhole(100000))) + " billion."};
    for (int number = 1; number <= 4; ++number) {
        const GameType type = GameTypeOf(number);
        const bool wide = type == GameType::UntilAllBankrupt;
        // captions and choices_ are both indexed by number - 1.
        auto* choice = new TypeChoice(skin, captions[static_cast<std::size_t>(number - 1)], this);
        choice->setObjectName(QString("type%1").arg(number));
        // The wide choice is 600 - 88 = 512 across; the others are 372 - 44 - 10 = 318, ending 10
        // units before the fields.
        const double w = wide ? kWidth - 2 * kChoiceX : kFieldX - kChoiceX - 10;
        choice->setGeometry(QRect(At(kChoiceX, kChoiceTop + kChoiceStep * (number - 1)),
                                  QSize(skin.Px(w), skin.Px(wide ? 48 : 34))));
        connect(choice, &QAbstractButton::clicked, this, [this, type] {
            program_.Click();
            Select(type);
        });
        choices_[static_cast<std::size_t>(number - 1)] = choice;
    }

    // Starts with form_.amount put through the same reformatting as typing, the caret placed at 0
    // and only the text kept.
    amount_ = new QLineEdit(QString::fromStdString(ReformatWhileTyping(form_.amount, 0).first), this);
    amount_->setObjectName("amount");
    amount_->setMaxLength(17);
    amount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount_->setFont(skin.Serif(14));
    // The +1 puts the field one unit below the second choice's top, at 159.
    amount_->setGeometry(QRect(At(kFieldX, kChoiceTop + kChoiceStep + 1), QSize(skin.Px(kFieldW), skin.Px(32))));
    // textEdited fires only on the user's edits, not on setText, so rewriting the text here does
    // not call this again.
    connect(amount_, &QLineEdit::textEdited, this, [this] {
        auto [text, caret] = ReformatWhileTyping(amount_->text().toStdString(), amount_->cursorPosition());
        amount_->setText(QString::fromStdString(text));
        amount_->setCursorPosition(caret);
        form_.amount = text;
    });

    minutes_ = new QLineEdit(QString::fromStdString(form_.minutes), this);
    minutes_->setObjectName("minutes");
    minutes_->setMaxLength(3);
    // Up to three digits, the empty field included, are let through as typed.
    minutes_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), minutes_));
    minutes_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minutes_->setFont(skin.Serif(14));
    minutes_->setGeometry(
        QRect(At(kFieldX, kChoiceTop + kChoiceStep * 2 + 1), QSize(skin.Px(kFieldW * 0.45), skin.Px(32))));
    connect(minutes_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.minutes = text.toStdString(); });
    // The filter catches Enter in either field.
    for (auto* field : {amount_, minutes_}) field->installEventFilter(this);

    ok_ = new PictureButton(skin, "key", QSizeF(140, 40), "OK", this);
    ok_->setObjectName("ok");
    ok_->move(At(kWidth - 36 - 140, kHeight - 36 - 40));
    ok_->SetClickSound([this] { program_.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, [this] { PressOk(); });

    // Opens on the first choice with focus on OK.
    Select(GameType::FirstToTycorra);
}

void GameTypeScreen::Select(GameType type) {
    form_.type = type;
    Choice(type)->setChecked(true);
    if (type == GameType::FirstToAmount) amount_->setFocus();
    else if (type == GameType::RichestAfterTime) minutes_->setFocus();
    else ok_->setFocus();
}

bool GameTypeScreen::focusNextPrevChild(bool) {
    // Tab moves the choice 1 -> 2 -> 3 -> 4 -> 1.
    Select(GameTypeOf(static_cast<int>(form_.type) % 4 + 1));
    // Returning true tells Qt the focus change is handled.
    return true;
}

bool GameTypeScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter in a field clicks OK, so the form is checked as if the button had been pressed.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ok_->click();
            return true;
        }
    }
    return SkinnedDialog::eventFilter(watched, event);
}

void GameTypeScreen::keyPressEvent(QKeyEvent* event) {
    // Escape closes without applying anything; other keys go to the dialog.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

void GameTypeScreen::PressOk() {
    // On refusal the message is shown, the choice owning the offending field is selected so its
    // field gets the focus, and the dialog stays open.
    if (auto refusal = ValidateGameType(form_)) {
        program_.ShowMessage(QString::fromStdString(refusal->message));
        if (refusal->field == GameTypeField::Amount) Select(GameType::FirstToAmount);
        if (refusal->field == GameTypeField::Minutes) Select(GameType::RichestAfterTime);
        return;
    }
    ApplyGameType(program_.GamePlay(), form_);
    accept();
}

}  // namespace tycorra::app

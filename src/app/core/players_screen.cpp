/*
 * Edits the players of a new game: one row per seat with participate and computer checks, name and
 * capital fields, five token buttons and the seat's colour disc, plus the hall-of-fame check and
 * OK. All state lives in form_. Every click or keystroke changes form_ through a game-layer
 * function, and Show then writes the whole form back into the widgets, enabling or disabling each
 * one as the form requires. OK validates the form, points the player at the refused field, and
 * applies only a valid form to the game.
 */
#include "app/core/players_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 780, kHeight = 432;
constexpr double kRowTop = 112, kRowStep = 56;
constexpr double kParticipateX = 44, kComputerX = 132, kNameX = 200, kNameW = 168, kCapitalX = 380, kCapitalW = 124;
constexpr double kTokenX = 516, kTokenStep = 38, kTokenSize = 34, kColourX = 712;
// The array is indexed by seat, which counts from 1, so entry 0 is an unused invalid colour.
const std::array<QColor, kSeats + 1> kSeatColours = {QColor(), QColor(0x2F, 0x5F, 0xD0), QColor(0xF2, 0xCF, 0x3A),
                                                     QColor(0xC8, 0x32, 0x2B), QColor(0xF7, 0xF4, 0xEA)};

// Takes out what a name may not hold while it is typed; spaces stay (CleanName trims at OK).
QString OneLine(const QString& text) {
    QString kept;
    // Drops null characters, control characters such as tab and newline, and the Unicode line and
    // paragraph separators. A pasted "Ann\tLee" becomes "AnnLee".
    for (QChar ch : text)
        if (!ch.isNull() && ch.category() != QChar::Other_Control && ch != QChar::LineSeparator &&
            ch != QChar::ParagraphSeparator)
            kept += ch;
    return kept;
}

QPixmap SeatDisc(const Skin& skin, Seat seat) {
    // The disc is drawn in device pixels, Px(26) square. The 2-unit inset keeps the 2.5-unit brass
    // ring from being clipped at the edge.
    const int d = skin.Px(26);
    QPixmap pixmap(d, d);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight centre sits up and to the left of the middle, lightened to 135 %, and fades to
    // the seat's own colour at the rim.
    QRadialGradient shine(QPointF(d * 0.35, d * 0.3), d * 0.7);
    shine.setColorAt(0, kSeatColours[static_cast<std::size_t>(seat)].lighter(135));
    shine.setColorAt(1, kSeatColours[static_cast<std::size_t>(seat)]);
    p.setBrush(shine);
    p.setPen(QPen(colours::Brass, skin.Px(2.5)));
    p.drawEllipse(QRectF(skin.Px(2), skin.Px(2), d - skin.Px(4), d - skin.Px(4)));
    return pixmap;
}
}  // namespace

TokenButton::TokenButton(const Skin& skin, int token, QWidget* parent)
    : QAbstractButton(parent), skin_(skin), token_(token) {
    setCheckable(true);
    setFixedSize(skin.Px(kTokenSize), skin.Px(kTokenSize));
    setCursor(Qt::PointingHandCursor);
    // Tokens run from 1 to 5 and index kTokenNames directly.
    setToolTip(kTokenNames[static_cast<std::size_t>(token)]);
    setAccessibleName(kTokenNames[static_cast<std::size_t>(token)]);
}

void TokenButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // A little baize cushion; the chosen token sits in a brass ring.
    QRadialGradient baize(r.center(), r.width() / 2);
    // A disabled button gets a grey cushion instead of baize, and its token is drawn at 40 %
    // opacity below.
    baize.setColorAt(0, isEnabled() ? colours::Baize : QColor(0xB8, 0xB0, 0x98));
    baize.setColorAt(1, isEnabled() ? colours::BaizeDark : QColor(0x9C, 0x94, 0x80));
    p.setBrush(baize);
    // A checked token gets a 3-unit gold ring; an unchecked one gets a thin translucent brown
    // edge.
    p.setPen(isChecked() ? QPen(colours::Gold, skin_.Px(3)) : QPen(QColor(90, 58, 30, 140), 1));
    p.drawEllipse(r.adjusted(skin_.Px(1), skin_.Px(1), -skin_.Px(1), -skin_.Px(1)));
    // The light token shows best on the dark cushion, as it does on the board's dark squares.
    const QString picture = QString("other/token%1light").arg(token_);
    const int inset = skin_.Px(5);
    if (!isEnabled()) p.setOpacity(0.4);
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    p.drawPixmap(inner, skin_.PictureInPixels(picture, inner.size()));
    if (isChecked()) {
        // Opacity goes back to full so the inner ring of a checked but disabled button is not
        // dimmed as well.
        p.setOpacity(1);
        p.setPen(QPen(colours::GoldLight, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(skin_.Px(3), skin_.Px(3), -skin_.Px(3), -skin_.Px(3)));
    }
}

PlayersScreen::PlayersScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Players", QSizeF(kWidth, kHeight), parent),
      program_(program),
      form_(DefaultPlayersForm(program.GamePlay().rnd)) {
    const Skin& skin = program.Look();
    setObjectName("playersScreen");
    setStyleSheet(FieldStyle(skin));

    auto header = [&](const QString& text, double x, double w, Qt::Alignment align) {
        auto* label = new QLabel(text, this);
        label->setFont(skin.SmallCaps(12));
        label->setStyleSheet("color: #5A3A1E; background: transparent;");
        label->setAlignment(align | Qt::AlignBottom);
        label->setGeometry(QRect(At(x, 56), QSize(skin.Px(w), skin.Px(44))));
    };
    // The check headers start left of their 22-unit checks so that their centred text lies over
    // the check columns.
    header("Participate\nin game", kParticipateX - 24, 72, Qt::AlignHCenter);
    header("Computer\nplayer", kComputerX - 26, 72, Qt::AlignHCenter);
    header("Name", kNameX, kNameW, Qt::AlignLeft);
    header("Starting capital", kCapitalX, kCapitalW, Qt::AlignRight);
    // The token header spans all five token slots, 5 * 38 = 190 units.
    header("Token", kTokenX, kTokenStep * 5, Qt::AlignHCenter);
    header("Company\ncolor", kColourX - 18, 64, Qt::AlignHCenter);

    // Seat 1's row starts at 112 and each later row 56 lower, so seat 4's row begins at 280.
    for (Seat seat : AllSeats()) BuildRow(seat, kRowTop + kRowStep * (seat - 1));

    // A brass rule under the rows.
    auto* rule = new QLabel(this);
    // The rule sits just under the fourth row, at 112 + 56 * 4 + 4 = 340, and is at least one
    // pixel high at any scale.
    rule->setGeometry(QRect(At(36, kRowTop + kRowStep * 4 + 4), QSize(skin.Px(kWidth - 72), std::max(1, skin.Px(1.5)))));
    rule->setStyleSheet("background: #B8862B;");

    hallOfFame_ = new BrassCheck(skin, "Play for the Hall of Fame\non the Internet!", this);
    hallOfFame_->setObjectName("hallOfFame");
    hallOfFame_->setFont(skin.Serif(13, true));
    hallOfFame_->SetCaptionColour(colours::Wood);
    hallOfFame_->setGeometry(QRect(At(44, kRowTop + kRowStep * 4 + 20), QSize(skin.Px(320), skin.Px(42))));
    connect(hallOfFame_, &QAbstractButton::clicked, this, [this](bool on) {
        // Every handler follows the same order: return while Show runs, play the click, change
        // form_, then call Show. Show is needed because one change can alter other rows;
        // hall-of-fame mode, for instance, disables every participate and computer check.
        if (showing_) return;
        program_.Click();
        SetHallOfFame(form_, on, program_.GamePlay().rnd);
        Show();
    });

    ok_ = new PictureButton(skin, "key", QSizeF(140, 40), "OK", this);
    ok_->setObjectName("ok");
    ok_->move(At(kWidth - 36 - 140, kRowTop + kRowStep * 4 + 22));
    ok_->SetClickSound([this] { program_.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, [this] { PressOk(); });

    Show();
}

void PlayersScreen::BuildRow(Seat seat, double top) {
    const Skin& skin = program_.Look();
    // rows_ is indexed by seat number, like form_.rows.
    RowWidgets& row = rows_[static_cast<std::size_t>(seat)];
    row.participate = new BrassCheck(skin, "", this);
    row.participate->setAccessibleName("Participate in game");
    row.participate->setGeometry(QRect(At(kParticipateX, top + 9), QSize(skin.Px(22), skin.Px(22))));
    row.computer = new BrassCheck(skin, "", this);
    row.computer->setAccessibleName("Computer player");
    row.computer->setGeometry(QRect(At(kComputerX, top + 9), QSize(skin.Px(22), skin.Px(22))));
    connect(row.participate, &QAbstractButton::clicked, this, [this, seat](bool on) {
        if (showing_) return;
        program_.Click();
        SetParticipate(form_, seat, on);
        Show();
    });
    connect(row.computer, &QAbstractButton::clicked, this, [this, seat](bool on) {
        if (showing_) return;
        program_.Click();
        SetComputer(form_, seat, on);
        Show();
    });

    row.name = new QLineEdit(this);
    row.name->setObjectName(QString("name%1").arg(seat));
    row.name->setMaxLength(static_cast<int>(kLongestPlayerName));
    row.name->setFont(skin.Serif(14));
    row.name->setGeometry(QRect(At(kNameX, top + 3), QSize(skin.Px(kNameW), skin.Px(32))));
    // The filter turns Return and Enter in this field into a move to the next field.
    row.name->installEventFilter(this);
    // textEdited fires only for the user's edits, not for Show's setText, so refreshing the fields
    // does not feed back into the form.
    connect(row.name, &QLineEdit::textEdited, this, [this, seat](const QString& text) { NameTyped(seat, text); });

    row.capital = new QLineEdit(this);
    row.capital->setObjectName(QString("capital%1").arg(seat));
    row.capital->setMaxLength(11);
    row.capital->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.capital->setFont(skin.Serif(14));
    row.capital->setGeometry(QRect(At(kCapitalX, top + 3), QSize(skin.Px(kCapitalW), skin.Px(32))));
    row.capital->installEventFilter(this);
    connect(row.capital, &QLineEdit::textEdited, this, [this, seat] { CapitalTyped(seat); });

    for (int token = 1; token <= 5; ++token) {
        auto* button = new TokenButton(skin, token, this);
        // Each token is centred in its 38-unit slot: token 1 at 516 + 2 = 518, token 5 at 516 +
        // 152 + 2 = 670.
        button->move(At(kTokenX + kTokenStep * (token - 1) + (kTokenStep - kTokenSize) / 2, top + 2));
        row.tokens[static_cast<std::size_t>(token - 1)] = button;
        connect(button, &QAbstractButton::clicked, this, [this, seat, token] {
            if (showing_) return;
            program_.Click();
            ChooseToken(form_, seat, token);
            Show();
        });
    }
    row.colour = new QLabel(this);
    row.colour->setPixmap(SeatDisc(skin, seat));
    row.colour->setAccessibleName("Company color");
    row.colour->setGeometry(QRect(At(kColourX, top + 6), QSize(skin.Px(26), skin.Px(26))));
}

void PlayersScreen::Show() {
    // The click handlers check this flag and return at once while it is set.
    showing_ = true;
    for (Seat seat : AllSeats()) {
        const PlayerRow& r = form_.rows[static_cast<std::size_t>(seat)];
        RowWidgets& w = rows_[static_cast<std::size_t>(seat)];
        w.participate->setChecked(r.participate);
        w.computer->setChecked(r.computer);
        w.participate->setEnabled(!form_.hallOfFame);
        w.computer->setEnabled(!form_.hallOfFame);
        // setText is skipped when the text already matches, so a name being typed keeps its caret.
        if (w.name->text() != QString::fromStdString(r.name)) w.name->setText(QString::fromStdString(r.name));
        w.name->setEnabled(r.enabled);
        // The stored capital is reformatted as if the caret were at its end. The field is
        // rewritten only when the result differs from what it shows.
        const std::string shown = ReformatWhileTyping(r.capital, static_cast<int>(r.capital.size())).first;
        if (w.capital->text() != QString::fromStdString(shown)) w.capital->setText(QString::fromStdString(shown));
        // A locked capital stays visible but cannot be edited.
        w.capital->setEnabled(r.enabled && !r.capitalLocked);
        for (auto* token : w.tokens) {
            token->setChecked(token->Token() == r.token);
            token->setEnabled(r.enabled);
        }
    }
    hallOfFame_->setChecked(form_.hallOfFame);
    showing_ = false;
}

void PlayersScreen::NameTyped(Seat seat, const QString& text) {
    QLineEdit* edit = Name(seat);
    const QString kept = OneLine(text);
    if (kept != text) {
        // The caret moves back by the number of characters removed. Typing a line separator after
        // "Ab" gives "Ab" plus the separator with caret 3; the kept text is "Ab" and the caret
        // becomes 2. The caret is clamped at 0.
        const int caret = edit->cursorPosition() - static_cast<int>(text.size() - kept.size());
        edit->setText(kept);
        edit->setCursorPosition(std::max(0, caret));
    }
    // The form always receives the filtered text, even when nothing was removed.
    form_.rows[static_cast<std::size_t>(seat)].name = kept.toStdString();
}

void PlayersScreen::CapitalTyped(Seat seat) {
    QLineEdit* edit = Capital(seat);
    // ReformatWhileTyping returns the reformatted text together with a caret position for it, and
    // both are written back before the form is updated.
    auto [text, caret] = ReformatWhileTyping(edit->text().toStdString(), edit->cursorPosition());
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(caret);
    form_.rows[static_cast<std::size_t>(seat)].capital = text;
}

void PlayersScreen::FocusNextField(QWidget* from) {
    std::vector<QWidget*> fields;
    // Fields are listed in entry order: name 1, capital 1, name 2, capital 2, and so on.
    for (Seat seat : AllSeats()) fields.insert(fields.end(), {Name(seat), Capital(seat)});
    auto it = std::find(fields.begin(), fields.end(), from);
    // The search starts after the field that had the key and skips disabled fields. Past the last
    // field, focus goes to OK.
    for (++it; it != fields.end(); ++it) {
        if ((*it)->isEnabled()) {
            (*it)->setFocus();
            return;
        }
    }
    ok_->setFocus();
}

bool PlayersScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter are consumed here; every other key goes on to the base filter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FocusNextField(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return SkinnedDialog::eventFilter(watched, event);
}

void PlayersScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape closes the screen without applying anything to the game.
        reject();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

void PlayersScreen::PressOk() {
    if (auto refusal = ValidatePlayers(form_)) {
        program_.ShowMessage(QString::fromStdString(refusal->message));
        // A refusal with seat 0 names no field, so only the message is shown.
        if (refusal->seat == 0) return;
        // Focus goes to the field the refusal names: the name, the capital, or else the widget
        // TokenPicture gives for that seat and token 1.
        QWidget* field = refusal->field == PlayersField::Name      ? Name(refusal->seat)
                         : refusal->field == PlayersField::Capital ? static_cast<QWidget*>(Capital(refusal->seat))
                                                                   : TokenPicture(refusal->seat, 1);
        // A disabled field cannot take focus, so it is left alone.
        if (field->isEnabled()) field->setFocus();
        return;
    }
    // Only a form that passed ValidatePlayers reaches the game.
    ApplyPlayers(program_.GamePlay(), form_);
    accept();
}

}  // namespace tycorra::app

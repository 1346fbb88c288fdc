/*
 * A plain top-level window that shows the game held by the program's Play: labels for the name and
 * up to four players, a read-only rich-text log, a dice label and a throw button. StartGame sets
 * the titles, blanks the dice, starts play, replays the log and refreshes the player labels. After
 * that, AppendLog, SetDice and Refresh are called as the game moves on. A single-shot timer runs
 * the computer driver after a scaled delay when ArmComputer is called. Closing the window turns
 * into a quit request unless the program is already closing.
 */
#include "board/plain_board.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

#include "board/turn.h"
#include "computer/driver.h"
#include "core/format.h"
#include "core/game_file.h"
#include "core/program.h"
#include "core/setup.h"
#include "presentation/picture_button.h"
#include "presentation/skin.h"
#include "presentation/time_scale.h"

namespace tycorra::app {

namespace {
// Indexed by seat number 1 to 4; slot 0 is unused so seats index the table directly.
const std::array<const char*, 5> kSeatNames = {"", "Blue", "Yellow", "Red", "White"};
// The Unicode die faces, indexed by the thrown value 1 to 6; slot 0 is unused.
const std::array<const char*, 7> kDieFaces = {"", "\u2680", "\u2681", "\u2682", "\u2683", "\u2684", "\u2685"};
}  // namespace

// With no parent and Qt::Window this is a top-level window, fixed at the skin's game area.
PlainBoard::PlainBoard(Program& program) : QWidget(nullptr, Qt::Window), program_(program) {
    const Skin& skin = program.Look();
    setFixedSize(skin.GameArea());
    setWindowTitle("Tycorra II");

    gameName_ = new QLabel(this);
    gameName_->setObjectName("gameName");
    gameName_->setFont(skin.Serif(24, true));
    gameName_->setStyleSheet("color: #E2B857; background: transparent;");
    gameName_->setAlignment(Qt::AlignCenter);
    gameName_->setGeometry(skin.Px(20), skin.Px(18), skin.Px(760), skin.Px(40));

    for (int seat = 1; seat <= kSeats; ++seat) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("player%1").arg(seat));
        label->setFont(skin.Serif(13));
        label->setTextFormat(Qt::RichText);
        // Panels are 84 skin pixels tall and stacked every 92, so seat 3 starts at 76 + 184 = 260.
        label->setGeometry(skin.Px(30), skin.Px(76 + 92 * (seat - 1)), skin.Px(344), skin.Px(84));
        players_[static_cast<std::size_t>(seat)] = label;
    }

    log_ = new QTextEdit(this);
    log_->setObjectName("log");
    log_->setReadOnly(true);
    log_->setFrameShape(QFrame::NoFrame);
    QFont logFont = skin.Sans(skin.LargeLayout() ? 12 : 11);
    log_->setFont(logFont);
    log_->setStyleSheet("QTextEdit { background: #A8874F; border: 2px solid #B8862B; padding: 4px; }");
    log_->setGeometry(skin.Px(384), skin.Px(76), skin.Px(390), skin.Px(420));

    dice_ = new QLabel(this);
    dice_->setObjectName("dice");
    dice_->setFont(QFont("DejaVu Sans", skin.Px(40)));
    dice_->setStyleSheet("color: #FFF8DD; background: transparent;");
    dice_->setAlignment(Qt::AlignCenter);
    dice_->setGeometry(skin.Px(384), skin.Px(508), skin.Px(180), skin.Px(70));

    throw_ = new PictureButton(skin, "plate", QSizeF(210, 40), "Throw", this);
    throw_->setObjectName("throw");
    throw_->SetCaptionSize(18);
    throw_->move(skin.Px(566), skin.Px(524));
    throw_->setFocusPolicy(Qt::NoFocus);
    throw_->SetClickSound([&program] { program.Click(); });
    connect(throw_, &QAbstractButton::clicked, this, [this] { Throw(); });

    // Single-shot, so each ArmComputer runs the driver once; starting it again while it is pending
    // restarts the delay.
    computerDriver_.setSingleShot(true);
    connect(&computerDriver_, &QTimer::timeout, this, [this] { RunComputerDriver(program_.GamePlay()); });
}

QString PlainBoard::GameNameLabel() const { return gameName_->text(); }

void PlainBoard::StartGame() {
    Play& play = program_.GamePlay();
    // A new game is named by its type, an opened one by its file as well.
    const GameRecord& g = play.Game();
    const std::string title = SavedGameTitle(g.FilePath);
    // An untitled game shows its type's name in both places; a saved one uses its file's title.
    if (g.FilePath == kUntitled)
        SetTitles("Tycorra II - " + GameName(g), GameName(g));
    else
        SetTitles(BoardCaption(title), tycorra::GameNameLabel(g, title));
    SetDice(0, 0, false);
    StartPlay(play);
    // Clearing after StartPlay and refilling from play.log leaves the pane holding exactly the
    // lines the game log holds at this point.
    log_->clear();
    for (const LogLine& line : play.log.Lines()) AppendLog(line);
    Refresh();
}

void PlainBoard::SetTitles(const std::string& caption, const std::string& label) {
    setWindowTitle(QString::fromStdString(caption));
    gameName_->setText(QString::fromStdString(label));
}

void PlainBoard::Refresh() {
    const Play& play = program_.GamePlay();
    for (int seat = 1; seat <= kSeats; ++seat) {
        QLabel* label = players_[static_cast<std::size_t>(seat)];
        const PlayerRecord& p = play.Player(seat);
        // Only seats that started as human or computer are shown; a player who later went out
        // stays visible as "out of the game".
        label->setVisible(p.StatusAtStart == kHuman || p.StatusAtStart == kComputer);
        const bool current = play.Game().CurrentPlayer == seat;
        const QString who = p.Status == kOut ? "out of the game" : p.Status == kComputer ? "computer" : "human";
        // The placeholders are filled in three steps: colour, marker, escaped name, seat, token
        // and kind first, then the two dollar figures, then square and prison note. The current
        // player gets the light colour and a pointer marker, and the token is clamped to 0 to 5
        // before indexing kTokenNames.
        label->setText(QString("<div style='color:%1'><b style='font-size:115%'>%2%3</b> &nbsp;<i>%4, %5, %6</i><br>"
                               "Cash %7 &nbsp; Total %8<br>Square %9%10</div>")
                           .arg(current ? "#FFF8DD" : "#F1E6C3",
                                current ? "&#9658; " : "", QString::fromStdString(p.Name).toHtmlEscaped(),
                                kSeatNames[static_cast<std::size_t>(seat)],
                                kTokenNames[static_cast<std::size_t>(std::clamp<int>(p.Token, 0, 5))], who)
                           .arg(QString::fromStdString(FormatDollars(p.Cash)),
                                QString::fromStdString(FormatDollars(p.Fortune)))
                           .arg(p.Position)
                           .arg(p.PrisonTurns > 0 ? QString(", in prison") : QString()));
    }
}

void PlainBoard::AppendLog(const LogLine& line) {
    const QColor colour(line.colour.r, line.colour.g, line.colour.b);
    // The text is escaped so it shows literally, and its newlines become <br> because rich text
    // would otherwise fold them.
    log_->append(QString("<span style='color:%1'>%2</span>")
                     .arg(colour.name(), QString::fromStdString(line.text).toHtmlEscaped().replace('\n', "<br>")));
    // Each new line scrolls the log to its end.
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

void PlainBoard::SetThrowEnabled(bool enabled) { throw_->setEnabled(enabled); }

void PlainBoard::ArmComputer() { computerDriver_.start(Scaled(kComputerDriverDelayMs)); }

void PlainBoard::StopTimers() { computerDriver_.stop(); }

void PlainBoard::SetDice(int die1, int die2, bool rolling) {
    // A die value below 1 clears the label; StartGame uses (0, 0) this way.
    if (die1 < 1 || die2 < 1) {
        dice_->clear();
        return;
    }
    // While rolling, the label shows a fixed six and one rather than the dice.
    dice_->setText(rolling ? QString("\u2685 \u2680") : QString("%1 %2").arg(kDieFaces[static_cast<std::size_t>(die1)],
                                                                             kDieFaces[static_cast<std::size_t>(die2)]));
}

// In screen coordinates, for centring message boxes.
QRect PlainBoard::BoardArea() const { return QRect(mapToGlobal(QPoint(0, 0)), size()); }

void PlainBoard::Throw() {
    Play& play = program_.GamePlay();
    // A throw is ignored while the game is busy or when the current seat is inactive or played by
    // the computer.
    if (play.Game().Busy || !play.IsActive(play.Game().CurrentPlayer) || play.IsComputer(play.Game().CurrentPlayer))
        return;
    PressThrow(play);
}

void PlainBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Skin& skin = program_.Look();
    p.fillRect(rect(), colours::BaizeDark);
    QRadialGradient light(rect().center(), width() * 0.7);
    light.setColorAt(0, colours::Baize);
    light.setColorAt(1, colours::BaizeDark);
    // The lit felt sits 10 pixels inside the dark border, under a brass frame drawn at 6.
    p.fillRect(rect().adjusted(skin.Px(10), skin.Px(10), -skin.Px(10), -skin.Px(10)), light);
    p.setPen(QPen(colours::Brass, skin.Px(3)));
    p.drawRect(rect().adjusted(skin.Px(6), skin.Px(6), -skin.Px(7), -skin.Px(7)));
}

void PlainBoard::keyPressEvent(QKeyEvent* event) {
    // These keys are consumed even when the button is disabled, so they never reach the base
    // handler.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (throw_->isEnabled()) throw_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlainBoard::closeEvent(QCloseEvent* event) {
    // The first close becomes a quit request and the window stays; once the program is closing,
    // the timer stops and the close goes through.
    if (!program_.Closing()) {
        event->ignore();
        program_.Quit();
        return;
    }
    computerDriver_.stop();
    event->accept();
}

}  // namespace tycorra::app

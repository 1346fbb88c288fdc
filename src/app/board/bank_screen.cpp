/*
 * A modeless dialog for the current player's loans at the bank. Its Borrow and Amortize tabs share
 * the same six figure rows, amount box and action button, and only relabel them. ShowAmortize sets
 * the mode and then calls ShowFigures, which refills the rows from the game state. Transact reads
 * the box. In a joined game it sends a loan order to the host; otherwise it runs Borrow or
 * Amortize and refreshes the figures. BankConditionsScreen is a separate modal dialog that lists
 * the rating and debt rows returned by LoanConditionRows, between fixed paragraphs.
 */
#include "app/board/bank_screen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "app/board/business_widgets.h"
#include "game/core/format.h"
#include "game/core/guarded_action.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "game/finance/loans.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
// Layout values are in the same units as the size given to SkinnedDialog. Rows start at 96 and
// step 28, so row 5 sits at 236.
constexpr double kWidth = 520, kHeight = 470;
constexpr double kLeft = 30, kRowsTop = 96, kRowStep = 28, kFigureX = 290, kFigureW = 200;
// The Borrow view fills all six rows and the Amortize view four; ShowFigures blanks the rest.
constexpr int kRows = 6;
constexpr double kConditionsHeight = 580, kConditionsRow = 18;

QString Dollars(Money amount) { return QString::fromStdString(FormatDollars(amount)); }
}  // namespace

BankScreen::BankScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "The Tycorra Bank", QSizeF(kWidth, kHeight), parent), program_(program) {
    setModal(false);
    // A modeless dialog that deletes itself on close, so nothing may keep a pointer to it after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    // The click sound captures program by reference, so the screen must not outlive the Program.
    const auto click = [&program] { program.Click(); };

    borrowTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Borrow", this);
    borrowTab_->move(At(kLeft, 50));
    amortizeTab_ = new PictureButton(skin_, "plate", QSizeF(140, 32), "Amortize", this);
    amortizeTab_->move(At(kLeft + 150, 50));
    for (PictureButton* tab : {borrowTab_, amortizeTab_}) tab->SetClickSound(click);
    connect(borrowTab_, &QAbstractButton::clicked, this, [this] { ShowAmortize(false); });
    connect(amortizeTab_, &QAbstractButton::clicked, this, [this] { ShowAmortize(true); });

    for (int i = 0; i < kRows; ++i) {
        const double y = kRowsTop + kRowStep * i;
        rows_.push_back({AddCaption(*this, skin_, "", QRectF(kLeft, y, kFigureX - kLeft, 24)),
                         AddFigure(*this, skin_, QRectF(kFigureX, y, kFigureW, 24))});
    }
    // The amount line sits at 96 + 28*6 + 8 = 272.
    const double amountY = kRowsTop + kRowStep * kRows + 8;
    amountCaption_ = AddCaption(*this, skin_, "", QRectF(kLeft, amountY, kFigureX - kLeft, 30));
    amount_ = AddAmountBox(*this, skin_, QRectF(kFigureX, amountY, kFigureW, 30), 19);
    amount_->setObjectName("amount");
    connect(amount_, &QLineEdit::returnPressed, this, [this] { Transact(); });

    for (int i = 0; i < 2; ++i) {
        // The two interest rows sit at 312 and 338.
        const double y = amountY + 40 + 26 * i;
        interestRows_.push_back({AddCaption(*this, skin_, i == 0 ? "Current loan interest:" : "Current loan interest cost:",
                                            QRectF(kLeft, y, kFigureX - kLeft, 24)),
                                 AddFigure(*this, skin_, QRectF(kFigureX, y, kFigureW, 24))});
    }
    note_ = new QLabel(this);
    note_->setFont(skin_.Serif(12));
    note_->setWordWrap(true);
    note_->setStyleSheet("color: #2A1B0C; background: transparent;");
    // The note sits at 368 and spans the width minus both margins (460).
    note_->setGeometry(QRect(At(kLeft, amountY + 96), QSize(skin_.Px(kWidth - 2 * kLeft), skin_.Px(24))));

    // The buttons sit at 470 - 30 - 36 = 404, 30 above the dialog's bottom.
    const double buttonsY = kHeight - 30 - 36;
    action_ = new PictureButton(skin_, "key", QSizeF(130, 36), "Borrow", this);
    action_->move(At(kLeft, buttonsY));
    auto* conditions = new PictureButton(skin_, "key", QSizeF(130, 36), "Conditions", this);
    conditions->move(At((kWidth - 130) / 2, buttonsY));
    auto* close = new PictureButton(skin_, "key", QSizeF(130, 36), "Close", this);
    close->move(At(kWidth - kLeft - 130, buttonsY));
    for (PictureButton* b : {action_, conditions, close}) b->SetClickSound(click);
    connect(action_, &QAbstractButton::clicked, this, [this] { Transact(); });
    connect(conditions, &QAbstractButton::clicked, this, [this] {
        // The conditions dialog is built on the stack and run modally. Focus returns to the amount
        // box afterwards so that typing can go on.
        BankConditionsScreen screen(program_, this);
        screen.exec();
        amount_->setFocus();
    });
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);

    // The screen opens on the Borrow tab with an empty box.
    ShowAmortize(false);
}

// The seat is read anew on each call, so every figure and transaction follows the game's current
// player.
tycorra::Seat BankScreen::Seat() const { return program_.GamePlay().state.game.CurrentPlayer; }

void BankScreen::ShowAmortize(bool amortize) {
    amortize_ = amortize;
    borrowTab_->SetSelected(!amortize);
    amortizeTab_->SetSelected(amortize);
    action_->setText(amortize ? "Amortize" : "Borrow");
    amountCaption_->setText(amortize ? "Amortization amount" : "Loan amount");
    // Amortize prefills the box with the debt; Borrow clears it so that an earlier amount is not
    // reused.
    if (amortize)
        PrefillAmortize();
    else
        amount_->clear();
    ShowFigures();
    amount_->setFocus();
}

void BankScreen::ShowFigures() {
    const State& state = program_.GamePlay().state;
    const PlayerRecord& player = state.Player(Seat());
    std::vector<std::pair<QString, QString>> shown;
    if (amortize_) {
        shown = {{"Current debt", Dollars(player.Loans)},
                 {"Non-capitalized interest *", Dollars(player.AccruedLoanInterest)},
                 {"Total bank debts", Dollars((player.Loans + player.AccruedLoanInterest).Rounded())},
                 {"Available capital", Dollars(player.Cash)}};
        note_->setText("* Interest which is due next time passing Tycorra Bank.");
    } else {
        shown = {{"Name", QString::fromStdString(player.Name)},
                 {"Credit ratio",
                  QString::fromStdString(state.tables.Ratings[static_cast<std::size_t>(player.CreditRatio)])},
                 {"Total fortune", Dollars(player.Fortune)},
                 {"Maximum loan amount", Dollars(MaxLoan(state, Seat()))},
                 {"Current debt", Dollars(player.Loans)},
                 {"Remaining loan space", Dollars(RemainingLoanSpace(state, Seat()))}};
        // The interest rows are only refreshed in Borrow mode. In Amortize mode they are hidden
        // below and keep their old text.
        interestRows_[0].figure->setText(QString::fromStdString(FormatFixed(LoanRate(state), 2)) + "%");
        interestRows_[1].figure->setText(Dollars(LoanInterestCost(state, Seat())));
        note_->setText("Interest is paid when passing Tycorra Bank.");
    }
    for (const FigureRow& row : interestRows_) {
        row.caption->setVisible(!amortize_);
        row.figure->setVisible(!amortize_);
    }
    // Rows beyond the shown list get empty captions, and Figures relies on that to skip them.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool used = i < shown.size();
        rows_[i].caption->setText(used ? shown[i].first : QString());
        rows_[i].figure->setText(used ? shown[i].second : QString());
    }
}

void BankScreen::PrefillAmortize() {
    const Money prefill = AmortizePrefill(program_.GamePlay().state, Seat());
    // A zero or negative prefill leaves the box empty. selectAll lets typing replace the prefilled
    // amount.
    amount_->setText(prefill > Money() ? QString::fromStdString(FormatAmount(prefill)) : QString());
    amount_->selectAll();
}

void BankScreen::Transact() {
    Play& play = program_.GamePlay();
    // The result holds either a Money or a refusal text. A refusal is shown and nothing changes.
    const auto read = ReadBankAmount(amount_->text().toStdString());
    if (const std::string* refusal = std::get_if<std::string>(&read)) {
        ShowMessage(play, *refusal);
        return;
    }
    const Money amount = std::get<Money>(read);
    // In a joined game the host lends; the figures follow its game as it comes, its refusal shows.
    if (JoinedGame* joined = program_.Joined()) {
        // The order's flag is true for Borrow. The box is cleared, but the figures here are not
        // recomputed.
        joined->Send(net::LoanOrder{!amortize_, amount});
        amount_->clear();
        return;
    }
    const auto change =
        RunGuardedAction(play, [&] { return amortize_ ? Amortize(play, Seat(), amount) : Borrow(play, Seat(), amount); });
    // On refusal the typed amount stays in the box so that the player can correct it.
    if (change.Refused()) {
        ShowMessage(play, change.RefusalText());
        amount_->setFocus();
        return;
    }
    // The box shows what is left to do: the debt still to amortize, or nothing to borrow again, so a second
    // Enter does not repeat the loan.
    if (amortize_)
        PrefillAmortize();
    else
        amount_->clear();
    ShowFigures();
    amount_->setFocus();
}

void BankScreen::keyPressEvent(QKeyEvent* event) {
    // Escape closes the screen, which also deletes it, instead of going through the dialog's
    // default handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

// Returns the figure texts of the rows whose caption is set, in order: six in Borrow mode, four in
// Amortize mode.
QStringList BankScreen::Figures() const {
    QStringList figures;
    for (const FigureRow& row : rows_)
        if (!row.caption->text().isEmpty()) figures << row.figure->text();
    return figures;
}

// --- Conditions ------------------------------------------------------------------------------------

BankConditionsScreen::BankConditionsScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), loan_conditions::kTitle, QSizeF(560, kConditionsHeight), parent) {
    const Skin& skin = skin_;
    const auto paragraph = [&](const QString& text, double y, double height, bool heading) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setFont(heading ? skin.SmallCaps(14) : skin.Serif(12));
        label->setStyleSheet("color: #2A1B0C; background: transparent;");
        label->setGeometry(QRect(At(30, y), QSize(skin.Px(500), skin.Px(height))));
    };
    paragraph(loan_conditions::kCreditHeading, 48, 22, true);
    paragraph(loan_conditions::kCreditIntro, 70, 36, false);

    // Each row pairs a rating's name with a number, shown in the two columns.
    const auto rows = LoanConditionRows(program.GamePlay().state);
    // The height is a 24 header plus 18 per row plus 4. With the scroll bar off, this keeps every
    // row visible: for 5 rows, 118.
    auto* table = AddList(*this, skin, QRectF(30, 110, 500, 24 + kConditionsRow * rows.size() + 4),
                          {loan_conditions::kRatingColumn, loan_conditions::kDebtColumn});
    table->verticalHeader()->setDefaultSectionSize(skin.Px(kConditionsRow));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnWidth(0, skin.Px(120));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SetCell(table, static_cast<int>(i), 0, QString::fromStdString(rows[i].first), colours::Ink, false);
        SetCell(table, static_cast<int>(i), 1, QString::number(rows[i].second), colours::Ink, false);
        table->item(static_cast<int>(i), 1)->setTextAlignment(Qt::AlignCenter);
    }
    // The paragraphs start 16 below the table, so they move down 18 for each condition row.
    const double below = 110 + 24 + kConditionsRow * rows.size() + 16;
    paragraph(loan_conditions::kAutomaticLoans, below, 56, false);
    paragraph(loan_conditions::kGoodConduct, below + 58, 36, false);
    paragraph(loan_conditions::kInterestHeading, below + 98, 22, true);
    paragraph(loan_conditions::kInterestText, below + 120, 36, false);

    ok_ = new PictureButton(skin, "key", QSizeF(130, 36), "OK", this);
    ok_->move(At((560 - 130) / 2, kConditionsHeight - 24 - 36));
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    KeepKeysForScreen();
}

void BankConditionsScreen::keyPressEvent(QKeyEvent* event) {
    // Keys that PressOnClosingKey does not take go on to the dialog's default handling.
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

#pragma once
// Tycorra City's bond loans: the current player buys whole series of a loan from the bank or sells his own
// back, beside the board. Its conditions button shows the loans' terms.

#include <optional>
#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLabel;
class QTableWidget;

namespace tycorra::app {

class Program;
class PictureButton;

class BondsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    BondsScreen(Program& program, QWidget* parent = nullptr);

    bool SellShown() const { return sell_; }
    // The loan shown; none when the sell tab has no loan to show.
    std::optional<BondLoan> LoanShown() const { return loan_; }
    int ChosenCount() const;
    QTableWidget* LoanList() const { return loanList_; }
    QTableWidget* SeriesList() const { return seriesList_; }
    PictureButton* ActionButton() const { return action_; }
    PictureButton* ChooseButton(int count, bool choose) const;
    // The figures of the open tab as shown, top to bottom.
    QStringList Figures() const;

    void ShowSell(bool sell);
    void ChooseLoan(std::optional<BondLoan> loan);
    // A click on a row of the series list: marks it and toggles its choice when it may be chosen.
    void ClickSeries(int row);
    // The buy or sell button.
    void Transact();
    // The game changed without an order here (a joined game's copy followed the host): the screen shows it.
    void GameChanged() { ShowLoans(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FigureRow {
        QLabel* caption;
        QLabel* count;
        QLabel* amount;
    };
    tycorra::Seat Seat() const;
    // Whose series may be chosen on the open tab: the bank's (0) when buying, the player's when selling.
    tycorra::Seat Seller() const;
    void ShowLoans();
    void ShowSeries();
    void ShowFigures();
    void ChooseMore(int count, bool choose);

    Program& program_;
    bool sell_ = false;
    std::optional<BondLoan> loan_ = kFirstBondLoan;
    int marked_ = 0;                 // series index the walk of the choose buttons starts from
    std::vector<bool> chosen_;       // per series of the loan shown
    std::vector<BondLoan> loans_;    // the loan of each row of the loan list
    std::vector<int> seriesRows_;    // series index of each row of the series list
    PictureButton* buyTab_;
    PictureButton* sellTab_;
    QTableWidget* loanList_;
    QTableWidget* seriesList_;
    std::vector<PictureButton*> chooseButtons_;  // +10, +50, +100, -10, -50, -100
    std::vector<FigureRow> rows_;
    PictureButton* action_;
};

// The full conditions of the bond loans; closed by OK or Escape.
class BondConditionsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    BondConditionsScreen(Program& program, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureButton* ok_;
};

}  // namespace tycorra::app

#pragma once
// Tycorra Bank: the current player borrows within his loan limit or pays back his loans, beside the board.
// Its conditions button shows how the limit is set.

#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLabel;
class QLineEdit;

namespace tycorra::app {

class Program;
class PictureButton;

class BankScreen : public SkinnedDialog {
    Q_OBJECT
public:
    BankScreen(Program& program, QWidget* parent = nullptr);

    bool AmortizeShown() const { return amortize_; }
    QLineEdit* AmountBox() const { return amount_; }
    PictureButton* ActionButton() const { return action_; }
    // The figures of the open tab as shown, top to bottom.
    QStringList Figures() const;

    void ShowAmortize(bool amortize);
    // The borrow or amortize button and Enter in the amount box.
    void Transact();
    // The game changed without an order here (a joined game's copy followed the host): the figures show it.
    void GameChanged() { ShowFigures(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FigureRow {
        QLabel* caption;
        QLabel* figure;
    };
    tycorra::Seat Seat() const;
    void ShowFigures();
    void PrefillAmortize();

    Program& program_;
    bool amortize_ = false;
    PictureButton* borrowTab_;
    PictureButton* amortizeTab_;
    std::vector<FigureRow> rows_;
    QLabel* amountCaption_;
    QLineEdit* amount_;
    std::vector<FigureRow> interestRows_;  // the borrow tab's rate and cost of the debt
    QLabel* note_;
    PictureButton* action_;
};

// The bank's conditions for loans: the ratings and their limits; closed by OK or Escape.
class BankConditionsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    BankConditionsScreen(Program& program, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PictureButton* ok_;
};

}  // namespace tycorra::app

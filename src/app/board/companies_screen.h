#pragma once
// Companies: the current player applies to a company's board to take it over, or sells one of
// his companies back to the market, beside the board. The arrows step through the companies that fit the
// mode; a site clicked on the board is shown when it fits too.

#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLabel;
class QSlider;

namespace tycorra::app {

class Program;
class PictureButton;
class AcceptanceChart;
class SaleChart;

class CompaniesScreen : public SkinnedDialog {
    Q_OBJECT
public:
    CompaniesScreen(Program& program, QWidget* parent = nullptr);

    bool TakeOverMode() const { return takeOverMode_; }
    CompanyId Company() const { return company_; }
    int Bid() const;
    QSlider* BidSlider() const { return slider_; }
    PictureButton* ActionButton() const { return action_; }
    PictureButton* Tab(bool takeOver) const { return takeOver ? takeOverTab_ : saleTab_; }
    PictureButton* Arrow(int direction) const { return direction < 0 ? previous_ : next_; }
    PictureButton* InformationButton() const { return information_; }
    // The rows shown as caption and figure, top to bottom; the panel's text when the rules forbid the deal.
    QList<QPair<QString, QString>> Rows() const;
    QString DenialText() const;
    QString ForbiddenText() const;

    // A tab: refused with a message when no company fits its mode.
    void ShowMode(bool takeOverMode);
    // A company chosen on the board: shown only when it fits the mode.
    void ChooseFromBoard(CompanyId company);
    // The apply or sell button.
    void Transact();
    // The game changed without an order here (a joined game's copy followed the host): the screen shows it.
    void GameChanged() { ShowFigures(); }

signals:
    // The information button: the company shown, for the company information screen.
    void InformationAsked(CompanyId company);
    // The site to mark on the board; 0 when the screen closes.
    void MarkSite(CompanyId company);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct FigureRow {
        QLabel* caption;
        QLabel* figure;
    };
    tycorra::Seat Seat() const;
    void Show(CompanyId company);
    void ShowFigures();

    Program& program_;
    bool takeOverMode_ = true;
    CompanyId company_ = kNoCompany;
    PictureButton* takeOverTab_;
    PictureButton* saleTab_;
    PictureButton* previous_;
    PictureButton* next_;
    QLabel* heading_;
    std::vector<FigureRow> rows_;
    QSlider* slider_;
    std::vector<QWidget*> bidWidgets_;  // slider, step labels, chart, note, denial cost
    QLabel* denial_;
    AcceptanceChart* chart_;
    SaleChart* saleChart_;
    QLabel* forbidden_;
    PictureButton* action_;
    PictureButton* information_;
};

}  // namespace tycorra::app

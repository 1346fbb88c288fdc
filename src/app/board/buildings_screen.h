#pragma once
// Buying and selling buildings: infrastructure, main buildings and the group's apartments and
// shops on one of the current player's sites, beside the board. The arrows step through his companies.

#include <vector>

#include "game/core/money.h"
#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"
#include "game/finance/buildings.h"

class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;

class BuildingsScreen : public SkinnedDialog {
    Q_OBJECT
public:
    enum Tab { kInfrastructureTab, kMainBuildingsTab, kApartmentsTab };

    BuildingsScreen(Program& program, QWidget* parent = nullptr);

    CompanyId Company() const { return company_; }
    Tab TabShown() const { return tab_; }
    QString Heading() const;
    // The rows of the open tab: the item each one builds or sells, and its texts left to right.
    const std::vector<BuildingItem>& Items() const { return items_; }
    QStringList RowTexts(int row) const;
    PictureButton* BuyButton(int row) const { return rows_[static_cast<std::size_t>(row)].buy; }
    PictureButton* SellButton(int row) const { return rows_[static_cast<std::size_t>(row)].sell; }
    PictureButton* Arrow(int direction) const { return direction < 0 ? previous_ : next_; }
    // The fees and the running construction cost below the tabs.
    QStringList Figures() const;

    void ShowTab(Tab tab);
    // Another company starts the running construction cost afresh.
    void SelectCompany(CompanyId company);
    // The game changed without an order here (a joined game's copy followed the host): the rows show it.
    void GameChanged() { ShowRows(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct ItemRow {
        QLabel* name;
        QLabel* number;
        QLabel* cost;
        QLabel* fee;
        QLabel* mark;
        PictureButton* buy;
        PictureButton* sell;
    };
    tycorra::Seat Seat() const;
    void Step(int direction);
    // A row's buy or sell button: booked here, or sent to the host of a joined game.
    void Order(int row, bool build);
    void ShowRows();

    Program& program_;
    Tab tab_ = kInfrastructureTab;
    CompanyId company_ = kFirstCompany;
    // The player's buildings as booked when the company was selected: what was built since, less what
    // was sold, is the construction shown, whether the rules run here or at a network game's host.
    Money buildingsAtSelection_;
    std::vector<BuildingItem> items_;
    std::vector<PictureButton*> tabs_;
    PictureButton* previous_;
    PictureButton* next_;
    QLabel* chooseLabel_;
    QLabel* heading_;
    std::vector<QLabel*> columnCaptions_;
    std::vector<ItemRow> rows_;
    std::vector<QLabel*> figures_;
};

}  // namespace tycorra::app

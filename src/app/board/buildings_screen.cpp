/*
 * A non-modal dialog for building or selling on one company owned by the current player, with
 * three tabs: infrastructure, main building levels, and the group's apartment and shop slots. The
 * constructor lays out the widgets. ShowRows then fills up to four rows from the open tab and
 * company, and stores in items_ the item each row's buttons act on. It also sets which buttons are
 * enabled and fills the figures. Order books a build or sale through the guarded rules, or sends
 * it to the host in a joined game, and then redraws. The construction figure is the player's
 * BuildingsValue now, less its value when the company was chosen.
 */
#include "app/board/buildings_screen.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/board/business_widgets.h"
#include "game/core/format.h"
#include "game/core/guarded_action.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "game/finance/buildings.h"
#include "game/finance/sites_and_fees.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
// Narrow enough that beside the board it leaves the group plates of the board's left half in sight.
constexpr double kWidth = 660, kHeight = 590;
constexpr double kLeft = 30, kColumnsTop = 172, kRowsTop = 200, kRowStep = 36;
constexpr int kRows = 4;
// The figures start 12 below the last row: 200 + 36 × 4 + 12 = 356, then step down 28 at a time.
constexpr double kFiguresTop = kRowsTop + kRowStep * kRows + 12, kFigureStep = 28;
// Indexed by the element number e in ShowRows, so there must be one name for each element that
// loop walks.
constexpr const char* kInfrastructureNames[] = {"Communication", "Plumbing and sewer", "Electricity"};
// Indexed by the Tab value, so the order must match kInfrastructureTab, kMainBuildingsTab,
// kApartmentsTab.
constexpr const char* kTabNames[] = {"Infrastructure", "Main buildings", "Apartments and shops"};

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Dollars(Money amount) { return Text(FormatDollars(amount)); }
// The class picture of a main level: stars for a service company, coins for a trading one; filled when built.
QString LevelMark(const CompanyRecord& c, int level) {
    // A level counts as built when it is not above MainBuilding: with MainBuilding 2, levels 1 and
    // 2 are filled and level 3 is hollow.
    const bool built = level <= c.MainBuilding;
    // Only Kind 1 gets stars; every other Kind gets coins.
    if (c.Kind == 1) return built ? QString::fromUtf8("\u2605") : QString::fromUtf8("\u2606");
    return built ? QString::fromUtf8("\u25CF") : QString::fromUtf8("\u25CB");
}
}  // namespace

BuildingsScreen::BuildingsScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Buy and Sell buildings", QSizeF(kWidth, kHeight), parent), program_(program) {
    setModal(false);
    // Closing destroys the dialog, so a QPointer holding it becomes null and the next opening
    // builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    const auto click = [&program] { program.Click(); };

    for (int i = 0; i < 3; ++i) {
        auto* tab = new PictureButton(skin_, "plate", QSizeF(192, 32), kTabNames[i], this);
        tab->move(At(kLeft + 204 * i, 50));
        tab->SetClickSound(click);
        // The index i is cast straight to Tab, which relies on kTabNames following the enum order.
        connect(tab, &QAbstractButton::clicked, this, [this, i] { ShowTab(static_cast<Tab>(i)); });
        tabs_.push_back(tab);
    }
    previous_ = new PictureButton(skin_, "key", QSizeF(40, 30), "<", this);
    previous_->move(At(kLeft, 96));
    next_ = new PictureButton(skin_, "key", QSizeF(40, 30), ">", this);
    next_->move(At(kLeft + 48, 96));
    for (PictureButton* arrow : {previous_, next_}) arrow->SetClickSound(click);
    connect(previous_, &QAbstractButton::clicked, this, [this] { Step(-1); });
    connect(next_, &QAbstractButton::clicked, this, [this] { Step(1); });
    chooseLabel_ = AddCaption(*this, skin_, "", QRectF(kLeft + 100, 96, 200, 30));
    heading_ = AddFigure(*this, skin_, QRectF(kLeft, 132, kWidth - 2 * kLeft, 30), Qt::AlignLeft);
    heading_->setFont(skin_.SmallCaps(15));

    // Each pair is an x and a width, for the name, number, cost, fee and mark columns. Only
    // columns 1 to 3 get a caption.
    const double columns[][2] = {{kLeft, 150}, {182, 58}, {242, 124}, {368, 122}, {492, 24}};
    for (int i = 1; i < 4; ++i)
        columnCaptions_.push_back(
            AddCaption(*this, skin_, "", QRectF(columns[i][0], kColumnsTop, columns[i][1], 24), Qt::AlignRight));
    for (int i = 0; i < kRows; ++i) {
        const double y = kRowsTop + kRowStep * i;
        const auto at = [&](int c) { return QRectF(columns[c][0], y, columns[c][1], 30); };
        ItemRow row{AddFigure(*this, skin_, at(0), Qt::AlignLeft), AddFigure(*this, skin_, at(1)),
                    AddFigure(*this, skin_, at(2)), AddFigure(*this, skin_, at(3)),
                    AddFigure(*this, skin_, at(4), Qt::AlignCenter),
                    new PictureButton(skin_, "key", QSizeF(52, 30), "Buy", this),
                    new PictureButton(skin_, "key", QSizeF(52, 30), "Sell", this)};
        // Both buttons are 52 wide. Buy sits 110 from the right margin and sell sits 52 from it,
        // which leaves a 6 gap between them.
        row.buy->move(At(kWidth - kLeft - 110, y));
        row.sell->move(At(kWidth - kLeft - 52, y));
        for (PictureButton* b : {row.buy, row.sell}) b->SetClickSound(click);
        // The lambda captures the row index, not an item: Order reads items_[i] at click time, so
        // the button acts on whatever ShowRows last put in that row.
        connect(row.buy, &QAbstractButton::clicked, this, [this, i] { Order(i, true); });
        connect(row.sell, &QAbstractButton::clicked, this, [this, i] { Order(i, false); });
        rows_.push_back(row);
    }

    const char* figureCaptions[] = {"Max. visitor's fee/night", "Current visitor's fee/night", "Construction cost",
                                    "Bank fee"};
    for (int i = 0; i < 4; ++i) {
        const double y = kFiguresTop + kFigureStep * i;
        AddCaption(*this, skin_, figureCaptions[i], QRectF(kLeft, y, 300, 24));
        figures_.push_back(AddFigure(*this, skin_, QRectF(340, y, 220, 24)));
    }
    // The bank fee is fixed text. ShowRows only rewrites the first three figures.
    figures_.back()->setText("20%");

    auto* close = new PictureButton(skin_, "key", QSizeF(130, 36), "Close", this);
    close->move(At(kWidth - kLeft - 130, kHeight - 30 - 36));
    close->SetClickSound(click);
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);

    // Both values must be set before ShowTab, because ShowRows reads the company and the baseline.
    company_ = FirstOwnedCompany(program_.GamePlay().state, Seat());
    buildingsAtSelection_ = program_.GamePlay().Player(Seat()).BuildingsValue;
    ShowTab(kInfrastructureTab);
}

tycorra::Seat BuildingsScreen::Seat() const { return program_.GamePlay().state.game.CurrentPlayer; }

void BuildingsScreen::ShowTab(Tab tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->SetSelected(static_cast<int>(i) == tab);
    chooseLabel_->setText(tab == kInfrastructureTab ? "Choose company" : "Choose group");
    // One caption triple per tab, indexed by tab, filling the number, cost and fee columns in that
    // order.
    const QStringList captions[] = {{"", "Construction cost", ""},
                                    {"", "Constr. cost", "Visitor's fee/night"},
                                    {"Number", "Construction cost", "Visitor's fee/night"}};
    for (std::size_t i = 0; i < columnCaptions_.size(); ++i)
        columnCaptions_[i]->setText(captions[tab][static_cast<int>(i)]);
    ShowRows();
}

void BuildingsScreen::SelectCompany(CompanyId company) {
    company_ = company;
    // This restarts the baseline, so the construction figure reads zero again, even when the same
    // company is chosen again.
    buildingsAtSelection_ = program_.GamePlay().Player(Seat()).BuildingsValue;
    ShowRows();
}

void BuildingsScreen::Step(int direction) {
    SelectCompany(StepOwnedCompany(program_.GamePlay().state, Seat(), company_, direction, tab_ == kApartmentsTab));
}

void BuildingsScreen::ShowRows() {
    const State& state = program_.GamePlay().state;
    const CompanyRecord& c = state.Company(company_);
    const GroupRecord& g = state.Group(GroupOf(company_));
    // items_ is rebuilt on every call, so any row index taken from an earlier call refers to the
    // new contents.
    items_.clear();
    std::vector<QStringList> texts;
    switch (tab_) {
    case kInfrastructureTab:
        heading_->setText(Text(InfrastructureHeading(state, company_)));
        // Infrastructure rows show only a cost and a check mark when built. Their sell buttons
        // stay hidden.
        for (int e = 0; e < kInfrastructure; ++e) {
            items_.push_back(BuildingItem::Element(e));
            texts.push_back({kInfrastructureNames[e], "", Dollars(ItemCost(state, company_, items_.back())), "",
                             c.Infrastructure[static_cast<std::size_t>(e)] ? QString::fromUtf8("\u2714") : ""});
        }
        break;
    case kMainBuildingsTab:
        heading_->setText(Text(MainBuildingsHeading(state, Seat(), company_)));
        // The fee grows as odd multiples of MainBuildingFee: a fee of 100 gives 100, 300 and 500
        // for levels 1 to 3.
        for (int level = 1; level <= MainLevelsAllowed(c); ++level) {
            items_.push_back(BuildingItem::Level(level));
            texts.push_back({Text(MainLevelName(c, level)), "", Dollars(ItemCost(state, company_, items_.back())),
                             Dollars(c.MainBuildingFee * (2 * level - 1)), LevelMark(c, level)});
        }
        break;
    case kApartmentsTab:
        heading_->setText(Text(GroupBuildingsHeading(state, Seat(), company_)));
        for (int s = 0; s < kSlots; ++s) {
            const auto i = static_cast<std::size_t>(s);
            items_.push_back(BuildingItem::Slot(s));
            // SlotType counts from 1, hence the − 1 into BuildingTypeName. The number column reads
            // built/max, such as "2/5".
            texts.push_back({Text(state.BuildingTypeName[static_cast<std::size_t>(g.SlotType[i] - 1)]),
                             QString::number(g.Built[i]) + "/" + QString::number(g.SlotMax[i]),
                             Dollars(g.SlotCost[i]), Dollars(g.SlotFee[i]), ""});
        }
        break;
    }
    // Rows with no item are blanked and their buttons hidden, so a tab with fewer items leaves
    // empty lines below.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ItemRow& row = rows_[i];
        const bool used = i < items_.size();
        QLabel* labels[] = {row.name, row.number, row.cost, row.fee, row.mark};
        for (int k = 0; k < 5; ++k) labels[k]->setText(used ? texts[i][k] : QString());
        row.buy->setVisible(used);
        row.sell->setVisible(used && tab_ != kInfrastructureTab);
        if (!used) continue;
        // Buttons are enabled from the rules on every redraw, so they follow cash and ownership
        // after each trade or host update.
        row.buy->setEnabled(CanBuildItem(state, Seat(), company_, items_[i]));
        row.sell->setEnabled(CanSellItem(state, Seat(), company_, items_[i]));
    }
    figures_[0]->setText(Dollars(MaxVisitorFeePerNight(state, company_)));
    figures_[1]->setText(Dollars(VisitorFeePerNight(state, company_)));
    // With a baseline of 1000, building for 300 makes BuildingsValue 1300 and shows 300. A later
    // sale lowers the figure again.
    figures_[2]->setText(Dollars(state.Player(Seat()).BuildingsValue - buildingsAtSelection_));
}

void BuildingsScreen::Order(int row, bool build) {
    const BuildingItem item = items_[static_cast<std::size_t>(row)];
    // In a joined game the host builds; the rows follow its game as it comes, its refusal shows.
    if (JoinedGame* joined = program_.Joined()) {
        // No redraw here: the rows change only when the host's game arrives and GameChanged calls
        // ShowRows.
        joined->Send(net::BuildingOrder{build, company_, item});
        return;
    }
    Play& play = program_.GamePlay();
    // On refusal the message is shown and the rows are left as they were. Only a booked trade
    // redraws.
    const auto trade = RunGuardedAction(play, [&] {
        return build ? Build(play, Seat(), company_, item) : SellBuilding(play, Seat(), company_, item);
    });
    if (trade.Refused()) {
        ShowMessage(play, trade.RefusalText());
        return;
    }
    ShowRows();
}

QString BuildingsScreen::Heading() const { return heading_->text(); }

QStringList BuildingsScreen::RowTexts(int row) const {
    const ItemRow& r = rows_[static_cast<std::size_t>(row)];
    // Same five labels, in the order ShowRows fills them.
    return {r.name->text(), r.number->text(), r.cost->text(), r.fee->text(), r.mark->text()};
}

QStringList BuildingsScreen::Figures() const {
    QStringList figures;
    for (const QLabel* figure : figures_) figures << figure->text();
    return figures;
}

void BuildingsScreen::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog, which also deletes it. Other keys go to the base dialog.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

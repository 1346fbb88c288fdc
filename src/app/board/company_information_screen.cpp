/*
 * Shows one company in a non-modal dialog with three tabs: the company's figures and visitor's
 * fees, its assets, and its shareholders with the share's price chart. The constructor builds
 * every tab's widgets at once and files each tab's widgets under its Tab index in tabWidgets_.
 * ShowTab shows only the chosen tab's widgets and then calls Show, which sets the title, the
 * rename button and the footnote and fills only the tab in tab_. The fill methods then hide
 * whichever of a tab's paired widgets does not apply. The read-back accessors report hidden lists
 * and notes as empty. RenameCompanyDialog sends a new name to the host in a joined game, or
 * applies it locally through the game rules.
 */
#include "app/board/company_information_screen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "app/board/business_widgets.h"
#include "app/board/chart_panel.h"
#include "app/board/screen_charts.h"
#include "game/core/format.h"
#include "game/core/guarded_action.h"
#include "app/core/program.h"
#include "app/network/joined_game.h"
#include "game/finance/buildings.h"
#include "game/finance/companies.h"
#include "game/finance/sites_and_fees.h"
#include "game/market/share_chart.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"

namespace tycorra::app {

namespace {
// Layout in skin units. kInner is the usable width, 640 - 2 * 30 = 580. kButtonsY is the top of
// the bottom button row, 600 - 24 - 36 = 540.
constexpr double kWidth = 640, kHeight = 600;
constexpr double kLeft = 30, kTop = 134, kRowStep = 24, kFigureX = 330, kFigureW = 280;
constexpr double kInner = kWidth - 2 * kLeft;
constexpr double kButtonsY = kHeight - 24 - 36;
// Ten captions. Row i of the first tab shows figures[i] from ShowAbout, so these two lists must
// keep the same order and length.
constexpr const char* kAboutCaptions[] = {"Company name",  "Company type",         "Main building",
                                          "Owner",         "Site value",           "Infrastructure value",
                                          "Real estate value", "Total company value", "Max. visitor's fee/night",
                                          "Current visitor's fee/night"};
// Indexed by the infrastructure number e in ShowAssets.
constexpr const char* kInfrastructureNames[] = {"Communication", "Plumbing and sewer", "Electricity"};
// A blue used for zero or positive profit and for the share's line on the price chart.
const QColor kRisen{0x3F, 0x6F, 0xD8};

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Dollars(Money amount) { return Text(FormatDollars(amount)); }
QString Built(bool built) { return built ? QString::fromUtf8("\u2714") : QString(); }
// Kind 1 gets stars and every other kind gets circles. A mark is filled when the level is built:
// with MainBuilding 2, levels 1 and 2 are filled and level 3 is hollow.
QString LevelMark(const CompanyRecord& c, int level) {
    const bool built = level <= c.MainBuilding;
    if (c.Kind == 1) return built ? QString::fromUtf8("\u2605") : QString::fromUtf8("\u2606");
    return built ? QString::fromUtf8("\u25CF") : QString::fromUtf8("\u25CB");
}
// Cells without an item give an empty string, so the list always has columnCount entries.
QStringList RowOf(const QTableWidget* list, int row) {
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c) texts << (list->item(row, c) ? list->item(row, c)->text() : QString());
    return texts;
}
}  // namespace

CompanyInformationScreen::CompanyInformationScreen(Program& program, CompanyId company, QWidget* parent)
    : SkinnedDialog(program.Look(), "", QSizeF(kWidth, kHeight), parent), program_(program), company_(company) {
    // The dialog is non-modal and frees itself when closed, so no pointer to it may be used after
    // it closes.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(FieldStyle(skin_));
    // Captures program by reference, so the program must outlive every button that plays this
    // click.
    const auto click = [&program] { program.Click(); };
    const char* tabNames[] = {"About the company", "Assets", "Shareholders"};
    // One widget list per Tab value, 0 to 2. The loop below builds the tab buttons in the same
    // order, so a button's index is cast straight to Tab.
    tabWidgets_.resize(3);
    for (int i = 0; i < 3; ++i) {
        auto* tab = new PictureButton(skin_, "plate", QSizeF(180, 32), tabNames[i], this);
        tab->move(At(kLeft + 190 * i, 50));
        tab->SetClickSound(click);
        connect(tab, &QAbstractButton::clicked, this, [this, i] { ShowTab(static_cast<Tab>(i)); });
        tabs_.push_back(tab);
    }
    previous_ = new PictureButton(skin_, "key", QSizeF(40, 30), "<", this);
    previous_->move(At(kLeft, 92));
    next_ = new PictureButton(skin_, "key", QSizeF(40, 30), ">", this);
    next_->move(At(kLeft + 48, 92));
    // Steps to the neighbouring company in either direction and refills the current tab through
    // Show.
    connect(previous_, &QAbstractButton::clicked, this, [this] { Show(CompanyAfter(company_, -1)); });
    connect(next_, &QAbstractButton::clicked, this, [this] { Show(CompanyAfter(company_, 1)); });
    AddCaption(*this, skin_, "Choose company", QRectF(kLeft + 100, 92, 200, 30));

    // About the company: the rows, the fee for each number of nights, the footnote.
    std::vector<QWidget*>& about = tabWidgets_[kAboutTab];
    for (std::size_t i = 0; i < std::size(kAboutCaptions); ++i) {
        const double y = kTop + kRowStep * static_cast<double>(i);
        // Row i sits at y = 134 + 24 * i; for example, the fourth row (Owner) is at y = 206.
        rows_.push_back({AddCaption(*this, skin_, kAboutCaptions[i], QRectF(kLeft, y, kFigureX - kLeft, 22)),
                         AddFigure(*this, skin_, QRectF(kFigureX, y, kFigureW, 22))});
        about.insert(about.end(), {rows_.back().caption, rows_.back().figure});
    }
    // Placed over the fourth row's figure, the owner, at y = 206. ShowAbout shows it only when the
    // company has no owner.
    forSale_ = AddCaption(*this, skin_, "For sale", QRectF(kFigureX, kTop + kRowStep * 3, 90, 22), Qt::AlignCenter);
    forSale_->setStyleSheet("color: #FFF8DD; background: #D83A2A; border: 1px solid #5A3A1E; border-radius: 3px;");
    // nightsTop = 134 + 240 + 6 = 380, so the nights list is 540 - 34 - 380 = 126 high.
    const double nightsTop = kTop + kRowStep * 10 + 6;
    nights_ = AddList(*this, skin_, QRectF(kFigureX, nightsTop, kFigureW, kButtonsY - 34 - nightsTop),
                      {"Nights", "Visitor's fee"});
    nights_->setColumnWidth(0, skin_.Px(80));
    nights_->horizontalHeader()->setStretchLastSection(true);
    nights_->verticalHeader()->setDefaultSectionSize(skin_.Px(20));
    // Shares its top with the nights list. ShowAbout shows either the list or this note, never
    // both.
    nightsNote_ = AddFigure(*this, skin_, QRectF(kFigureX, nightsTop, kFigureW, 48), Qt::AlignCenter);
    about.insert(about.end(), {forSale_, nights_, nightsNote_});
    // Not filed under any tab. ShowTab hides it on the shareholders tab, and Show sets its text
    // for every company.
    footnote_ = AddCaption(*this, skin_, "", QRectF(kLeft, kButtonsY - 28, kInner, 20));
    footnote_->setFont(skin_.Sans(9));

    // Assets: infrastructure, the group's buildings and the main levels.
    assets_ = AddList(*this, skin_, QRectF(kLeft, kTop, kInner, kButtonsY - 36 - kTop),
                      {"Asset", "Built", "Value", "Fee/night", ""});
    // Five columns: name, built, value, fee per night, and an unlabelled column for level marks.
    assets_->setColumnWidth(0, skin_.Px(220));
    assets_->setColumnWidth(1, skin_.Px(60));
    assets_->setColumnWidth(2, skin_.Px(120));
    assets_->setColumnWidth(3, skin_.Px(120));
    assets_->horizontalHeader()->setStretchLastSection(true);
    assets_->verticalHeader()->setDefaultSectionSize(skin_.Px(22));
    tabWidgets_[kAssetsTab] = {assets_};

    // Shareholders and the share's price chart.
    holders_ = AddList(*this, skin_, QRectF(kLeft, kTop, kInner, 100), {"Shareholder", "Market value", "Profit"});
    holders_->setColumnWidth(0, skin_.Px(200));
    holders_->setColumnWidth(1, skin_.Px(180));
    holders_->horizontalHeader()->setStretchLastSection(true);
    holders_->verticalHeader()->setDefaultSectionSize(skin_.Px(20));
    holdersNote_ = AddFigure(*this, skin_, QRectF(kLeft, kTop, kInner, 100), Qt::AlignCenter);
    holdersNote_->setWordWrap(true);
    chart_ = new ChartPanel(skin_, program.ModuleFolder(), this);
    // chartTop = 242 and chartHeight = 540 - 46 - 242 = 252. The period buttons below start at y =
    // 500, inside the space the footnote would use.
    const double chartTop = kTop + 108, chartHeight = kButtonsY - 46 - chartTop;
    chart_->setGeometry(QRect(At(kLeft, chartTop), QSize(skin_.Px(kInner), skin_.Px(chartHeight))));
    tabWidgets_[kShareholdersTab] = {holders_, holdersNote_, chart_};
    double x = kLeft;
    // Buttons at x = 30, 150 and 270. Each one redraws the chart over its number of periods.
    for (int periods : {10, 30, 100}) {
        auto* button = new PictureButton(skin_, "plate", QSizeF(110, 30), QString("%1 periods").arg(periods), this);
        button->move(At(x, chartTop + chartHeight + 6));
        button->SetClickSound(click);
        connect(button, &QAbstractButton::clicked, this, [this, periods] { SetPeriods(periods); });
        // Kept as pairs so SetPeriods can highlight the button that matches periods_.
        periodButtons_.emplace_back(periods, button);
        tabWidgets_[kShareholdersTab].push_back(button);
        x += 120;
    }

    rename_ = new PictureButton(skin_, "key", QSizeF(150, 36), "Change name", this);
    rename_->move(At(kLeft, kButtonsY));
    auto* close = new PictureButton(skin_, "key", QSizeF(130, 36), "Close", this);
    close->move(At(kWidth - kLeft - 130, kButtonsY));
    for (PictureButton* b : {previous_, next_, rename_, close}) b->SetClickSound(click);
    connect(rename_, &QAbstractButton::clicked, this, [this] { Rename(); });
    // Closing also frees the dialog, because of the delete-on-close attribute set above.
    connect(close, &QAbstractButton::clicked, this, &QDialog::close);

    // Fills the first tab before any tab is chosen. ShowTab then sets visibility and fills it
    // again.
    Show(company);
    ShowTab(kAboutTab);
}

void CompanyInformationScreen::ShowTab(Tab tab) {
    tab_ = tab;
    // Highlights only the chosen tab's button.
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->SetSelected(static_cast<int>(i) == tab);
    for (std::size_t i = 0; i < tabWidgets_.size(); ++i)
        for (QWidget* w : tabWidgets_[i]) w->setVisible(static_cast<int>(i) == tab);
    footnote_->setVisible(tab != kShareholdersTab);
    // ShowTab has just made every widget of the chosen tab visible. This refill hides the widgets
    // that do not apply, such as the for-sale mark on an owned company or whichever of list and
    // note is empty.
    Show(company_);
}

void CompanyInformationScreen::Show(CompanyId company) {
    company_ = company;
    const Play& play = program_.GamePlay();
    const CompanyRecord& c = play.Company(company);
    // For example "Name  (4)": the name, two spaces, then the company number in brackets.
    SetTitle(QString("%1  (%2)").arg(Text(c.Name)).arg(Number(company)));
    const Seat owner = c.Owner;
    // Renaming is allowed only for a company that has an owner who is a human player.
    rename_->setEnabled(owner != kNoSeat && play.Player(owner).Status == PlayerStatus::Human);
    footnote_->setText(Text(CommonBuildingsFootnote(c)));
    // Only the visible tab is refreshed. The other tabs are filled again when ShowTab selects
    // them.
    switch (tab_) {
    case kAboutTab: ShowAbout(); break;
    case kAssetsTab: ShowAssets(); break;
    case kShareholdersTab: ShowShareholders(); break;
    }
}

void CompanyInformationScreen::ShowAbout() {
    const State& state = program_.GamePlay().state;
    const CompanyRecord& c = state.Company(company_);
    const Money fee = VisitorFeePerNight(state, company_);
    // The order must match kAboutCaptions, since each figure is written to the row with the same
    // index.
    const QString figures[] = {Text(c.Name),
                               Text(CompanyTypeText(c)),
                               Text(c.MainBuildingName),
                               Text(OwnerText(state, company_)),
                               Dollars(c.SitePrice),
                               Dollars(InfraValue(state, company_)),
                               Dollars(RealEstateValue(state, company_)),
                               Dollars(InformationTotalValue(state, company_)),
                               Dollars(MaxVisitorFeePerNight(state, company_)),
                               Dollars(fee)};
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].figure->setText(figures[i]);
    // Checks tab_ because Show may refill the first tab while another tab is showing. That keeps
    // the mark from appearing over a different tab.
    forSale_->setVisible(tab_ == kAboutTab && c.Owner == kNoSeat);
    const bool charged = fee > Money();
    // With a fee of $50 and MaxNights 3, the rows are 1: $50, 2: $100, 3: $150. With no fee the
    // list gets zero rows and the note is shown instead.
    const int nights = charged ? MaxNights(state, company_) : 0;
    nights_->setRowCount(nights);
    for (int n = 1; n <= nights; ++n) {
        SetCell(nights_, n - 1, 0, QString::number(n), colours::Ink);
        SetCell(nights_, n - 1, 1, Dollars(fee * n), colours::Ink);
    }
    nights_->setVisible(tab_ == kAboutTab && charged);
    nightsNote_->setText(charged ? QString() : "No buildings -\nno visitor's fee!");
    nightsNote_->setVisible(tab_ == kAboutTab && !charged);
}

void CompanyInformationScreen::ShowAssets() {
    const State& state = program_.GamePlay().state;
    const CompanyRecord& c = state.Company(company_);
    // Infrastructure costs and building slots come from the company's group record, not the
    // company record.
    const GroupRecord& g = state.Group(GroupOf(company_));
    std::vector<QStringList> rows;
    // Unbuilt infrastructure shows a value of zero and no fee.
    for (int e = 0; e < kInfrastructure; ++e) {
        const bool built = c.Infrastructure[static_cast<std::size_t>(e)];
        rows.push_back({kInfrastructureNames[e], Built(built),
                        Dollars(built ? g.InfraCost[static_cast<std::size_t>(e)] : Money()), "", ""});
    }
    // SlotType is one-based, hence the -1 into BuildingTypeName. Two of four built at a slot fee
    // of 30 shows "2/4" and a fee of 60.
    for (int s = 0; s < kSlots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        rows.push_back({Text(state.BuildingTypeName[static_cast<std::size_t>(g.SlotType[i] - 1)]),
                        QString("%1/%2").arg(g.Built[i]).arg(g.SlotMax[i]),
                        Dollars(SlotValueForCompany(state, company_, s)), Dollars(g.SlotFee[i] * g.Built[i]), ""});
    }
    // Each built level's cost and fee are scaled by 2 * level - 1: level 1 by 1, level 2 by 3,
    // level 3 by 5. Levels not yet built show zero.
    for (int level = 1; level <= MainLevelsAllowed(c); ++level) {
        const bool built = level <= c.MainBuilding;
        rows.push_back({Text(MainLevelName(c, level)), Built(built),
                        Dollars(built ? c.MainBuildingCost * (2 * level - 1) : Money()),
                        Dollars(built ? c.MainBuildingFee * (2 * level - 1) : Money()), LevelMark(c, level)});
    }
    assets_->setRowCount(static_cast<int>(rows.size()));
    // The level marks in the last column are drawn in brass, and every other column in ink.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int k = 0; k < rows[r].size(); ++k)
            SetCell(assets_, static_cast<int>(r), k, rows[r][k], k == 4 ? colours::Brass : colours::Ink, k > 0);
}

void CompanyInformationScreen::ShowShareholders() {
    const State& state = program_.GamePlay().state;
    const std::vector<Shareholder> holders = Shareholders(state, company_);
    holders_->setRowCount(static_cast<int>(holders.size()));
    for (std::size_t r = 0; r < holders.size(); ++r) {
        const int row = static_cast<int>(r);
        SetCell(holders_, row, 0, Text(state.Player(holders[r].seat).Name), colours::Ink, false);
        SetCell(holders_, row, 1, Dollars(holders[r].marketValue), colours::Ink);
        // Zero profit counts as a gain and is shown in blue. Only a loss is red.
        const QColor sign = holders[r].profit < Money() ? QColor(0xD8, 0x3A, 0x2A) : kRisen;
        SetCell(holders_, row, 2, Dollars(holders[r].profit), sign);
    }
    const bool none = holders.empty();
    holders_->setVisible(tab_ == kShareholdersTab && !none);
    // With no player shareholders, the list is hidden and this note takes its place.
    holdersNote_->setText(none ? kOnlyExternalInvestors : "");
    holdersNote_->setVisible(tab_ == kShareholdersTab && none);
    // Redraws the chart for the current company with the period count last chosen (100 at first).
    SetPeriods(periods_);
}

void CompanyInformationScreen::SetPeriods(int periods) {
    periods_ = periods;
    for (auto& [p, button] : periodButtons_) button->SetSelected(p == periods);
    // SharePrices later reads the line at kShareLine from whatever was passed here.
    chart_->ShowLines(PriceChart(ShareChartOf(program_.GamePlay().state, company_, periods_), skin_, {9, kRisen}));
}

// exec() blocks until the rename dialog closes. Show then picks up the name as the game state
// holds it at that moment.
void CompanyInformationScreen::Rename() {
    RenameCompanyDialog dialog(program_, company_, this);
    dialog.exec();
    Show(company_);
}

void CompanyInformationScreen::keyPressEvent(QKeyEvent* event) {
    // Escape goes through close(), the same way as the Close button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

QList<QPair<QString, QString>> CompanyInformationScreen::AboutRows() const {
    QList<QPair<QString, QString>> rows;
    for (const FigureRow& row : rows_) rows.append({row.caption->text(), row.figure->text()});
    return rows;
}
QStringList CompanyInformationScreen::NightRow(int row) const { return RowOf(nights_, row); }
// isHidden reflects only this widget's own hide flag. The counts therefore work before the dialog
// itself is shown, and a hidden list counts as zero rows.
int CompanyInformationScreen::NightRows() const { return nights_->isHidden() ? 0 : nights_->rowCount(); }
QString CompanyInformationScreen::NightsNote() const { return nightsNote_->isHidden() ? QString() : nightsNote_->text(); }
QString CompanyInformationScreen::Footnote() const { return footnote_->isHidden() ? QString() : footnote_->text(); }
QStringList CompanyInformationScreen::AssetRow(int row) const { return RowOf(assets_, row); }
// Not checked for visibility. It gives the row count from the last time the assets tab was filled.
int CompanyInformationScreen::AssetRows() const { return assets_->rowCount(); }
QStringList CompanyInformationScreen::ShareholderRow(int row) const { return RowOf(holders_, row); }
int CompanyInformationScreen::ShareholderRows() const { return holders_->isHidden() ? 0 : holders_->rowCount(); }
QString CompanyInformationScreen::ShareholdersNote() const {
    return holdersNote_->isHidden() ? QString() : holdersNote_->text();
}
// at() throws std::out_of_range if the chart holds no line at kShareLine.
const PlottedLine& CompanyInformationScreen::SharePrices() const { return chart_->Lines().lines.at(kShareLine); }

// --- Renaming --------------------------------------------------------------------------------------

RenameCompanyDialog::RenameCompanyDialog(Program& program, CompanyId company, QWidget* parent)
    : SkinnedDialog(program.Look(), "Changing the company's name", QSizeF(440, 220), parent),
      program_(program),
      company_(company),
      owner_(program.GamePlay().Company(company).Owner) {
    setStyleSheet(FieldStyle(skin_));
    const QString name = Text(program.GamePlay().Company(company).Name);
    AddCaption(*this, skin_, "Name of company", QRectF(30, 54, 170, 26));
    // The current name, shown read-only beside the box.
    AddFigure(*this, skin_, QRectF(200, 54, 210, 26), Qt::AlignLeft)->setText(name);
    AddCaption(*this, skin_, "New company name", QRectF(30, 92, 170, 30));
    // Starts with the current name, fully selected so that typing replaces it. The box accepts at
    // most 20 characters.
    box_ = new QLineEdit(name, this);
    box_->setMaxLength(20);
    box_->setFont(skin_.Serif(12));
    box_->setGeometry(QRect(At(200, 92), QSize(skin_.Px(210), skin_.Px(30))));
    box_->selectAll();
    ok_ = new PictureButton(skin_, "key", QSizeF(110, 36), "OK", this);
    ok_->move(At(30, 220 - 24 - 36));
    auto* cancel = new PictureButton(skin_, "key", QSizeF(110, 36), "Cancel", this);
    cancel->move(At(440 - 30 - 110, 220 - 24 - 36));
    for (PictureButton* b : {ok_, cancel}) b->SetClickSound([&program] { program.Click(); });
    // Connected after the box is filled, so OK starts enabled. After that, OK is disabled while
    // the text is empty or only spaces.
    connect(box_, &QLineEdit::textChanged, this, [this] { ok_->setEnabled(!box_->text().trimmed().isEmpty()); });
    connect(box_, &QLineEdit::returnPressed, this, [this] {
        // Enter stores only under the same rule as OK.
        if (ok_->isEnabled()) Store();
    });
    connect(ok_, &QAbstractButton::clicked, this, [this] { Store(); });
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    box_->setFocus();
}

void RenameCompanyDialog::Store() {
    Play& play = program_.GamePlay();
    // Leading and trailing spaces are trimmed before the name goes to the rules or the host.
    const std::string typed = box_->text().trimmed().toStdString();
    // In a joined game the host renames the company; its refusal shows when it answers.
    if (JoinedGame* joined = program_.Joined()) {
        // The dialog closes as soon as the request is sent, without waiting for the host's answer.
        joined->Send(net::CompanyRename{company_, typed});
        accept();
        return;
    }
    // A locally refused rename shows its message and leaves the dialog open so the player can try
    // another name.
    const auto renamed = RunGuardedAction(play, [&] { return RenameCompany(play, owner_, company_, typed); });
    if (renamed.Refused()) {
        ShowMessage(play, renamed.RefusalText());
        return;
    }
    accept();
}

void RenameCompanyDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape cancels without storing anything.
        reject();
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

#include "app/board/board_window.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "app/board/action_button.h"
#include "app/board/bank_screen.h"
#include "game/finance/buildings.h"
#include "game/finance/companies.h"
#include "game/finance/fortune.h"
#include "game/board/dice_cup.h"
#include "game/board/game_clock.h"
#include "game/board/turn_phase.h"
#include "app/board/log_pane.h"
#include "app/board/menu_overlay.h"
#include "app/board/stock_exchange_screen.h"
#include "game/board/turn.h"
#include "game/computer/driver.h"
#include "game/core/format.h"
#include "game/core/game_file.h"
#include "game/core/guarded_action.h"
#include "game/endgame/exit_question.h"
#include "app/presentation/startup.h"
#include "app/core/message_box.h"
#include "app/core/program.h"
#include "game/core/setup.h"
#include "game/events/car_race.h"
#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"
#include "app/presentation/time_scale.h"

namespace tycorra::app {

namespace {

constexpr int kTickerMs = 20;
constexpr int kClockMs = 1000;
constexpr int kExitWatchMs = 200;
constexpr int kPrisonSquare = 10;
constexpr int kMarkerMs = 450;
constexpr int kStockExchangeButton = 1;
constexpr int kBuildingsButton = 2;
constexpr int kBondsButton = 3;
constexpr int kBankButton = 4;
constexpr int kCompaniesButton = 5;

const std::array<const char*, 6> kButtonNames = {"throw", "stockexchange", "buildings", "bonds", "bank", "companies"};
const std::array<const char*, 3> kMenuNames = {"file", "preferences", "help"};
const std::array<double, 3> kMenuWidths = {47, 102, 47};  // the menu pictures' widths

// Top-left of each group's plate (72 x 52 board pixels): the name ribbon and four building slots.
constexpr std::array<QPoint, kGroups + 1> kPlates = {QPoint(0, 0),     QPoint(330, 364), QPoint(222, 364),
                                                     QPoint(64, 336),  QPoint(64, 142),  QPoint(106, 64),
                                                     QPoint(236, 64),  QPoint(344, 86),  QPoint(344, 284)};
constexpr QPoint kCupAt(180, 198);
constexpr int kCupSize = 120, kBigDie = 22, kSmallDie = 12, kTokenSize = 28;
// Tokens sharing a square may cover at most this share of one another's face.
constexpr double kTokenOverlap = 0.25;
constexpr std::array<QPoint, 2> kDiceRest = {QPoint(34, 86), QPoint(64, 86)};
// The prison picture covers square 10.
constexpr QRect kPrisonCell(96, 420, 36, 60);

// The light token stands on the dark company squares of the lower and left rows.
bool LightTokenSquare(int q) {
    return (q >= 2 && q <= 4) || (q >= 6 && q <= 8) || (q >= 12 && q <= 15) || (q >= 18 && q <= 21) ||
           (q >= 25 && q <= 27);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor kRise(0x3F, 0x6F, 0xD8);
const QColor kFall(0xD8, 0x3A, 0x2A);

QColor ChangeColour(const std::string& change) {
    if (change.empty() || change == "0" || change == "0.00" || change == "0.0") return colours::Ink;
    return change[0] == '-' ? kFall : kRise;
}

}  // namespace

BoardWindow::BoardWindow(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), program_(program),
      geo_(MakeBoardGeometry(program.Look().LargeLayout())) {
    setObjectName("boardWindow");
    setWindowTitle("Tycorra II");
    setFixedSize(geo_.window);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Skin& skin = program.Look();

    log_ = new LogPane(skin, geo_.large, this);
    log_->setGeometry(geo_.log);
    log_->Bar()->SetClickSound([&program] { program.Sound(Sound::Click); });

    for (int i = 0; i < 6; ++i) {
        auto* b = new ActionButton(skin, kButtonNames[static_cast<std::size_t>(i)], this);
        b->setGeometry(geo_.buttons[static_cast<std::size_t>(i)]);
        connect(b, &ActionButton::Released, this, [this, i](bool armed) { ButtonReleased(i, armed); });
        buttons_[static_cast<std::size_t>(i)] = b;
    }

    const QMargins chartMargins(3, ChartTitleHeight(), 3, 3);
    indexChart_ = std::make_unique<BoardChart>(geo_.indexChart.size().shrunkBy(chartMargins), skin.DeviceRatio());
    fortuneChart_ = std::make_unique<BoardChart>(geo_.fortuneChart.size().shrunkBy(chartMargins), skin.DeviceRatio());

    menus_ = new MenuOverlay(skin, geo_.s, this);
    menus_->SetTitles({MenuTitle(0), MenuTitle(1), MenuTitle(2)});
    connect(menus_, &MenuOverlay::Activated, this, [this](const QString& action) { MenuAction(action); });
    connect(menus_, &MenuOverlay::Closed, this, [this] { update(geo_.menuBar); });

    computerDriver_.setSingleShot(true);
    connect(&computerDriver_, &QTimer::timeout, this, [this] { DriveComputer(); });
    ticker_.setInterval(kTickerMs);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, [this] { TickTicker(); });
    clock_.setInterval(kClockMs);
    connect(&clock_, &QTimer::timeout, this, [this] { TickClock(); });
    exitWatch_.setInterval(kExitWatchMs);
    connect(&exitWatch_, &QTimer::timeout, this, [this] { WatchExit(); });
    step_.setTimerType(Qt::PreciseTimer);
    cup_.setSingleShot(true);
    marker_.setInterval(kMarkerMs);
    connect(&marker_, &QTimer::timeout, this, [this] { TickMarker(); });
    cup_.setTimerType(Qt::PreciseTimer);

    tickerGap_ = QFontMetrics(skin.Sans(10)).horizontalAdvance(kTickerSeparator);
    BuildBackdrop();
}

BoardWindow::~BoardWindow() { StopTimers(); }

// --- Geometry ----------------------------------------------------------------------------------

QRect BoardWindow::BoardArea() const { return QRect(mapToGlobal(geo_.board.topLeft()), geo_.board.size()); }

QRect BoardWindow::MenuTitle(int menu) const {
    int x = geo_.menuBar.left() + geo_.Px(8);
    for (int m = 0; m < menu; ++m) x += geo_.Px(kMenuWidths[static_cast<std::size_t>(m)] + 6);
    return QRect(x, geo_.menuBar.top() + (geo_.menuBar.height() - geo_.Px(18)) / 2,
                 geo_.Px(kMenuWidths[static_cast<std::size_t>(menu)]), geo_.Px(18));
}

QRect BoardWindow::CloseBox() const {
    const QSize box(geo_.Px(18), geo_.Px(16));
    return QRect(QPoint(geo_.windowBar.right() - geo_.Px(6) - box.width(), (geo_.windowBar.height() - box.height()) / 2), box);
}

QRect BoardWindow::MinimiseBox() const { return CloseBox().translated(-geo_.Px(22), 0); }

QRect BoardWindow::SiteLabel(CompanyId company) const { return geo_.OnBoard(SiteLabelOnBoard(company)); }

QRect BoardWindow::GroupPlate(int group) const {
    const QPoint at = kPlates[static_cast<std::size_t>(group)];
    return geo_.OnBoard(at.x(), at.y(), 72, 52);
}

QRect BoardWindow::CupArea() const {
    return geo_.OnBoard(kCupAt.x(), kCupAt.y(), kCupSize + 2 * kSmallDie + 12, kCupSize);
}

std::vector<BoardWindow::PanelBox> BoardWindow::PanelBoxes() const {
    const State& s = program_.GamePlay().state;
    std::vector<Seat> seats;
    std::vector<bool> fullForm;
    for (Seat seat : AllSeats()) {
        const PlayerRecord& p = s.Player(seat);
        if (p.Status == PlayerStatus::None || !s.IsActive(seat)) continue;
        seats.push_back(seat);
        fullForm.push_back(p.PanelCompact != 1 || unfolded_[static_cast<std::size_t>(seat)]);
    }
    // A panel's overhead is its name plate with the margins round it (see PaintPanel); a row of figures
    // needs the line height of its font.
    const auto placed = StackPanels(geo_.panels, geo_.compactPanelHeight, geo_.Px(28), geo_.Px(4), geo_.Px(12), fullForm);
    std::vector<PanelBox> boxes;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const bool compact = s.Player(seats[i]).PanelCompact == 1;
        boxes.push_back({seats[i], placed[i].rect, compact, compact && fullForm[i], placed[i].rows});
    }
    return boxes;
}

QRect BoardWindow::InfoButton(const PanelBox& box) const {
    const int size = geo_.Px(14);
    return QRect(box.rect.right() - geo_.Px(5) - size, box.rect.top() + geo_.Px(4), size, size);
}

QRect BoardWindow::TokenRect(Seat seat) const {
    const Play& play = program_.GamePlay();
    const State& s = play.state;
    const int q = std::clamp<int>(Number(s.Player(seat).Position), 1, kSquares);
    // The token on the move stands at full size on the square's point; tokens that have stopped share
    // the square's free room beside its band and owner label.
    const bool walking = step_.isActive() && seat == s.game.CurrentPlayer;
    if (walking || !TokenShown(seat)) {
        const int size = static_cast<int>(std::lround(kTokenSize * geo_.b));
        const QPoint centre(s.board.SquareX[static_cast<std::size_t>(q)], s.board.SquareY[static_cast<std::size_t>(q)]);
        return QRect(centre.x() - size / 2, centre.y() - size / 2, size, size);
    }
    int index = 0, count = 0;
    for (Seat other : AllSeats()) {
        if (!TokenShown(other) || Number(s.Player(other).Position) != q) continue;
        if (step_.isActive() && other == s.game.CurrentPlayer) continue;
        if (other < seat) ++index;
        ++count;
    }
    const auto spots = SpreadTokens(TokenZoneOnBoard(q), count, kTokenSize, kTokenOverlap);
    return geo_.OnBoard(spots[static_cast<std::size_t>(index)]);
}

bool BoardWindow::TokenShown(Seat seat) const {
    const State& s = program_.GamePlay().state;
    const PlayerRecord& p = s.Player(seat);
    return p.Status != PlayerStatus::None && s.IsActive(seat) && p.Position != kNoSquare && p.PrisonTurns == 0;
}

bool BoardWindow::PrisonShown() const {
    const State& s = program_.GamePlay().state;
    for (Seat seat : AllSeats())
        if (s.Player(seat).Status != PlayerStatus::None && s.IsActive(seat) && s.Player(seat).PrisonTurns > 0) return true;
    return false;
}

CompanyId BoardWindow::SiteAt(QPoint at) const {
    for (CompanyId c : AllCompanies())
        if (SiteLabel(c).contains(at)) return c;
    // A token standing on a company square chooses that company too.
    const State& s = program_.GamePlay().state;
    for (Seat seat : AllSeats())
        if (TokenShown(seat) && TokenRect(seat).contains(at)) {
            if (CompanyId c = CompanyOnSquare(s.Player(seat).Position); c != kNoCompany) return c;
        }
    return kNoCompany;
}

// --- Start of play and redrawing ---------------------------------------------------------------

void BoardWindow::StartGame() {
    Play& play = program_.GamePlay();
    StopTimers();
    const GameRecord& g = play.Game();
    if (g.FilePath == kUntitled)
        SetTitles("Tycorra II - " + GameName(g), GameName(g));
    else
        SetTitles(BoardCaption(SavedGameTitle(g.FilePath)), tycorra::GameNameLabel(g, SavedGameTitle(g.FilePath)));
    unfolded_ = {};
    showMarketChanges_ = false;
    cupPicture_ = 0;
    bigDice_ = smallDice_ = false;
    indexLabel_.clear();
    indexColour_ = Qt::black;
    log_->Clear();
    if (play.Game().FilePath != kUntitled && play.Game().FilePath.size() > 5)
        for (const LogLine& line : play.log.Lines()) log_->Append(line);
    LayoutPanels(play.state);
    RefreshMovers();
    RefreshCharts();
    ResetTicker();
    Invalidate();
    if (play.Game().GameType == GameType::RichestAfterTime) clock_.start();
    StartPlay(play);
    UpdateCursor();
    ticker_.start();
    exitWatch_.start();
}

void BoardWindow::SetTitles(const std::string& caption, const std::string& label) {
    setWindowTitle(Q(caption));
    gameNameLabel_ = Q(label);
    Invalidate();
}

void BoardWindow::Invalidate() {
    sceneDirty_ = true;
    update();
}

void BoardWindow::Refresh() {
    LayoutPanels(program_.GamePlay().state);
    RefreshMovers();
    RefreshCharts();
    Invalidate();
}

void BoardWindow::Redraw(tycorra::Redraw what) {
    switch (what) {
        case tycorra::Redraw::Panels:
            LayoutPanels(program_.GamePlay().state);
            Invalidate();
            break;
        case tycorra::Redraw::Movers:
            RefreshMovers();
            indexChart_->Plot(IndexSeries(program_.GamePlay().state.market));
            Invalidate();
            break;
        case tycorra::Redraw::FortuneChart:
            fortuneChart_->Plot(FortuneSeries(program_.GamePlay().state));
            Invalidate();
            break;
        case tycorra::Redraw::MarketFigures:
            showMarketChanges_ = true;
            Invalidate();
            break;
        case tycorra::Redraw::Tokens:
            update(geo_.board);
            break;
        case tycorra::Redraw::Sites:
        case tycorra::Redraw::Titles:
            Invalidate();
            break;
        case tycorra::Redraw::Cursor:
            UpdateCursor();
            break;
        case tycorra::Redraw::Clock:
            update(geo_.clock);
            break;
    }
}

void BoardWindow::RefreshMovers() {
    const State& s = program_.GamePlay().state;
    movers_ = ComputeMovers(s);
    if (auto label = ComputeIndexChange(s.market)) {
        indexLabel_ = Q(label->text);
        indexColour_ = QColor(label->colour.r, label->colour.g, label->colour.b);
    }
}

void BoardWindow::RefreshCharts() {
    const State& s = program_.GamePlay().state;
    indexChart_->Plot(IndexSeries(s.market));
    fortuneChart_->Plot(FortuneSeries(s));
}

void BoardWindow::AppendLog(const LogLine& line) { log_->Append(line); }

void BoardWindow::SetBoardEnabled(bool enabled) {
    for (ActionButton* b : buttons_) b->setEnabled(enabled);
}

// --- Timers ------------------------------------------------------------------------------------

void BoardWindow::ArmComputer() { computerDriver_.start(Scaled(kComputerDriverDelayMs)); }

void BoardWindow::StopTimers() {
    for (QTimer* t : {&computerDriver_, &step_, &clock_, &exitWatch_, &ticker_, &cup_}) t->stop();
    held_.clear();
    if (waiting_) waiting_->quit();
}

void BoardWindow::HoldTimers() {
    held_.clear();
    for (QTimer* t : {&computerDriver_, &step_, &clock_, &ticker_, &cup_})
        if (t->isActive()) {
            held_.push_back(t);
            t->stop();
        }
}

void BoardWindow::ResumeTimers() {
    for (QTimer* t : held_) t->start();
    held_.clear();
}

void BoardWindow::DriveComputer() {
    Play& play = program_.GamePlay();
    if (ComputerMayAct(play.Game()) && play.IsComputer(play.Game().CurrentPlayer)) Guarded(RunComputerDriver);
}

void BoardWindow::Guarded(void (*action)(Play&)) {
    Play& play = program_.GamePlay();
    const auto undone = RunGuarded(play, [&] { action(play); });
    if (!undone) return;
    // The game is back where the move started: the board shows it again and hands the turn over anew.
    log_->Clear();
    for (const LogLine& line : play.log.Lines()) log_->Append(line);
    LayoutPanels(play.state);
    RefreshMovers();
    RefreshCharts();
    Invalidate();
    ShowMessage(play, *undone, "Error");
    HandOver(play, play.Game().CurrentPlayer);
}

void BoardWindow::TickClock() {
    if (!ClockSecond(program_.GamePlay())) clock_.stop();
}

void BoardWindow::WatchExit() {
    Play& play = program_.GamePlay();
    if (!ExitMayBeAsked(play.Game())) return;
    exitWatch_.stop();
    HoldTimers();
    if (program_.Closing() || AskExitQuestion(play)) {
        program_.Quit();
        return;
    }
    ResumeTimers();
    exitWatch_.start();
}

bool BoardWindow::SaveAs() {
    QFileDialog dialog(this, "Tycorra II - Save game", SavedGamesFolder(), "Saved games (*.sav *.SAV)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    program_.SetupScreenOpened();
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    program_.SetupScreenClosed();
    if (!chosen) return false;
    Play& play = program_.GamePlay();
    if (auto error = SaveGameFile(play, WithSavExtension(dialog.selectedFiles().first().toStdString()))) {
        ShowMessage(play, *error, "Error");
        return false;
    }
    ShowSavedTitles();
    return true;
}

void BoardWindow::ShowSavedTitles() {
    const GameRecord& g = program_.GamePlay().Game();
    const std::string title = SavedGameTitle(g.FilePath);
    SetTitles(BoardCaption(title), tycorra::GameNameLabel(g, title));
}

void BoardWindow::Save(bool saveAs) {
    Play& play = program_.GamePlay();
    if (!saveAs) {
        if (SaveFromMenu(play)) ShowSavedTitles();
        return;
    }
    switch (SaveAsMenuStep(play)) {
        case SaveStep::Refuse: ShowMessage(play, kCannotSaveHallOfFame); break;
        case SaveStep::Dialog: SaveAs(); break;
        default: break;
    }
}

bool BoardWindow::MayReplaceGame() {
    Play& play = program_.GamePlay();
    if (Busy(play.Game())) return false;
    if (!isVisible()) return true;
    // The timers stay held until the new game starts, or until the game in progress comes back.
    HoldTimers();
    if (AskReplaceGame(play)) return true;
    ResumeTimers();
    return false;
}

void BoardWindow::RequestExit() {
    Play& play = program_.GamePlay();
    if (!isVisible() || play.Game().GameType == GameType::None) {
        program_.Quit();
        return;
    }
    play.Game().ExitRequested = true;
    if (!exitWatch_.isActive()) exitWatch_.start();
}

void BoardWindow::Pause() {
    Play& play = program_.GamePlay();
    HoldTimers();
    play.Game().WaitForHuman = true;
    ShowMessage(play, "\n\nClick OK to continue.", "Pause!");
    play.Game().WaitForHuman = false;
    ResumeTimers();
}

// --- Dice cup and token walk -------------------------------------------------------------------

void BoardWindow::AnimateDice(Play& play) {
    GameRecord& g = play.Game();
    bigDice_ = smallDice_ = false;
    const bool animate = play.options.DiceAnimation && !g.ExitRequested && !program_.Closing() && isVisible();
    const DiceCupAnimation cup = MakeDiceCupAnimation(play.looks);
    const int left = cup.firstDieLeft ? 0 : 1;
    auto placeDice = [&] {
        dieFace_[static_cast<std::size_t>(left)] = g.Die1;
        dieFace_[static_cast<std::size_t>(1 - left)] = g.Die2;
        for (std::size_t d = 0; d < 2; ++d) dieJitter_[d] = QPoint(cup.jitterX[d], cup.jitterY[d]);
    };
    if (animate) {
        QEventLoop loop;
        waiting_ = &loop;
        std::size_t frame = 0;
        auto show = [&] {
            if (frame >= cup.frames.size() || g.ExitRequested || program_.Closing()) {
                loop.quit();
                return;
            }
            const int n = static_cast<int>(frame) + 1;
            cupPicture_ = cup.frames[frame].picture;
            if (n == kDiceAppearFrame) placeDice();
            bigDice_ = n > kDiceAppearFrame;
            update(CupArea());
            const int duration = cup.frames[frame].durationMs;
            ++frame;
            if (n == static_cast<int>(cup.frames.size())) {
                loop.quit();
                return;
            }
            cup_.start(Scaled(duration));
        };
        const auto connection = connect(&cup_, &QTimer::timeout, &loop, show);
        show();
        if (frame < cup.frames.size()) loop.exec();
        disconnect(connection);
        cup_.stop();
    }
    // The last frames: the cup lifted, both dice on the felt and the small dice beside the cup.
    placeDice();
    cupPicture_ = cup.frames.back().picture;
    bigDice_ = smallDice_ = true;
    update(CupArea());
    g.DiceShown = true;
}

void BoardWindow::WalkToken(Play& play, int intervalMs) {
    walkSteps_ = 0;
    auto step = [&] {
        ++walkSteps_;
        return StepToken(play);
    };
    if (program_.Closing() || !isVisible()) {
        while (!step()) {
        }
        return;
    }
    QEventLoop loop;
    waiting_ = &loop;
    bool arrived = false;
    const auto connection = connect(&step_, &QTimer::timeout, &loop, [&] {
        // An exit asked for during the walk finishes it in one go.
        do {
            arrived = step();
        } while (!arrived && (play.Game().ExitRequested || program_.Closing()));
        if (arrived) {
            step_.stop();
            loop.quit();
        }
    });
    step_.start(Scaled(intervalMs));
    loop.exec();
    disconnect(connection);
    if (!arrived) {  // the board closed under the walk
        step_.stop();
        while (!step()) {
        }
    }
    update(geo_.board);
}

// --- Ticker ------------------------------------------------------------------------------------

BoardWindow::TickerItem BoardWindow::MakeTickerItem(CompanyId company) const {
    const State& s = program_.GamePlay().state;
    const std::string entry = TickerEntry(s, company);
    // "name (n)  change%": the name part and the change are drawn in their own colours.
    const auto split = entry.rfind("  ");
    const Money change = s.Company(company).PriceChange;
    TickerItem item{company, Q(entry.substr(0, split + 2)), Q(entry.substr(split + 2)),
                    change > Money() ? 1 : change < Money() ? -1 : 0, 0};
    const QFontMetrics fm(program_.Look().Sans(10));
    item.width = fm.horizontalAdvance(item.name) + fm.horizontalAdvance(item.change);
    return item;
}

void BoardWindow::ResetTicker() {
    tickerItems_.clear();
    for (CompanyId c : AllCompanies()) tickerItems_.push_back(MakeTickerItem(c));
    tickerShift_ = 0;
}

void BoardWindow::TickTicker() {
    if (tickerItems_.empty()) return;
    tickerShift_ += 1;
    const TickerItem& first = tickerItems_.front();
    if (tickerShift_ >= first.width + tickerGap_) {
        // The entry has left on the left: it comes back after the last one with the newest figures.
        tickerShift_ -= first.width + tickerGap_;
        const CompanyId company = first.company;
        tickerItems_.pop_front();
        tickerItems_.push_back(MakeTickerItem(company));
    }
    update(geo_.ticker);
    // While the board is not the active window, open menus close.
    if (menus_->isVisible() && !isActiveWindow() && QApplication::activeWindow()) menus_->CloseMenus();
}

QString BoardWindow::TickerText() const {
    QStringList parts;
    for (const TickerItem& item : tickerItems_) parts << item.name + item.change;
    return parts.join(kTickerSeparator);
}

// --- Painting ----------------------------------------------------------------------------------

void BoardWindow::BuildBackdrop() {
    const Skin& skin = program_.Look();
    const qreal ratio = devicePixelRatioF();
    backdrop_ = QPixmap(geo_.window * ratio);
    backdrop_.setDevicePixelRatio(ratio);
    QPainter p(&backdrop_);
    p.setRenderHint(QPainter::Antialiasing);
    // Polished wood behind everything, a darker bar along the top.
    p.fillRect(rect(), colours::Wood);
    p.drawTiledPixmap(rect(), skin.Picture("forms/wood", QSizeF(160, 160)));
    QLinearGradient bar(0, 0, 0, geo_.windowBar.height());
    bar.setColorAt(0, QColor(0x2A, 0x19, 0x0C));
    bar.setColorAt(1, colours::WoodDark);
    p.fillRect(geo_.windowBar, bar);
    p.setPen(QPen(colours::Brass, 1));
    p.drawLine(0, geo_.windowBar.bottom(), width(), geo_.windowBar.bottom());
    p.fillRect(QRect(0, geo_.menuBar.top(), width(), geo_.menuBar.height()), QColor(0x3B, 0x24, 0x12, 150));
    p.setPen(QPen(QColor(0xB8, 0x86, 0x2B, 120), 1));
    p.drawLine(0, geo_.menuBar.bottom() + 1, width(), geo_.menuBar.bottom() + 1);
    // Window icon and title.
    const int icon = geo_.Px(16);
    p.drawPixmap(QRect(geo_.Px(6), (geo_.windowBar.height() - icon) / 2, icon, icon), skin.PictureInPixels("other/windowicon", QSize(icon, icon)));
    p.setFont(skin.SmallCaps(13));
    p.setPen(colours::Gold);
    p.drawText(QRect(geo_.Px(28), 0, geo_.Px(200), geo_.windowBar.height()), Qt::AlignLeft | Qt::AlignVCenter, "Tycorra II");
    p.drawPixmap(MinimiseBox(), skin.PictureInPixels("other/winminimise_normal", MinimiseBox().size()));
    p.drawPixmap(CloseBox(), skin.PictureInPixels("other/winclose_normal", CloseBox().size()));
    // The board in a brass frame with a soft shadow.
    p.fillRect(geo_.board.translated(3, 4), QColor(0, 0, 0, 90));
    p.drawPixmap(geo_.board, skin.PictureInPixels("other/board", geo_.board.size()));
    p.setPen(QPen(colours::Brass, 1));
    p.drawRect(geo_.board.adjusted(-2, -2, 1, 1));
    // Recessed boxes for the column's parts.
    for (const QRect& r : {geo_.market, geo_.gainers, geo_.losers, geo_.indexChart, geo_.fortuneChart}) {
        p.fillRect(r.translated(2, 2), QColor(0, 0, 0, 70));
    }
    for (const QRect& r : {geo_.market, geo_.gainers, geo_.losers}) {
        QLinearGradient paper(r.topLeft(), r.bottomLeft());
        paper.setColorAt(0, QColor(0xFF, 0xFB, 0xEA));
        paper.setColorAt(1, colours::PaperDark);
        p.fillRect(r, paper);
        p.setPen(QPen(colours::Brass, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    for (const QRect& r : {geo_.indexChart, geo_.fortuneChart}) {
        QRadialGradient baize(r.center(), r.width() * 0.7);
        baize.setColorAt(0, QColor(0x2E, 0x6B, 0x4C));
        baize.setColorAt(1, colours::BaizeDark);
        p.fillRect(r, baize);
        p.setPen(QPen(colours::Brass, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The ticker's paper strip and the index label's box.
    for (const QRect& r : {geo_.ticker, geo_.indexLabel}) {
        p.fillRect(r.translated(2, 2), QColor(0, 0, 0, 70));
        QLinearGradient paper(r.topLeft(), r.bottomLeft());
        paper.setColorAt(0, QColor(0xFF, 0xFB, 0xEA));
        paper.setColorAt(1, colours::PaperDark);
        p.fillRect(r, paper);
        p.setPen(QPen(colours::Brass, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void BoardWindow::BuildScene() {
    const qreal ratio = devicePixelRatioF();
    if (scene_.size() != backdrop_.size()) {
        scene_ = QPixmap(geo_.window * ratio);
        scene_.setDevicePixelRatio(ratio);
    }
    QPainter p(&scene_);
    p.drawPixmap(0, 0, backdrop_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Play& play = program_.GamePlay();
    const Skin& skin = program_.Look();
    if (play.Game().GameType != GameType::None) {
        PaintSites(p);
        PaintPlates(p);
        for (const PanelBox& box : PanelBoxes()) PaintPanel(p, box);
        PaintMarket(p);
        PaintMovers(p, geo_.gainers, "Stock gainers", movers_.gainers, true);
        PaintMovers(p, geo_.losers, "Stock losers", movers_.losers, false);
        PaintChart(p, geo_.indexChart, "Tycorra Stock Exchange Index", *indexChart_);
        PaintChart(p, geo_.fortuneChart, "Development of fortune", *fortuneChart_);
        // The game's name.
        p.setFont(skin.Serif(geo_.large ? 13 : 12, true));
        p.setPen(colours::Gold);
        p.drawText(geo_.gameName.adjusted(geo_.Px(6), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, gameNameLabel_);
        // The index change at the left of the ticker.
        p.setFont(skin.Sans(geo_.large ? 8.6 : 10, true));
        p.setPen(indexColour_);
        p.drawText(geo_.indexLabel, Qt::AlignCenter, indexLabel_.isEmpty() ? QString("\u00B10.00%") : indexLabel_);
    }
    p.end();
    sceneDirty_ = false;
    ++sceneBuilds_;
}

void BoardWindow::PaintChart(QPainter& p, const QRect& box, const QString& title, const BoardChart& chart) const {
    p.drawPixmap(box.topLeft() + QPoint(3, ChartTitleHeight()), chart.Picture());
    // The title in gold, as large as fits the box.
    QFont font = program_.Look().Serif(geo_.large ? 9.4 : 10.5, true);
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(title) > box.width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(colours::GoldLight);
    p.drawText(QRect(box.left(), box.top() + 1, box.width(), ChartTitleHeight()), Qt::AlignCenter, title);
}

int BoardWindow::ChartTitleHeight() const { return geo_.Px(14); }

void BoardWindow::PaintWindowBar(QPainter& p) const {
    const Skin& skin = program_.Look();
    for (int m = 0; m < 3; ++m) {
        const QRect r = MenuTitle(m);
        const bool open = menus_->OpenMenu() == m;
        p.drawPixmap(r, skin.PictureInPixels(QString("other/menu%1_%2").arg(kMenuNames[static_cast<std::size_t>(m)], open ? "open" : "normal"), r.size()));
    }
}

void BoardWindow::PaintSites(QPainter& p) const {
    const Play& play = program_.GamePlay();
    const Skin& skin = program_.Look();
    const QFont number = skin.Sans(geo_.large ? 7.4 : 8.5, true);
    QFont upright = number;
    fonts::SetFace(upright, fonts::kSansCondensed);
    upright.setPixelSize(number.pixelSize() - 1);
    p.setFont(number);
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& company = play.Company(c);
        const Seat owner = company.Owner;
        const QRect label = SiteLabel(c);
        const QString picture = QString("lotowner/lot%1%2").arg(Number(owner)).arg(Number(GroupOf(c)));
        p.setPen(colours::Ink);
        if (label.height() > label.width()) {
            // Upright on the side rows: the picture turned, the number read level in the paper window.
            p.save();
            p.translate(label.center());
            p.rotate(90);
            p.drawPixmap(QRect(-label.height() / 2, -label.width() / 2, label.height(), label.width()),
                         skin.PictureInPixels(picture, QSize(label.height(), label.width())));
            p.restore();
            p.setFont(upright);
            p.drawText(label.adjusted(std::max(1, label.width() / 8), 0, 0, 0), Qt::AlignCenter, QString::number(Number(c)));
            p.setFont(number);
        } else {
            p.drawPixmap(label, skin.PictureInPixels(picture, label.size()));
            // The number sits in the label's paper window, above its group stripe.
            p.drawText(label.adjusted(0, 0, 0, -std::max(1, label.height() / 8)), Qt::AlignCenter, QString::number(Number(c)));
        }
        PaintSquareName(p, c);
        const QRect icons = geo_.OnBoard(SiteIconsOnBoard(c));
        // Which pictures stand is the rules' call: once any building stands in a group its infrastructure
        // icons make way for the buildings on every site of the group.
        const GroupPictures pictures = BoardPictures(play.state, GroupOf(c));
        const auto member = static_cast<std::size_t>(PlaceInGroup(c));
        infraIconsPainted_[static_cast<std::size_t>(c)] = 0;
        if (pictures.mainPicture[member] > 0) {
            const int level = std::clamp<int>(company.MainBuilding, 1, 6);
            const QString name = QString("other/main%1%2%3").arg(company.Kind == 1 ? 1 : 2).arg(Number(GroupOf(c))).arg(level);
            p.drawPixmap(icons, skin.PictureInPixels(name, icons.size()));
            continue;
        }
        static const std::array<const char*, kInfrastructure> kInfra = {"infracable", "infrapipe", "infrabolt"};
        const int size = icons.height() * 10 / 12;
        for (int i = 0; i < kInfrastructure; ++i) {
            if (!pictures.infraIcon[member][static_cast<std::size_t>(i)]) continue;
            ++infraIconsPainted_[static_cast<std::size_t>(c)];
            const QRect r(icons.left() + i * icons.width() / 3 + (icons.width() / 3 - size) / 2, icons.top() + 1, size, size);
            p.drawPixmap(r, skin.PictureInPixels(QString("other/") + kInfra[static_cast<std::size_t>(i)], r.size()));
        }
    }
}

// The company's name on its group band, as much of it as the band holds, read along the band: level on
// the top and bottom rows, upwards on the left row and downwards on the right one.
void BoardWindow::PaintSquareName(QPainter& p, CompanyId company) const {
    const int square = Number(SquareOfCompany(company));
    const QRectF band = geo_.OnBoard(BandOnBoard(square));
    const bool upright = band.height() > band.width();
    const double length = (upright ? band.height() : band.width()) - 2;
    const double thickness = upright ? band.width() : band.height();
    QFont font = fonts::Face(fonts::kSansCondensed);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(thickness * 0.72)));
    const QFontMetricsF fm(font);
    const std::string name = program_.GamePlay().Company(company).Name;
    QString shown;
    for (int n = 20; n >= 1 && (shown.isEmpty() || fm.horizontalAdvance(shown) > length); --n)
        shown = Q(ShortCompanyName(name, n));
    p.save();
    p.translate(band.center());
    if (upright) p.rotate(band.center().x() < geo_.board.center().x() ? -90 : 90);
    const QRectF box(-length / 2, -thickness / 2, length, thickness);
    p.setFont(font);
    // Cream with a dark shadow on the deep bands; ink with a light one on the amber band of the last group,
    // as on the group plates.
    const bool lightBand = GroupOf(company) == kLastGroup;
    p.setPen(lightBand ? QColor(0xFF, 0xF8, 0xDD, 160) : QColor(0x12, 0x0A, 0x04, 200));
    p.drawText(box.translated(0.7, 0.7), Qt::AlignCenter, shown);
    p.setPen(lightBand ? colours::Ink : colours::Paper);
    p.drawText(box, Qt::AlignCenter, shown);
    p.restore();
}

void BoardWindow::PaintPlates(QPainter& p) const {
    const Play& play = program_.GamePlay();
    const Skin& skin = program_.Look();
    for (GroupId g : AllGroups()) {
        const GroupRecord& group = play.state.Group(g);
        const QPoint at = kPlates[static_cast<std::size_t>(Number(g))];
        for (int s = 0; s < kSlots; ++s) {
            const int built = group.Built[static_cast<std::size_t>(s)];
            if (built <= 0) continue;
            const int x = at.x() + 4 + (s % 2) * 34, y = at.y() + 17 + (s / 2) * 17;
            const QRect icon = geo_.OnBoard(x, y, 16, 16);
            const QRect badge = geo_.OnBoard(x + 18, y + 3, 10, 10);
            p.drawPixmap(icon, skin.PictureInPixels(QString("other/building%1").arg(group.SlotType[static_cast<std::size_t>(s)]), icon.size()));
            p.drawPixmap(badge, skin.PictureInPixels(QString("other/count%1").arg(std::min(built, 9)), badge.size()));
        }
    }
    // The prison over square 10 while somebody sits in it.
    if (PrisonShown()) {
        const QRect cell = geo_.OnBoard(kPrisonCell.x(), kPrisonCell.y(), kPrisonCell.width(), kPrisonCell.height());
        p.drawPixmap(cell, skin.PictureInPixels("other/prison", cell.size()));
    }
}

void BoardWindow::PaintPanel(QPainter& p, const PanelBox& box) const {
    const Play& play = program_.GamePlay();
    const Skin& skin = program_.Look();
    const PlayerRecord& player = play.Player(box.seat);
    const bool current = play.Game().CurrentPlayer == box.seat;
    const QRect r = box.rect;
    p.fillRect(r.translated(2, 3), QColor(0, 0, 0, 70));
    QLinearGradient paper(r.topLeft(), r.bottomLeft());
    paper.setColorAt(0, QColor(0xFF, 0xFB, 0xEA));
    paper.setColorAt(1, colours::PaperDark);
    p.fillRect(r, paper);
    // The player whose turn it is has a gilt frame.
    p.setPen(QPen(current ? colours::Gold : colours::Brass, current ? 2.5 : 1));
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -1, -1));
    if (current) {
        p.setPen(QPen(colours::GoldLight, 1));
        p.drawRect(QRectF(r).adjusted(3, 3, -3.5, -3.5));
    }
    // Name plate with the seat colour, the name in ink.
    const QRect plate(r.left() + geo_.Px(5), r.top() + geo_.Px(4), geo_.Px(140), geo_.Px(16));
    p.drawPixmap(plate, skin.PictureInPixels(QString("other/nameplate%1").arg(Number(box.seat)), plate.size()));
    p.setFont(skin.Serif(10.5, true));
    p.setPen(colours::Ink);
    p.drawText(plate.adjusted(geo_.Px(17), 0, -geo_.Px(3), 0), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(Q(player.Name), Qt::ElideRight, plate.width() - geo_.Px(20)));
    // Token and icons after the plate: the token, human or computer, dice, prison, mayor.
    const int icon = geo_.Px(16);
    int x = plate.right() + geo_.Px(6);
    auto drawIcon = [&](const QString& name, int size) {
        const QRect at(x, plate.center().y() - size / 2, size, size);
        p.drawPixmap(at, skin.PictureInPixels(name, at.size()));
        x += size + geo_.Px(3);
    };
    drawIcon(QString("other/token%1light").arg(std::clamp<int>(player.Token, 1, 5)), geo_.Px(20));
    drawIcon(player.Status == PlayerStatus::Computer ? "other/iconcomputer" : "other/iconhuman", icon);
    if (current) drawIcon("other/icondice", icon);
    if (player.PrisonTurns > 0) drawIcon("other/iconprison", icon);
    if (play.Game().Mayor == box.seat) drawIcon("other/iconmayor", icon);
    if (box.compactByLayout) {
        const QRect info = InfoButton(box);
        p.drawPixmap(info, skin.PictureInPixels(box.unfolded ? "other/infofold" : "other/infounfold", info.size()));
    }
    // Figures in two columns: caption at the left, amount at the right.
    PlayerRecord shown = player;
    shown.PanelCompact = box.rows < 4 ? 1 : 0;
    std::vector<PanelFigure> figures = PanelFigures(shown);
    // Pressed to one row by an unfolded neighbour, the panel keeps the cash and the total.
    if (box.rows == 1)
        std::erase_if(figures, [](const PanelFigure& f) { return f.caption != "Cash" && f.caption != "Total"; });
    const int rows = static_cast<int>(figures.size() + 1) / 2;
    const int top = plate.bottom() + geo_.Px(4);
    const int rowH = (r.bottom() - geo_.Px(4) - top) / rows;
    const int colW = (r.width() - geo_.Px(14)) / 2;
    QFont caption = skin.Sans(geo_.large ? 8.6 : 10);
    QFont amount = skin.Serif(geo_.large ? 9 : 10.5, true);
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        const int col = i / rows, row = i % rows;
        const QRect cell(r.left() + geo_.Px(6) + col * (colW + geo_.Px(4)), top + row * rowH, colW, rowH);
        const PanelFigure& f = figures[static_cast<std::size_t>(i)];
        const bool total = f.caption == "Total";
        p.setFont(caption);
        p.setPen(colours::Wood);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, Q(f.caption));
        p.setFont(amount);
        p.setPen(total ? QColor(0x1F, 0x4D, 0x36) : f.caption == "Loans" && f.amount != "0" ? kFall : colours::Ink);
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, Q(f.amount));
        if (row + 1 < rows) {
            p.setPen(QPen(QColor(0xB8, 0x86, 0x2B, 60), 1));
            p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        }
    }
}

std::array<BoardWindow::MarketRow, 6> BoardWindow::MarketRows() const {
    const auto figures = MarketFigures(program_.GamePlay().state.economy, geo_.large, showMarketChanges_);
    std::array<MarketRow, 6> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MarketFigureRow& f = figures[i];
        const QColor colour = ChangeColour(f.change);
        // A rise gets its sign; an unchanged figure none.
        const QString sign = f.change[0] != '-' && colour != colours::Ink ? "+" : "";
        rows[i] = {Q(f.caption), sign + Q(f.change), Q(f.value) + (i < 3 ? "%" : ""), colour};
    }
    return rows;
}

void BoardWindow::PaintMarket(QPainter& p) const {
    const Skin& skin = program_.Look();
    const auto rows = MarketRows();
    const QRect area = geo_.market.adjusted(geo_.Px(6), geo_.Px(3), -geo_.Px(6), -geo_.Px(3));
    const int rowH = area.height() / 6;
    const int valueW = geo_.Px(62), changeW = geo_.Px(50);
    for (int i = 0; i < 6; ++i) {
        const MarketRow& row = rows[static_cast<std::size_t>(i)];
        const QRect cell(area.left(), area.top() + i * rowH, area.width(), rowH);
        p.setFont(skin.Sans(geo_.large ? 8.6 : 10));
        p.setPen(colours::Wood);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, row.caption);
        p.setFont(skin.Sans(geo_.large ? 8.6 : 10));
        p.setPen(row.changeColour);
        p.drawText(QRect(cell.right() - valueW - changeW, cell.top(), changeW, rowH), Qt::AlignRight | Qt::AlignVCenter, row.change);
        p.setFont(skin.Serif(geo_.large ? 9 : 10.5, true));
        p.setPen(colours::Ink);
        p.drawText(QRect(cell.right() - valueW, cell.top(), valueW, rowH), Qt::AlignRight | Qt::AlignVCenter, row.value);
        if (i < 5) {
            p.setPen(QPen(QColor(0xB8, 0x86, 0x2B, 60), 1));
            p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        }
    }
}

QFont BoardWindow::MoverNameFont() const {
    QFont font = program_.Look().Sans(geo_.large ? 7.8 : 9);
    // Side by side the lists are narrow: the condensed face keeps the longest names whole.
    if (geo_.moversTitleAbove) fonts::SetFace(font, fonts::kSansCondensed);
    return font;
}

QRect BoardWindow::MoverRows(bool gain) const {
    const QRect box = gain ? geo_.gainers : geo_.losers;
    const QRect area = box.adjusted(geo_.Px(5), geo_.Px(2), -geo_.Px(5), -geo_.Px(2));
    if (geo_.moversTitleAbove) return area.adjusted(0, area.height() / 4, 0, 0);
    return area.adjusted(geo_.Px(54), 0, 0, 0);
}

QRect BoardWindow::MoverNameBox(bool gain, int row) const {
    const QRect rows = MoverRows(gain);
    const int rowH = rows.height() / 3;
    return QRect(rows.left(), rows.top() + row * rowH, rows.width() - 2 * geo_.Px(28) - geo_.Px(4), rowH);
}

void BoardWindow::PaintMovers(QPainter& p, const QRect& box, const QString& title,
                              const std::array<std::optional<MoverRow>, 3>& rows, bool gain) const {
    const Skin& skin = program_.Look();
    const QRect area = box.adjusted(geo_.Px(5), geo_.Px(2), -geo_.Px(5), -geo_.Px(2));
    p.setFont(skin.SmallCaps(geo_.large ? 8.6 : 10));
    p.setPen(colours::Wood);
    if (geo_.moversTitleAbove)
        p.drawText(QRect(area.left(), area.top(), area.width(), area.height() / 4), Qt::AlignLeft | Qt::AlignVCenter, title);
    else
        p.drawText(QRect(area.left(), area.top(), MoverRows(gain).left() - area.left(), area.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    const QFont name = MoverNameFont();
    const QFont figure = skin.Sans(geo_.large ? 7.8 : 9, true);
    const int priceW = geo_.Px(28), changeW = geo_.Px(28);
    for (int i = 0; i < 3; ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        if (!row) continue;
        const QRect nameBox = MoverNameBox(gain, i);
        const QRect cell(nameBox.left(), nameBox.top(), MoverRows(gain).width(), nameBox.height());
        // A name wider than its box is set smaller; a renamed company's long name is cut in the middle,
        // keeping its number.
        const fonts::FittedText shown = fonts::FitText(name, Q(row->name), nameBox.width(), Qt::ElideMiddle);
        p.setFont(shown.font);
        p.setPen(colours::Ink);
        p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, shown.text);
        p.setFont(figure);
        p.setPen(gain ? kRise : kFall);
        p.drawText(QRect(cell.right() - priceW - changeW, cell.top(), changeW, cell.height()), Qt::AlignRight | Qt::AlignVCenter, Q(row->change));
        p.setPen(colours::Ink);
        p.drawText(QRect(cell.right() - priceW, cell.top(), priceW, cell.height()), Qt::AlignRight | Qt::AlignVCenter, Q(row->price));
    }
}

void BoardWindow::PaintTokens(QPainter& p) const {
    const Play& play = program_.GamePlay();
    const Skin& skin = program_.Look();
    const Seat current = play.Game().CurrentPlayer;
    // The current player's token is brought to the front.
    for (int pass = 0; pass < 2; ++pass)
        for (Seat seat : AllSeats()) {
            if ((seat == current) != (pass == 1) || !TokenShown(seat)) continue;
            const PlayerRecord& player = play.Player(seat);
            const QRect r = TokenRect(seat);
            const QString name = QString("other/token%1%2").arg(std::clamp<int>(player.Token, 1, 5)).arg(LightTokenSquare(Number(player.Position)) ? "light" : "dark");
            p.drawPixmap(r, skin.PictureInPixels(name, r.size()));
        }
}

void BoardWindow::PaintCup(QPainter& p) const {
    const Skin& skin = program_.Look();
    const QRect cup = geo_.OnBoard(kCupAt.x(), kCupAt.y(), kCupSize, kCupSize);
    p.drawPixmap(cup, skin.PictureInPixels(QString("other/cup%1").arg(cupPicture_), cup.size()));
    if (bigDice_)
        for (std::size_t d = 0; d < 2; ++d) {
            const QPoint rest = kDiceRest[d] + dieJitter_[d];
            const QRect die = geo_.OnBoard(kCupAt.x() + rest.x(), kCupAt.y() + rest.y(), kBigDie, kBigDie);
            p.drawPixmap(die, skin.PictureInPixels(QString("other/die%1").arg(std::clamp(dieFace_[d], 1, 6)), die.size()));
        }
    if (smallDice_)
        for (std::size_t d = 0; d < 2; ++d) {
            const QRect die = geo_.OnBoard(kCupAt.x() + kCupSize + 4 + static_cast<int>(d) * (kSmallDie + 3),
                                           kCupAt.y() + kCupSize - kSmallDie - 10, kSmallDie, kSmallDie);
            p.drawPixmap(die, skin.PictureInPixels(QString("other/diesmall%1").arg(std::clamp(dieFace_[d], 1, 6)), die.size()));
        }
}

void BoardWindow::PaintTicker(QPainter& p) const {
    const Skin& skin = program_.Look();
    const QRect area = geo_.ticker.adjusted(2, 1, -2, -1);
    p.save();
    p.setClipRect(area);
    p.setFont(skin.Sans(10));
    const QFontMetrics fm(p.font());
    int x = area.left() - tickerShift_;
    for (const TickerItem& item : tickerItems_) {
        if (x > area.right()) break;
        if (x + item.width + tickerGap_ >= area.left()) {
            p.setPen(colours::Ink);
            p.drawText(QPoint(x, area.top() + (area.height() + fm.ascent() - fm.descent()) / 2), item.name);
            const int nx = x + fm.horizontalAdvance(item.name);
            p.setPen(item.trend > 0 ? kRise : item.trend < 0 ? kFall : colours::Wood);
            p.drawText(QPoint(nx, area.top() + (area.height() + fm.ascent() - fm.descent()) / 2), item.change);
            p.setPen(colours::Brass);
            p.drawText(QPoint(x + item.width, area.top() + (area.height() + fm.ascent() - fm.descent()) / 2), kTickerSeparator);
        }
        x += item.width + tickerGap_;
    }
    p.restore();
}

void BoardWindow::PaintClock(QPainter& p) const {
    const GameRecord& g = program_.GamePlay().Game();
    if (g.GameType != GameType::RichestAfterTime) return;
    const Skin& skin = program_.Look();
    p.setFont(skin.Serif(geo_.large ? 13 : 12, true));
    p.setPen(g.TimeUp ? colours::GoldLight : colours::Gold);
    p.drawText(geo_.clock.adjusted(0, 0, -geo_.Px(6), 0), Qt::AlignRight | Qt::AlignVCenter, Q(ClockText(g)));
}

QString BoardWindow::GameNameLabel() const { return gameNameLabel_; }

QString BoardWindow::ClockLabel() const {
    const GameRecord& g = program_.GamePlay().Game();
    return g.GameType == GameType::RichestAfterTime ? Q(ClockText(g)) : QString();
}

void BoardWindow::paintEvent(QPaintEvent* event) {
    if (sceneDirty_) BuildScene();
    QPainter p(this);
    const QRect dirty = event->rect();
    const qreal ratio = scene_.devicePixelRatio();
    p.drawPixmap(dirty, scene_, QRectF(dirty.topLeft() * ratio, dirty.size() * ratio));
    if (dirty.intersects(geo_.menuBar)) PaintWindowBar(p);
    if (program_.GamePlay().Game().GameType == GameType::None) return;
    if (dirty.intersects(geo_.board)) {
        PaintCup(p);
        PaintTokens(p);
        PaintMarker(p);
    }
    if (dirty.intersects(geo_.ticker)) PaintTicker(p);
    if (dirty.intersects(geo_.clock)) PaintClock(p);
}

// --- Keys and mouse ----------------------------------------------------------------------------

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    Play& play = program_.GamePlay();
    BoardKeyAction action = BoardKeyAction::None;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: action = keys_.Enter(play); break;
        case Qt::Key_Escape: action = keys_.Escape(play); break;
        case Qt::Key_F4:
            if (event->modifiers() & Qt::AltModifier) action = BoardKeyAction::ExitRequest;
            break;
        default: {
            const QString text = event->text();
            if (text.size() == 1 && text[0].unicode() < 128 && (text[0].isLetter() || text[0] == ' '))
                action = keys_.Typed(play, static_cast<char>(text[0].unicode()));
        }
    }
    switch (action) {
        case BoardKeyAction::Throw:
            if (ThrowKeyAllowed(play)) Guarded(PressThrow);
            break;
        case BoardKeyAction::Pause: Pause(); break;
        case BoardKeyAction::ExitRequest: RequestExit(); break;
        case BoardKeyAction::HiddenCarRace: CarRaceSquare(play); break;
        case BoardKeyAction::HiddenCash:
        case BoardKeyAction::HiddenLessTime:
        case BoardKeyAction::HiddenMoreTime: ApplyHiddenSequence(play, action); break;
        case BoardKeyAction::None: QWidget::keyPressEvent(event); break;
    }
}

void BoardWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Play& play = program_.GamePlay();
    if (event->button() != Qt::LeftButton) return;
    if (MinimiseBox().contains(at)) {
        if (!Busy(play.Game())) showMinimized();
        return;
    }
    if (CloseBox().contains(at)) {
        RequestExit();
        return;
    }
    for (int m = 0; m < 3; ++m)
        if (MenuTitle(m).contains(at)) {
            OpenMenu(m);
            return;
        }
    if (play.Game().GameType == GameType::None) return;
    for (const PanelBox& box : PanelBoxes())
        if (box.compactByLayout && InfoButton(box).contains(at)) {
            program_.Sound(Sound::Click);
            // One panel unfolds at a time, so that the others keep room enough to be read.
            unfolded_ = {};
            unfolded_[static_cast<std::size_t>(box.seat)] = !box.unfolded;
            Invalidate();
            return;
        }
    if (geo_.fortuneChart.contains(at)) {
        if (!Busy(play.Game())) program_.ShowFortuneReport();
        return;
    }
    if (geo_.indexChart.contains(at)) {
        // The share analysis takes the chosen company, a number 1..28.
        if (!IsCompany(play.ui.ChosenCompany)) play.ui.ChosenCompany = kFirstCompany;
        OpenAnalysis(play.ui.ChosenCompany);
        return;
    }
    if (CompanyId company = SiteAt(at); company != kNoCompany) {
        ChooseSite(company);
        return;
    }
    for (int g = 1; g <= kGroups; ++g)
        if (GroupPlate(g).contains(at)) {
            ChooseGroup(g);
            return;
        }
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const int icon = geo_.Px(16);
    const QRect windowIcon(geo_.Px(6), (geo_.windowBar.height() - icon) / 2, icon, icon);
    if (windowIcon.contains(event->position().toPoint())) RequestExit();
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event) {
    // The current player's token is the pointer over the board when the option is on.
    const bool overBoard = geo_.board.contains(event->position().toPoint());
    if (overBoard != (cursor().shape() == Qt::BitmapCursor)) UpdateCursor();
}

void BoardWindow::UpdateCursor() {
    const Play& play = program_.GamePlay();
    const Seat seat = play.Game().CurrentPlayer;
    const bool overBoard = geo_.board.contains(mapFromGlobal(QCursor::pos()));
    if (!play.options.TokenCursor || !IsSeat(seat) || !overBoard) {
        unsetCursor();
        return;
    }
    const int size = static_cast<int>(std::lround(kTokenSize * geo_.b));
    const QPixmap token = program_.Look().PictureInPixels(QString("other/token%1light").arg(std::clamp<int>(play.Player(seat).Token, 1, 5)), QSize(size, size));
    // The pointer's point is the token's top-left corner, so the token hangs beside what it points at and
    // leaves the tokens and owner labels under it in sight.
    setCursor(QCursor(token, 1, 1));
}

// A site goes to the open screen: the buildings screen takes only the player's own, the companies screen only
// one that fits its mode, and any other site is ignored there without a sound. With neither open the
// company information takes it, opening when it is not open yet.
void BoardWindow::ChooseSite(CompanyId company) {
    Play& play = program_.GamePlay();
    const Seat seat = play.Game().CurrentPlayer;
    const bool buildings = buildings_ && buildings_->isVisible();
    const bool companies = companies_ && companies_->isVisible();
    if (buildings && play.Company(company).Owner != seat) return;
    if (!buildings && companies && !FitsCompaniesMode(play.state, seat, company, companies_->TakeOverMode())) return;
    program_.Sound(Sound::Click);
    play.ui.ChosenCompany = company;
    if (buildings)
        buildings_->SelectCompany(company);
    else if (companies)
        companies_->ChooseFromBoard(company);
    else
        OpenInformation(company);
    MarkSite(company);
}

// A whole group is chosen only for the buildings screen, and only when the player owns all of it.
void BoardWindow::ChooseGroup(int number) {
    const GroupId group = ToGroup(number);
    Play& play = program_.GamePlay();
    if (!buildings_ || !buildings_->isVisible() || !OwnsWholeGroup(play.state, group, play.Game().CurrentPlayer)) return;
    program_.Sound(Sound::Click);
    const CompanyId last = LastCompanyOf(group);
    play.ui.ChosenCompany = last;
    buildings_->SelectCompany(last);
    MarkSite(last);
}

void BoardWindow::ButtonReleased(int button, bool armed) {
    Play& play = program_.GamePlay();
    play.armed[static_cast<std::size_t>(button)] = armed;
    if (!armed) return;
    if (button == 0) {
        if (ThrowKeyAllowed(play)) Guarded(ThrowAction);
        play.armed[0] = false;
        return;
    }
    program_.Sound(Sound::Click);
    if (auto refusal = BusinessRefusal(play, button)) {
        ShowMessage(play, *refusal);
        return;
    }
    if (button == kStockExchangeButton) {
        const bool opening = !stockExchange_;
        ShowBeside(stockExchange_);
        if (opening) connect(stockExchange_, &StockExchangeScreen::AnalysisAsked, this, &BoardWindow::OpenAnalysis);
    }
    if (button == kBuildingsButton) {
        // Building takes the board's site clicks for itself: the company screens make way.
        if (companies_) companies_->close();
        if (information_) information_->close();
        ShowBeside(buildings_);
        MarkSite(buildings_->Company());
    }
    if (button == kBondsButton) ShowBeside(bonds_);
    if (button == kBankButton) ShowBeside(bank_);
    if (button == kCompaniesButton) OpenCompanies();
}

void BoardWindow::OpenCompanies() {
    const bool opening = !companies_;
    ShowBeside(companies_);
    if (!opening) return;
    connect(companies_, &CompaniesScreen::MarkSite, this, &BoardWindow::MarkSite);
    connect(companies_, &CompaniesScreen::InformationAsked, this, &BoardWindow::OpenInformation);
    MarkSite(companies_->Company());
}

void BoardWindow::TradeOnInsiderInformation() {
    Play& play = program_.GamePlay();
    play.ui.InsiderTrading = true;
    QPointer<StockExchangeScreen> exchange = new StockExchangeScreen(program_, this);
    connect(exchange, &StockExchangeScreen::AnalysisAsked, this, &BoardWindow::OpenAnalysis);
    exchange->setModal(true);
    exchange->CentreOn(BoardArea());
    if (IsCompany(play.ui.InsiderCompany)) exchange->SelectCompany(play.ui.InsiderCompany);
    insiderExchange_ = exchange;
    exchange->exec();
    play.ui.InsiderTrading = false;
}

void BoardWindow::OpenAnalysis(CompanyId company) {
    const bool insider = program_.GamePlay().ui.InsiderTrading;
    if (analysis_) analysis_->close();
    analysis_ = new ShareAnalysisScreen(program_, company, this);
    analysis_->CentreOn(BoardArea());
    if (insider) {
        analysis_->exec();
        return;
    }
    analysis_->show();
    analysis_->raise();
    analysis_->activateWindow();
}

void BoardWindow::OpenInformation(CompanyId company) {
    if (!information_) {
        information_ = new CompanyInformationScreen(program_, company, this);
        information_->CentreOn(BoardArea());
    } else {
        information_->Show(company);
    }
    information_->show();
    information_->raise();
    information_->activateWindow();
    MarkSite(company);
}

void BoardWindow::MarkSite(CompanyId company) {
    Play& play = program_.GamePlay();
    if (company != kNoCompany) play.ui.ShownCompany = company;
    if (!marker_.isActive()) marker_.start();
    TickMarker();
}

QString BoardWindow::SiteTip(CompanyId company) const {
    const State& state = program_.GamePlay().state;
    return QString("%1 (%2)\n%3").arg(QString::fromStdString(state.Company(company).Name)).arg(Number(company))
        .arg(QString::fromStdString(OwnerText(state, company)));
}

bool BoardWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && program_.GamePlay().Game().GameType != GameType::None) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (CompanyId company = SiteAt(help->pos()); company != kNoCompany)
            QToolTip::showText(help->globalPos(), SiteTip(company), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

std::vector<CompanyId> BoardWindow::MarkedSites() const {
    const Play& play = program_.GamePlay();
    const auto open = [](const auto& screen) { return screen && screen->isVisible(); };
    CompanyId shown = kNoCompany;
    if (open(buildings_)) {
        shown = buildings_->Company();
        // The group-buildings page marks every site of the player in the group.
        if (buildings_->TabShown() == BuildingsScreen::kApartmentsTab) {
            std::vector<CompanyId> sites;
            for (CompanyId c = FirstCompanyOf(GroupOf(shown)); c <= LastCompanyOf(GroupOf(shown)); ++c)
                if (play.Company(c).Owner == play.Game().CurrentPlayer) sites.push_back(c);
            return sites;
        }
    } else if (open(companies_)) {
        shown = companies_->Company();
    } else if (open(information_)) {
        shown = information_->Company();
    }
    if (!IsCompany(shown)) return {};
    return {shown};
}

// The marker blinks while a screen shows a site, and stops, unlit, once none does.
void BoardWindow::TickMarker() {
    const bool any = !MarkedSites().empty();
    markerLit_ = any && !markerLit_;
    if (!any) marker_.stop();
    update(geo_.board);
}

void BoardWindow::PaintMarker(QPainter& p) const {
    if (!markerLit_) return;
    p.setRenderHint(QPainter::Antialiasing);
    for (CompanyId c : MarkedSites()) {
        const QRect label = SiteLabel(c).adjusted(-2, -2, 2, 2);
        p.setPen(QPen(colours::GoldLight, 2));
        p.setBrush(QColor(0xF6, 0xDC, 0x8C, 90));
        p.drawRoundedRect(label, 3, 3);
    }
}

// Opens a business screen over the board, or brings it forward when it is open already.
template <class Screen>
void BoardWindow::ShowBeside(QPointer<Screen>& screen) {
    if (!screen) {
        screen = new Screen(program_, this);
        screen->CentreOn(frameGeometry());
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void BoardWindow::CloseBusinessScreens() {
    if (stockExchange_) stockExchange_->close();
    if (buildings_) buildings_->close();
    if (bonds_) bonds_->close();
    if (bank_) bank_->close();
    if (companies_) companies_->close();
    if (information_) information_->close();
    if (analysis_) analysis_->close();
}

// --- Menus -------------------------------------------------------------------------------------

void BoardWindow::OpenMenu(int menu) {
    const Play& play = program_.GamePlay();
    if (Busy(play.Game())) return;
    MenuContext context;
    context.soundDevice = program_.SoundDevice();
    context.gameHasFile = play.Game().FilePath != kUntitled && !play.Game().FilePath.empty();
    context.gameRunning = play.Game().GameType != GameType::None;
    context.fullscreenOffered = FullscreenOffered(play.ui, play.options);
    menus_->Open(menu, BoardMenus(play.options, context));
    update(geo_.menuBar);
}

void BoardWindow::MenuAction(const QString& action) {
    Play& play = program_.GamePlay();
    const std::string name = action.toStdString();
    if (ToggleMenuOption(play.options, name)) {
        program_.Sound(Sound::Click);
        if (name == "prefs.tokencursor") UpdateCursor();
        if (name == "prefs.fullscreen")
            program_.ShowMessage("Please restart Tycorra II now to\nswitch the screen mode.", "...::: Restart the Game :::...");
        return;
    }
    if (action == "file.new") {
        if (MayReplaceGame()) program_.NewGameFromBoard();
    } else if (action == "file.open") {
        if (MayReplaceGame()) program_.OpenGameFromBoard();
    } else if (action == "file.save" || action == "file.saveas") {
        Save(action == "file.saveas");
    } else if (action == "file.halloffame") {
        if (!Busy(play.Game())) program_.ShowHallOfFame();
    } else if (action == "file.exit") {
        RequestExit();
    } else if (action == "help.help") {
        program_.ShowHelp();
    } else if (action == "help.credits") {
        program_.ShowCredits();
    } else if (action == "help.about") {
        if (!Busy(play.Game())) program_.ShowAbout();
    }
}

// --- Window ------------------------------------------------------------------------------------

void BoardWindow::closeEvent(QCloseEvent* event) {
    if (program_.Closing()) {
        StopTimers();
        menus_->CloseMenus();
        event->accept();
        return;
    }
    event->ignore();
    RequestExit();
}

void BoardWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            if (Busy(program_.GamePlay().Game())) {
                showNormal();  // not while a throw runs
            } else if (!minimisedHold_) {
                minimisedHold_ = true;
                HoldTimers();
            }
        } else if (minimisedHold_) {
            minimisedHold_ = false;
            ResumeTimers();
        }
    }
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && QApplication::activeWindow())
        menus_->CloseMenus();
    QWidget::changeEvent(event);
}

}  // namespace tycorra::app

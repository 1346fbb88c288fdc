#pragma once
// The board window: the board with its sites, tokens and dice cup, the player panels, the
// six action buttons, the market figures, the movers lists, the two charts, the stock ticker, the game
// log, and a window bar of the game's own with three picture menus. It draws the state and forwards
// clicks and keys to the rules; the desktop Table drives its animations and timers through it.
//
// Repainting is cheap: the board picture and everything that only changes with the state are drawn into
// a picture once per change, and a repaint lays the moving parts (tokens, dice cup, ticker) over it.

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "app/board/bank_screen.h"
#include "app/board/board_charts.h"
#include "app/board/board_geometry.h"
#include "app/board/bonds_screen.h"
#include "app/board/buildings_screen.h"
#include "app/board/companies_screen.h"
#include "app/board/share_analysis_screen.h"
#include "app/board/company_information_screen.h"
#include "game/board/board_view.h"
#include "app/board/stock_exchange_screen.h"
#include "game/core/table.h"

class QEventLoop;

namespace tycorra::app {

class Program;
class ActionButton;
class LogPane;
class MenuOverlay;

class BoardWindow : public QWidget {
    Q_OBJECT
public:
    explicit BoardWindow(Program& program);
    ~BoardWindow() override;

    // Start of play: draws the whole board from the state and starts the turn.
    void StartGame();
    // Everything drawn again from the state.
    void Refresh();
    void Redraw(tycorra::Redraw what);
    void AppendLog(const tycorra::LogLine& line);
    void SetBoardEnabled(bool enabled);
    // The turn went to a computer player: its driver acts after 1.2 seconds.
    void ArmComputer();
    void StopTimers();
    // The dice cup animation of the throw; returns when the dice lie still.
    void AnimateDice(Play& play);
    // The token walk on the step timer; returns when the token has arrived.
    void WalkToken(Play& play, int intervalMs);
    // Closing the board: the exit is asked at the next settled turn.
    void RequestExit();
    void Pause();
    // The save dialog ("Save as..."); true when the game was written.
    bool SaveAs();
    // The timers held for a question or a replacement that did not happen start again.
    void ResumeTimers();
    // The window's caption and the game name label (a new game by its type, an opened one by its file).
    void SetTitles(const std::string& caption, const std::string& label);
    // The business screens open beside the board; they close when the dice are thrown.
    void CloseBusinessScreens();
    StockExchangeScreen* StockExchange() const { return stockExchange_; }
    BankScreen* Bank() const { return bank_; }
    BondsScreen* Bonds() const { return bonds_; }
    BuildingsScreen* Buildings() const { return buildings_; }
    CompaniesScreen* Companies() const { return companies_; }
    CompanyInformationScreen* CompanyInformation() const { return information_; }
    ShareAnalysisScreen* ShareAnalysis() const { return analysis_; }
    StockExchangeScreen* InsiderExchange() const { return insiderExchange_; }
    // The insider's stock exchange: modal on the insider company, with Ui.InsiderTrading set while it is open.
    void TradeOnInsiderInformation();
    // The share analysis of a company: modal while trading on insider information, beside the board otherwise.
    void OpenAnalysis(CompanyId company);
    // The sites that blink while the buildings, companies or company information screen shows them.
    std::vector<CompanyId> MarkedSites() const;
    bool MarkerLit() const { return markerLit_; }
    QString SiteTip(CompanyId company) const;
    // How many infrastructure icons the last picture of the board showed on a site.
    int InfraIconsPainted(CompanyId company) const { return infraIconsPainted_[static_cast<std::size_t>(company)]; }

    // The board picture on the screen; message boxes are centred over it.
    QRect BoardArea() const;
    const BoardGeometry& Geometry() const { return geo_; }
    QString GameNameLabel() const;
    QString ClockLabel() const;
    LogPane* Log() const { return log_; }
    MenuOverlay* Menus() const { return menus_; }
    ActionButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    ActionButton* ThrowButton() const { return buttons_[0]; }
    // What the board shows now, for tests and the benchmark.
    const Movers& ShownMovers() const { return movers_; }
    QString IndexLabel() const { return indexLabel_; }
    // Where a movers row's company name is written, and in which font.
    QRect MoverNameBox(bool gain, int row) const;
    QFont MoverNameFont() const;
    const BoardChart& IndexChart() const { return *indexChart_; }
    const BoardChart& FortuneChart() const { return *fortuneChart_; }
    QString TickerText() const;
    // The six rate and index rows as drawn: caption, change with its sign and colour, value.
    struct MarketRow {
        QString caption, change, value;
        QColor changeColour;
    };
    std::array<MarketRow, 6> MarketRows() const;
    int TickerShift() const { return tickerShift_; }
    // Where a seat's token is drawn, in window pixels.
    QRect TokenRect(Seat seat) const;
    bool TokenShown(Seat seat) const;
    bool PrisonShown() const;
    int StepsOfLastWalk() const { return walkSteps_; }
    bool ComputerDriverArmed() const { return computerDriver_.isActive(); }
    bool TickerRunning() const { return ticker_.isActive(); }
    bool ClockRunning() const { return clock_.isActive(); }
    int RepaintsOfScene() const { return sceneBuilds_; }
    QRect MenuTitle(int menu) const;
    QRect MinimiseBox() const;
    QRect CloseBox() const;
    // The player panels as laid out now, in seat order, with the info button that unfolds a compact one.
    struct PanelBox {
        Seat seat;
        QRect rect;
        bool compactByLayout;
        bool unfolded;
        int rows;  // rows of figures: 4 full, 2 compact, 1 pressed by an unfolded neighbour
    };
    std::vector<PanelBox> PanelBoxes() const;
    QRect InfoButton(const PanelBox& box) const;
    // The rectangle of a site's owner label in window pixels.
    QRect SiteLabel(CompanyId company) const;
    QRect GroupPlate(int group) const;
    // Marks everything for redrawing, as after a change of the state (the benchmark uses it).
    void Invalidate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A company square's tooltip: its full name and its owner.
    bool event(QEvent* event) override;

private:

    void BuildBackdrop();
    void BuildScene();
    void PaintWindowBar(QPainter& p) const;
    void PaintChart(QPainter& p, const QRect& box, const QString& title, const BoardChart& chart) const;
    int ChartTitleHeight() const;
    void PaintSites(QPainter& p) const;
    void PaintSquareName(QPainter& p, CompanyId company) const;
    void PaintPlates(QPainter& p) const;
    void PaintPanel(QPainter& p, const PanelBox& box) const;
    void PaintMarket(QPainter& p) const;
    void PaintMovers(QPainter& p, const QRect& area, const QString& title,
                     const std::array<std::optional<MoverRow>, 3>& rows, bool gain) const;
    QRect MoverRows(bool gain) const;
    void PaintTokens(QPainter& p) const;
    void PaintCup(QPainter& p) const;
    void PaintTicker(QPainter& p) const;
    void PaintClock(QPainter& p) const;

    void RefreshMovers();
    void RefreshCharts();
    void ResetTicker();
    void TickTicker();
    void TickClock();
    void WatchExit();
    void DriveComputer();
    // Runs a throw so that an error inside it undoes it and is told, instead of ending the program.
    void Guarded(void (*action)(Play&));
    void UpdateCursor();
    void OpenMenu(int menu);
    void MenuAction(const QString& action);
    void ButtonReleased(int button, bool armed);
    template <class Screen>
    void ShowBeside(QPointer<Screen>& screen);
    void ChooseSite(CompanyId company);
    void ChooseGroup(int group);
    void OpenCompanies();
    void OpenInformation(CompanyId company);
    void MarkSite(CompanyId company);
    void TickMarker();
    void PaintMarker(QPainter& p) const;
    // The save question before a new or opened game replaces this one; true to go on, with the board's
    // timers held until the new game starts or the game in progress comes back.
    bool MayReplaceGame();
    // "Save" and "Save as..." of the File menu.
    void Save(bool saveAs);
    void ShowSavedTitles();
    // The running timers of the board stop (pause, minimising, the exit question) and start again.
    void HoldTimers();
    QRect CupArea() const;
    CompanyId SiteAt(QPoint at) const;

    Program& program_;
    BoardGeometry geo_;
    BoardKeys keys_;
    QPixmap backdrop_;  // wood, window bar and the board picture: once per layout
    QPixmap scene_;     // the backdrop with everything that changes with the state
    bool sceneDirty_ = true;
    int sceneBuilds_ = 0;

    LogPane* log_;
    MenuOverlay* menus_;
    std::array<ActionButton*, 6> buttons_{};
    std::unique_ptr<BoardChart> indexChart_;
    std::unique_ptr<BoardChart> fortuneChart_;
    std::array<bool, kSeats + 1> unfolded_{};

    QString gameNameLabel_;
    Movers movers_;
    QString indexLabel_;
    QColor indexColour_ = Qt::black;
    bool showMarketChanges_ = false;

    // Dice cup: the picture shown, the dice on it and beside it.
    int cupPicture_ = 0;
    bool bigDice_ = false;
    bool smallDice_ = false;
    std::array<int, 2> dieFace_{};
    std::array<QPoint, 2> dieJitter_{};

    // Stock ticker: the entries in the order they pass, the first one shifted left by tickerShift_.
    struct TickerItem {
        CompanyId company = kNoCompany;
        QString name;
        QString change;
        int trend;  // 1 risen, -1 fallen, 0 unchanged
        int width;
    };
    TickerItem MakeTickerItem(CompanyId company) const;
    std::deque<TickerItem> tickerItems_;
    int tickerShift_ = 0;
    int tickerGap_ = 0;

    QTimer computerDriver_;
    QTimer step_;            // the token's steps
    QTimer clock_;           // the game clock
    QTimer exitWatch_;       // waits for a requested exit
    QTimer ticker_;
    QTimer cup_;             // the dice cup's frames
    std::vector<QTimer*> held_;
    bool minimisedHold_ = false;
    int walkSteps_ = 0;
    QPointer<QEventLoop> waiting_;
    QPointer<StockExchangeScreen> stockExchange_;
    QPointer<BankScreen> bank_;
    QPointer<BondsScreen> bonds_;
    QPointer<BuildingsScreen> buildings_;
    QPointer<CompaniesScreen> companies_;
    QPointer<CompanyInformationScreen> information_;
    QPointer<ShareAnalysisScreen> analysis_;
    QPointer<StockExchangeScreen> insiderExchange_;
    QTimer marker_;  // the blinking marker
    bool markerLit_ = false;
    mutable std::array<int, kCompanies + 1> infraIconsPainted_{};
};

}  // namespace tycorra::app

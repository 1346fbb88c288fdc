#pragma once
// The board window as a picture: the state of the game and the view's own state (the dice cup, the
// ticker, the blinking sites, an unfolded panel, the open menu) drawn for one layout, and what lies under
// a point. It needs no window: a test draws a board into an image and hit-tests its squares.
//
// Repainting is cheap: the board picture and everything that only changes with the state are drawn into
// a picture once per change, and a repaint lays the moving parts (tokens, dice cup, ticker) over it. The
// drawing itself is in scene_board.cpp (the board picture's squares, tokens and cup) and scene_column.cpp
// (the window bar, the panels, the figures, the charts and the ticker beside the board).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/board/board_charts.h"
#include "app/board/board_geometry.h"
#include "game/board/board_view.h"
#include "game/core/table.h"

class QPainter;

namespace tycorra::app {

class Skin;

// The dice cup as it is drawn now: the cup's picture, the two big dice on the felt, the two small ones
// beside the cup.
struct DiceCupPicture {
    int picture = 0;
    bool bigDice = false;
    bool smallDice = false;
    std::array<int, 2> faces{};          // left die, right die
    std::array<QPoint, 2> jitter{};      // each big die off its resting point, in board pixels
};

// The stock ticker as it is drawn now: the entries in the order they pass, the first one shifted left.
struct TickerItem {
    CompanyId company = kNoCompany;
    QString name;    // "name (n)  "
    QString change;  // "change%"
    int trend = 0;   // 1 risen, -1 fallen, 0 unchanged
    int width = 0;   // name and change, in pixels
};
struct TickerStrip {
    std::deque<TickerItem> items;
    int shift = 0;  // pixels the first entry has moved out on the left
    int gap = 0;    // the separator's width
};

// What the board shows beyond the game's state.
struct BoardView {
    std::array<bool, kSeats + 1> unfolded{};  // the compact panel a player unfolded
    DiceCupPicture cup;
    TickerStrip ticker;
    bool markerLit = false;     // the blinking sites are lit
    bool tokenWalking = false;  // the current player's token is on the move
    int openMenu = -1;          // 0 file, 1 preferences, 2 help
};

// What lies under a point of the window.
struct BoardSpot {
    enum Kind { None, WindowIcon, Minimise, Close, Menu, InfoButton, FortuneChart, IndexChart, Site, Group };
    Kind kind = None;
    int index = 0;  // the menu 0..2, the seat of a panel, the company of a site, the group 1..8
    bool operator==(const BoardSpot&) const = default;
};

class BoardScene {
public:
    // The picture has the device pixel ratio given, so that it is as sharp as the screen allows.
    BoardScene(const Play& play, const Skin& skin, bool largeLayout, qreal deviceRatio);
    ~BoardScene();

    const BoardGeometry& Geometry() const { return geo_; }
    BoardView& View() { return view_; }
    const BoardView& View() const { return view_; }

    // --- What the board shows of the state, refreshed when the rules say so ---------------------------
    // A new game on the board: nothing unfolded, no changes on the market figures, the cup empty.
    void Reset();
    void SetGameName(const QString& label);
    QString GameName() const { return gameName_; }
    // The player panels, the movers lists and the two charts drawn again from the state.
    void Refresh();
    // What a change of the state asks for; returns the part of the window to repaint.
    QRect Redraw(tycorra::Redraw what);
    // Marks everything for drawing again, as after a change of the state.
    void Invalidate() { pictureDirty_ = true; }
    // The sites that blink, asked of the open screens whenever the marker is drawn.
    void SetMarkedSites(std::function<std::vector<CompanyId>()> marked) { markedSites_ = std::move(marked); }
    std::vector<CompanyId> MarkedSites() const { return markedSites_ ? markedSites_() : std::vector<CompanyId>{}; }

    // --- Drawing -----------------------------------------------------------------------------------
    // The part `dirty` of the window.
    void Paint(QPainter& painter, const QRect& dirty);
    // The whole window as a picture.
    QImage Picture();
    // How often the picture of the state was drawn.
    int PictureBuilds() const { return pictureBuilds_; }

    // --- What lies where, in window pixels -------------------------------------------------------------
    BoardSpot SpotAt(QPoint at) const;
    QRect MenuTitle(int menu) const;
    QRect WindowIcon() const;
    QRect MinimiseBox() const;
    QRect CloseBox() const;
    QRect SiteLabel(CompanyId company) const;
    QRect GroupPlate(int group) const;
    QRect CupArea() const;
    // Where a seat's token is drawn.
    QRect TokenRect(Seat seat) const;
    bool TokenShown(Seat seat) const;
    bool PrisonShown() const;
    // The player panels as laid out now, in seat order, with the info button that unfolds a compact one.
    struct PanelBox {
        Seat seat;
        QRect rect;
        bool compactByLayout;
        bool unfolded;
        int rows;  // rows of figures: 4 full, 2 compact
    };
    std::vector<PanelBox> PanelBoxes() const;
    QRect InfoButton(const PanelBox& box) const;
    // Where a movers row's company name is written, and in which font.
    QRect MoverNameBox(bool gain, int row) const;
    QFont MoverNameFont() const;

    // --- What it shows, for tests and the benchmark ------------------------------------------------------
    const Movers& ShownMovers() const { return movers_; }
    QString IndexLabel() const { return indexLabel_; }
    const BoardChart& IndexChart() const { return *indexChart_; }
    const BoardChart& FortuneChart() const { return *fortuneChart_; }
    QString TickerText() const;
    QString ClockLabel() const;
    // The six rate and index rows as drawn: caption, change with its sign and colour, value.
    struct MarketRow {
        QString caption, change, value;
        QColor changeColour;
    };
    std::array<MarketRow, 6> MarketRows() const;
    // A company square's tooltip: its full name and its owner.
    QString SiteTip(CompanyId company) const;
    // How many infrastructure icons the last picture of the board showed on a site.
    int InfraIconsPainted(CompanyId company) const { return infraIconsPainted_[CompanyIndex(company)]; }

private:
    void RefreshMovers();
    void RefreshCharts();
    void BuildBackdrop();
    void BuildPicture();
    int ChartTitleHeight() const;
    QRect MoverRows(bool gain) const;

    // scene_board.cpp: on the board picture.
    void PaintSites(QPainter& p) const;
    void PaintSquareName(QPainter& p, CompanyId company) const;
    void PaintPlates(QPainter& p) const;
    void PaintTokens(QPainter& p) const;
    void PaintCup(QPainter& p) const;
    void PaintMarker(QPainter& p) const;
    // scene_column.cpp: the window bar and the column beside the board.
    void PaintBackdropColumn(QPainter& p) const;
    void PaintWindowBar(QPainter& p) const;
    void PaintChart(QPainter& p, const QRect& box, const QString& title, const BoardChart& chart) const;
    void PaintPanel(QPainter& p, const PanelBox& box) const;
    void PaintMarket(QPainter& p) const;
    void PaintMovers(QPainter& p, const QRect& area, const QString& title,
                     const std::array<std::optional<MoverRow>, 3>& rows, bool gain) const;
    void PaintTicker(QPainter& p) const;
    void PaintClock(QPainter& p) const;
    void PaintGameName(QPainter& p) const;

    const Play& play_;
    const Skin& skin_;
    BoardGeometry geo_;
    qreal ratio_;
    BoardView view_;
    QPixmap backdrop_;  // wood, window bar and the board picture: once per layout
    QPixmap picture_;   // the backdrop with everything that changes with the state
    bool pictureDirty_ = true;
    int pictureBuilds_ = 0;

    std::unique_ptr<BoardChart> indexChart_;
    std::unique_ptr<BoardChart> fortuneChart_;
    QString gameName_;
    Movers movers_;
    QString indexLabel_;
    QColor indexColour_ = Qt::black;
    bool showMarketChanges_ = false;
    std::function<std::vector<CompanyId>()> markedSites_;
    mutable std::array<int, kCompanies + 1> infraIconsPainted_{};
};

}  // namespace tycorra::app

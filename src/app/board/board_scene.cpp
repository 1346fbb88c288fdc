/*
 * Draws the board window from the game state and tells which part lies under a point. The backdrop
 * holds what never changes (wood, window bar, board picture, column frame) and is built once in
 * the constructor. The picture copies it and adds the state's sites, plates, panels, market,
 * movers, charts and game name; Paint rebuilds the picture when pictureDirty_ is set. Paint then
 * copies the dirty part and draws the window bar, the cup, the tokens, the marker, the ticker and
 * the clock live on top. Redraw turns a kind of change into updated charts or movers and the area
 * to repaint. SpotAt tests the same rectangles that painting uses.
 */
#include "app/board/board_scene.h"

#include <QPainter>
#include <cmath>

#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"
#include "game/board/game_clock.h"
#include "game/finance/companies.h"

namespace tycorra::app {

namespace {

// In column units, scaled by Px in MenuTitle with 6 units between menus.
const std::array<double, 3> kMenuWidths = {47, 102, 47};  // the menu pictures' widths

}  // namespace

BoardScene::BoardScene(const Play& play, const Skin& skin, bool largeLayout, qreal deviceRatio)
    : play_(play), skin_(skin), geo_(MakeBoardGeometry(largeLayout)), ratio_(deviceRatio) {
    // Each chart is plotted inside its box less a 3-pixel margin and the title strip at the top.
    const QMargins chartMargins(3, ChartTitleHeight(), 3, 3);
    indexChart_ = std::make_unique<BoardChart>(geo_.indexChart.size().shrunkBy(chartMargins), skin.DeviceRatio());
    fortuneChart_ = std::make_unique<BoardChart>(geo_.fortuneChart.size().shrunkBy(chartMargins), skin.DeviceRatio());
    // The ticker's gap is the separator's width in 10-point sans, the font the ticker text is
    // measured in here.
    view_.ticker.gap = QFontMetrics(skin.Sans(10)).horizontalAdvance(kTickerSeparator);
    // Built last because it needs geo_ and ratio_ set above.
    BuildBackdrop();
}

BoardScene::~BoardScene() = default;

// --- What the board shows of the state ---------------------------------------------------------------

void BoardScene::Reset() {
    // The state kept for one game is cleared: unfolded panels, the cup, the market change display,
    // and the index label with its colour back to black. Nothing here invalidates.
    view_.unfolded = {};
    view_.cup = {};
    showMarketChanges_ = false;
    indexLabel_.clear();
    indexColour_ = Qt::black;
}

void BoardScene::SetGameName(const QString& label) {
    gameName_ = label;
    Invalidate();
}

void BoardScene::Refresh() {
    RefreshMovers();
    RefreshCharts();
    Invalidate();
}

// Returns the window area to repaint. Tokens and the clock are painted live in Paint, so they
// return their own rects without invalidating the picture, and a cursor change needs no repaint at
// all. Every other kind invalidates and returns the whole window.
QRect BoardScene::Redraw(tycorra::Redraw what) {
    switch (what) {
        case tycorra::Redraw::Movers:
            RefreshMovers();
            // The movers come with a new index value, so the index chart is plotted again with
            // them.
            indexChart_->Plot(IndexSeries(play_.state.market));
            break;
        case tycorra::Redraw::FortuneChart:
            fortuneChart_->Plot(FortuneSeries(play_.state));
            break;
        case tycorra::Redraw::MarketFigures:
            showMarketChanges_ = true;
            break;
        case tycorra::Redraw::Tokens:
            return geo_.board;
        case tycorra::Redraw::Clock:
            return geo_.clock;
        case tycorra::Redraw::Cursor:
            return {};
        case tycorra::Redraw::Panels:
        case tycorra::Redraw::Sites:
        // These need only the picture rebuilt from the state, with nothing cached to update first.
        case tycorra::Redraw::Titles:
            break;
    }
    Invalidate();
    return QRect(QPoint(0, 0), geo_.window);
}

void BoardScene::RefreshMovers() {
    const State& s = play_.state;
    movers_ = ComputeMovers(s);
    // When there is no index change to show, the previous label and colour stay.
    if (auto label = ComputeIndexChange(s.market)) {
        indexLabel_ = QString::fromStdString(label->text);
        indexColour_ = QColor(label->colour.r, label->colour.g, label->colour.b);
    }
}

void BoardScene::RefreshCharts() {
    indexChart_->Plot(IndexSeries(play_.state.market));
    fortuneChart_->Plot(FortuneSeries(play_.state));
}

// --- Drawing -------------------------------------------------------------------------------------------

void BoardScene::Paint(QPainter& p, const QRect& dirty) {
    if (pictureDirty_) BuildPicture();
    // dirty is in logical pixels and the picture in device pixels, so the source is scaled. At
    // ratio 2, dirty (10, 53, 578, 578) reads (20, 106, 1156, 1156).
    p.drawPixmap(dirty, picture_, QRectF(dirty.topLeft() * ratio_, dirty.size() * ratio_));
    // The window bar is painted again over the copied picture whenever the dirty area reaches the
    // menu bar.
    if (dirty.intersects(geo_.menuBar)) PaintWindowBar(p);
    // Without a game only the backdrop, through the picture, and the window bar show.
    if (play_.Game().GameType == GameType::None) return;
    if (dirty.intersects(geo_.board)) {
        // The cup goes first so that tokens and the marker lie over it.
        PaintCup(p);
        PaintTokens(p);
        PaintMarker(p);
    }
    if (dirty.intersects(geo_.ticker)) PaintTicker(p);
    if (dirty.intersects(geo_.clock)) PaintClock(p);
}

QImage BoardScene::Picture() {
    // A snapshot at device resolution through the same Paint path. The image is not cleared first
    // because the picture's copy covers the whole window.
    QImage image(geo_.window * ratio_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio_);
    QPainter p(&image);
    Paint(p, QRect(QPoint(0, 0), geo_.window));
    return image;
}

void BoardScene::BuildBackdrop() {
    const QRect window(QPoint(0, 0), geo_.window);
    backdrop_ = QPixmap(geo_.window * ratio_);
    backdrop_.setDevicePixelRatio(ratio_);
    QPainter p(&backdrop_);
    p.setRenderHint(QPainter::Antialiasing);
    // Polished wood behind everything, a darker bar along the top.
    p.fillRect(window, colours::Wood);
    p.drawTiledPixmap(window, skin_.Picture("forms/wood", QSizeF(160, 160)));
    QLinearGradient bar(0, 0, 0, geo_.windowBar.height());
    bar.setColorAt(0, QColor(0x2A, 0x19, 0x0C));
    bar.setColorAt(1, colours::WoodDark);
    p.fillRect(geo_.windowBar, bar);
    p.setPen(QPen(colours::Brass, 1));
    p.drawLine(0, geo_.windowBar.bottom(), window.width(), geo_.windowBar.bottom());
    p.fillRect(QRect(0, geo_.menuBar.top(), window.width(), geo_.menuBar.height()), QColor(0x3B, 0x24, 0x12, 150));
    p.setPen(QPen(QColor(0xB8, 0x86, 0x2B, 120), 1));
    p.drawLine(0, geo_.menuBar.bottom() + 1, window.width(), geo_.menuBar.bottom() + 1);
    // Window icon and title.
    p.drawPixmap(WindowIcon(), skin_.PictureInPixels("other/windowicon", WindowIcon().size()));
    p.setFont(skin_.SmallCaps(13));
    p.setPen(colours::Gold);
    p.drawText(QRect(geo_.Px(28), 0, geo_.Px(200), geo_.windowBar.height()), Qt::AlignLeft | Qt::AlignVCenter, "Tycorra II");
    p.drawPixmap(MinimiseBox(), skin_.PictureInPixels("other/winminimise_normal", MinimiseBox().size()));
    p.drawPixmap(CloseBox(), skin_.PictureInPixels("other/winclose_normal", CloseBox().size()));
    // The board in a brass frame with a soft shadow.
    p.fillRect(geo_.board.translated(3, 4), QColor(0, 0, 0, 90));
    p.drawPixmap(geo_.board, skin_.PictureInPixels("other/board", geo_.board.size()));
    p.setPen(QPen(colours::Brass, 1));
    p.drawRect(geo_.board.adjusted(-2, -2, 1, 1));
    PaintBackdropColumn(p);
}

void BoardScene::BuildPicture() {
    // The pixmap is allocated only on the first build, or if the sizes ever differ.
    if (picture_.size() != backdrop_.size()) {
        picture_ = QPixmap(geo_.window * ratio_);
        picture_.setDevicePixelRatio(ratio_);
    }
    QPainter p(&picture_);
    // Each build starts from the backdrop, so nothing of the previous state's drawing remains.
    p.drawPixmap(0, 0, backdrop_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (play_.Game().GameType != GameType::None) {
        PaintSites(p);
        PaintPlates(p);
        for (const PanelBox& box : PanelBoxes()) PaintPanel(p, box);
        PaintMarket(p);
        PaintMovers(p, geo_.gainers, "Stock gainers", movers_.gainers, true);
        PaintMovers(p, geo_.losers, "Stock losers", movers_.losers, false);
        PaintChart(p, geo_.indexChart, "Tycorra Stock Exchange Index", *indexChart_);
        PaintChart(p, geo_.fortuneChart, "Development of fortune", *fortuneChart_);
        PaintGameName(p);
    }
    p.end();
    pictureDirty_ = false;
    // Counts the rebuilds; nothing shown here reads it.
    ++pictureBuilds_;
}

// --- What lies where -----------------------------------------------------------------------------------

BoardSpot BoardScene::SpotAt(QPoint at) const {
    // The window bar and the menus answer even without a game; everything after the GameType check
    // needs one. A site label is tested before tokens, and tokens before group plates. An empty
    // BoardSpot means nothing was hit.
    if (WindowIcon().contains(at)) return {BoardSpot::WindowIcon};
    if (MinimiseBox().contains(at)) return {BoardSpot::Minimise};
    if (CloseBox().contains(at)) return {BoardSpot::Close};
    for (int m = 0; m < 3; ++m)
        if (MenuTitle(m).contains(at)) return {BoardSpot::Menu, m};
    if (play_.Game().GameType == GameType::None) return {};
    for (const PanelBox& box : PanelBoxes())
        if (box.compactByLayout && InfoButton(box).contains(at)) return {BoardSpot::InfoButton, Number(box.seat)};
    if (geo_.fortuneChart.contains(at)) return {BoardSpot::FortuneChart};
    if (geo_.indexChart.contains(at)) return {BoardSpot::IndexChart};
    for (CompanyId c : AllCompanies())
        if (SiteLabel(c).contains(at)) return {BoardSpot::Site, Number(c)};
    // A token standing on a company square chooses that company too.
    for (Seat seat : AllSeats())
        if (TokenShown(seat) && TokenRect(seat).contains(at)) {
            // The square's company is chosen whether or not the token stands on its label.
            if (CompanyId c = CompanyOnSquare(play_.Player(seat).Position); c != kNoCompany) return {BoardSpot::Site, Number(c)};
        }
    for (int g = 1; g <= kGroups; ++g)
        if (GroupPlate(g).contains(at)) return {BoardSpot::Group, g};
    return {};
}

QRect BoardScene::MenuTitle(int menu) const {
    // Small layout: menu 0 at x 8, menu 1 at 8 + 53 = 61, 102 wide, and menu 2 at 61 + 108 = 169.
    // The 18-pixel title is centred in the 20-pixel bar, so its top is at 23.
    int x = geo_.menuBar.left() + geo_.Px(8);
    for (int m = 0; m < menu; ++m) x += geo_.Px(kMenuWidths[static_cast<std::size_t>(m)] + 6);
    return QRect(x, geo_.menuBar.top() + (geo_.menuBar.height() - geo_.Px(18)) / 2,
                 geo_.Px(kMenuWidths[static_cast<std::size_t>(menu)]), geo_.Px(18));
}

QRect BoardScene::WindowIcon() const {
    const int icon = geo_.Px(16);
    return QRect(geo_.Px(6), (geo_.windowBar.height() - icon) / 2, icon, icon);
}

QRect BoardScene::CloseBox() const {
    const QSize box(geo_.Px(18), geo_.Px(16));
    // Right-aligned 6 pixels inside the bar and centred in its height; the minimise box sits 22
    // pixels to its left.
    return QRect(QPoint(geo_.windowBar.right() - geo_.Px(6) - box.width(), (geo_.windowBar.height() - box.height()) / 2), box);
}

QRect BoardScene::MinimiseBox() const { return CloseBox().translated(-geo_.Px(22), 0); }

QRect BoardScene::SiteLabel(CompanyId company) const { return geo_.OnBoard(SiteLabelOnBoard(company)); }

QRect BoardScene::GroupPlate(int group) const { return geo_.OnBoard(GroupPlateOnBoard(group)); }

QRect BoardScene::CupArea() const {
    // The cup with room to its right for the small dice: 120 + 24 + 12 = 156 board pixels wide.
    return geo_.OnBoard(kCupOnBoard.x(), kCupOnBoard.y(), kCupSize + 2 * kSmallDie + 12, kCupSize);
}

std::vector<BoardScene::PanelBox> BoardScene::PanelBoxes() const {
    const State& s = play_.state;
    std::vector<Seat> seats;
    std::vector<bool> fullForm;
    for (Seat seat : AllSeats()) {
        const PlayerRecord& p = s.Player(seat);
        // Panels are shown only for seats with a status that are active, in seat order.
        if (p.Status == PlayerStatus::None || !s.IsActive(seat)) continue;
        seats.push_back(seat);
        fullForm.push_back(p.PanelCompact != 1 || view_.unfolded[static_cast<std::size_t>(seat)]);
    }
    // A panel's overhead is its name plate with the margins round it (see PaintPanel); a row of figures
    // needs the line height of its font.
    const auto placed = StackPanels(geo_.panels, geo_.compactPanelHeight, geo_.Px(28), geo_.Px(4), geo_.Px(12), fullForm);
    std::vector<PanelBox> boxes;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const bool compact = s.Player(seats[i]).PanelCompact == 1;
        // The third and fourth values say whether the panel is compact and whether it is a compact
        // panel shown unfolded.
        boxes.push_back({seats[i], placed[i].rect, compact, compact && fullForm[i], placed[i].rows});
    }
    return boxes;
}

QRect BoardScene::InfoButton(const PanelBox& box) const {
    const int size = geo_.Px(14);
    return QRect(box.rect.right() - geo_.Px(5) - size, box.rect.top() + geo_.Px(4), size, size);
}

QRect BoardScene::TokenRect(Seat seat) const {
    const State& s = play_.state;
    // Clamped to 1..kSquares so that the SquareX and SquareY indices stay in range.
    const int q = std::clamp<int>(Number(s.Player(seat).Position), 1, kSquares);
    // The token on the move stands at full size on the square's point; tokens that have stopped share
    // the square's free room beside its band and owner label.
    const bool walking = view_.tokenWalking && seat == s.game.CurrentPlayer;
    // The square's point is used as stored in the state, without OnBoard.
    if (walking || !TokenShown(seat)) {
        const int size = static_cast<int>(std::lround(kTokenSize * geo_.b));
        const QPoint centre(s.board.SquareX[static_cast<std::size_t>(q)], s.board.SquareY[static_cast<std::size_t>(q)]);
        return QRect(centre.x() - size / 2, centre.y() - size / 2, size, size);
    }
    // index counts the shown, settled tokens of earlier seats on the same square, and count
    // includes this one. With seats 1 and 3 on square 2, seat 3 gets index 1 of 2: the second spot
    // of the diagonal pair.
    int index = 0, count = 0;
    for (Seat other : AllSeats()) {
        if (!TokenShown(other) || Number(s.Player(other).Position) != q) continue;
        if (view_.tokenWalking && other == s.game.CurrentPlayer) continue;
        if (other < seat) ++index;
        ++count;
    }
    const auto spots = SpreadTokens(TokenZoneOnBoard(q), count, kTokenSize, kTokenOverlap);
    return geo_.OnBoard(spots[static_cast<std::size_t>(index)]);
}

bool BoardScene::TokenShown(Seat seat) const {
    const State& s = play_.state;
    const PlayerRecord& p = s.Player(seat);
    // A token is hidden while its player has prison turns left; PrisonShown is true whenever such
    // a player is active.
    return p.Status != PlayerStatus::None && s.IsActive(seat) && p.Position != kNoSquare && p.PrisonTurns == 0;
}

bool BoardScene::PrisonShown() const {
    const State& s = play_.state;
    for (Seat seat : AllSeats())
        if (s.Player(seat).Status != PlayerStatus::None && s.IsActive(seat) && s.Player(seat).PrisonTurns > 0) return true;
    return false;
}

QRect BoardScene::MoverRows(bool gain) const {
    const QRect box = gain ? geo_.gainers : geo_.losers;
    const QRect area = box.adjusted(geo_.Px(5), geo_.Px(2), -geo_.Px(5), -geo_.Px(2));
    // With the title above, its top quarter is left to it; otherwise 54 pixels at the left take
    // the title.
    if (geo_.moversTitleAbove) return area.adjusted(0, area.height() / 4, 0, 0);
    return area.adjusted(geo_.Px(54), 0, 0, 0);
}

QRect BoardScene::MoverNameBox(bool gain, int row) const {
    const QRect rows = MoverRows(gain);
    const int rowH = rows.height() / 3;
    // Three rows; the width leaves two 28-pixel figure columns and a 4-pixel gap at the right.
    return QRect(rows.left(), rows.top() + row * rowH, rows.width() - 2 * geo_.Px(28) - geo_.Px(4), rowH);
}

QFont BoardScene::MoverNameFont() const {
    QFont font = skin_.Sans(geo_.large ? 7.8 : 9);
    // Side by side the lists are narrow: the condensed face keeps the longest names whole.
    if (geo_.moversTitleAbove) fonts::SetFace(font, fonts::kSansCondensed);
    return font;
}

int BoardScene::ChartTitleHeight() const { return geo_.Px(14); }

// --- What it shows ---------------------------------------------------------------------------------------

QString BoardScene::TickerText() const {
    QStringList parts;
    // Each item's name and change are run together, and the items are joined by the separator
    // whose width the constructor stored as the gap.
    for (const TickerItem& item : view_.ticker.items) parts << item.name + item.change;
    return parts.join(kTickerSeparator);
}

QString BoardScene::ClockLabel() const {
    const GameRecord& g = play_.Game();
    // Empty in any other game type, so no clock text shows.
    return g.GameType == GameType::RichestAfterTime ? QString::fromStdString(ClockText(g)) : QString();
}

QString BoardScene::SiteTip(CompanyId company) const {
    const State& state = play_.state;
    // The company's name and number on the first line, its owner text on the second.
    return QString("%1 (%2)\n%3").arg(QString::fromStdString(state.Company(company).Name)).arg(Number(company))
        .arg(QString::fromStdString(OwnerText(state, company)));
}

}  // namespace tycorra::app

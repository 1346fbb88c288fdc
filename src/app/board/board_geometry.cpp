/*
 * Works out where each part of the board window sits in pixels for the small 800 x 600 and large
 * 1024 x 768 layouts, and where the squares and what stands on them sit in the board picture's 480
 * x 480 pixels. MakeBoardGeometry fills a BoardGeometry whose OnBoard and Px turn board and column
 * sizes into window pixels by b and s. SquareOnBoard is the base from which the bands, site
 * labels, icon rows and token zones are cut. SpreadTokens fits tokens into a zone by trying each
 * arrangement from Arrangements, placing it with Place and testing it with Apart and OverlapShare.
 * StackPanels shares the panel column among the player panels.
 */
#include "app/board/board_geometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/core/state.h"

namespace tycorra::app {

namespace {

// The ring is the depth of every square (60), so each corner square is 60 x 60 and the rows run
// over the 360 pixels between the corners.
constexpr double kBoardSize = 480, kRing = 60, kBand = 12;
// 360 / 10 = 36 pixels per square; the top row's eleven squares get 360 / 11, about 32.7.
constexpr double kSide = (kBoardSize - 2 * kRing) / 10;  // the squares of the bottom, left and right rows
constexpr double kTop = (kBoardSize - 2 * kRing) / 11;   // the top row has eleven squares

// A way to arrange tokens: cells of a cols x rows grid, a half cell centring a lone token in its row.
struct Arrangement {
    // The grid's size, used by Place to spread cells from one edge of the zone to the other; cells
    // are grid positions and may be fractional.
    int cols, rows;
    std::vector<QPointF> cells;
};

// A row is always offered and a column only from two tokens on; a lone token's column would repeat
// its row. Two tokens also get a diagonal pair, three a triangle whose lone token sits at 0.5, and
// four a two by two cluster.
std::vector<Arrangement> Arrangements(int count) {
    std::vector<Arrangement> out;
    Arrangement row{count, 1, {}}, column{1, count, {}};
    for (int i = 0; i < count; ++i) {
        row.cells.emplace_back(i, 0);
        column.cells.emplace_back(0, i);
    }
    out.push_back(row);
    if (count > 1) out.push_back(column);
    if (count == 2) out.push_back({2, 2, {QPointF(0, 0), QPointF(1, 1)}});
    if (count == 3) out.push_back({2, 2, {QPointF(0, 0), QPointF(1, 0), QPointF(0.5, 1)}});
    if (count == 4) out.push_back({2, 2, {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)}});
    return out;
}

// The first cell lies flush with the zone's start and the last flush with its end, the others
// evenly between; a single cell is centred. For a zone 34 wide, size 20 and two columns, cell 0 is
// at left + 0, cell 1 at left + 14, and 0.5 at left + 7.
std::vector<QRectF> Place(const QRectF& zone, const Arrangement& a, double size) {
    auto along = [size](double start, double length, int cells, double cell) {
        if (cells == 1) return start + (length - size) / 2;
        return start + cell * (length - size) / (cells - 1);
    };
    std::vector<QRectF> spots;
    for (const QPointF& c : a.cells)
        spots.emplace_back(along(zone.left(), zone.width(), a.cols, c.x()), along(zone.top(), zone.height(), a.rows, c.y()),
                           size, size);
    return spots;
}

// Every pair is tested; the share is taken of the first rectangle's area, which is the same either
// way since all spots have one size.
bool Apart(const std::vector<QRectF>& spots, double overlapLimit) {
    for (std::size_t i = 0; i < spots.size(); ++i)
        for (std::size_t j = i + 1; j < spots.size(); ++j)
            if (OverlapShare(spots[i], spots[j]) > overlapLimit) return false;
    return true;
}

}  // namespace

QRectF GroupPlateOnBoard(int group) {
    // Indexed by group number; entry 0 is unused, so groups 1 to kGroups index directly.
    static constexpr std::array<QPoint, kGroups + 1> kPlates = {
        QPoint(0, 0),    QPoint(330, 364), QPoint(222, 364), QPoint(64, 336), QPoint(64, 142),
        QPoint(106, 64), QPoint(236, 64),  QPoint(344, 86),  QPoint(344, 284)};
    return QRectF(kPlates[static_cast<std::size_t>(group)], QSizeF(72, 52));
}

// x, y, w and h are each scaled and rounded on their own. On the large layout x = 60 gives 72.3,
// rounded 72, plus the board's left 10, so 82.
QRect BoardGeometry::OnBoard(double x, double y, double w, double h) const {
    const int left = board.left() + static_cast<int>(std::lround(x * b));
    const int top = board.top() + static_cast<int>(std::lround(y * b));
    return QRect(left, top, static_cast<int>(std::lround(w * b)), static_cast<int>(std::lround(h * b)));
}

QPoint BoardGeometry::OnBoard(double x, double y) const {
    return QPoint(board.left() + static_cast<int>(std::lround(x * b)), board.top() + static_cast<int>(std::lround(y * b)));
}

// On the large layout 14 gives 17.92, rounded 18; on the small one s stays 1.0.
int BoardGeometry::Px(double logical) const { return static_cast<int>(std::lround(logical * s)); }

BoardGeometry MakeBoardGeometry(bool largeLayout) {
    BoardGeometry g;
    g.large = largeLayout;
    // The small layout returns here with s and b left at 1.0.
    if (!largeLayout) {
        g.window = QSize(800, 600);
        g.windowBar = QRect(0, 0, 800, 21);
        g.menuBar = QRect(0, 22, 496, 20);
        g.board = QRect(8, 44, 480, 480);
        // Steps of 80.8 truncated: button 5 starts at 8 + 404 = 412 and ends at 488, the board's
        // right edge.
        for (int i = 0; i < 6; ++i) g.buttons[static_cast<std::size_t>(i)] = QRect(static_cast<int>(8 + i * 80.8), 532, 76, 44);
        g.gameName = QRect(496, 22, 220, 20);
        g.clock = QRect(716, 22, 76, 20);
        g.panels = QRect(496, 44, 296, 232);
        g.compactPanelHeight = 58;
        g.market = QRect(496, 280, 296, 74);
        // The movers lists run the column's whole width, one above the other with their titles at the
        // left, so that the companies' names show in full.
        g.moversTitleAbove = false;
        g.gainers = QRect(496, 358, 296, 40);
        g.losers = QRect(496, 402, 296, 40);
        g.indexChart = QRect(496, 446, 146, 68);
        g.fortuneChart = QRect(646, 446, 146, 68);
        g.log = QRect(496, 518, 296, 58);
        g.ticker = QRect(86, 580, 706, 18);
        g.indexLabel = QRect(8, 580, 74, 18);
        return g;
    }
    g.s = 1.28;
    // 480 x 1.205 = 578.4, hence the 578-pixel board below.
    g.b = 1.205;
    g.window = QSize(1024, 768);
    g.windowBar = QRect(0, 0, 1024, 26);
    g.menuBar = QRect(0, 27, 598, 25);
    g.board = QRect(10, 53, 578, 578);
    for (int i = 0; i < 6; ++i)
        g.buttons[static_cast<std::size_t>(i)] = QRect(static_cast<int>(10 + i * 97.4), 641, 92, 53);
    g.gameName = QRect(10, 702, 430, 32);
    g.clock = QRect(440, 702, 148, 32);
    g.panels = QRect(598, 53, 416, 288);
    g.compactPanelHeight = 72;
    g.market = QRect(598, 345, 416, 92);
    g.gainers = QRect(598, 441, 206, 68);
    g.losers = QRect(808, 441, 206, 68);
    g.indexChart = QRect(598, 513, 206, 112);
    g.fortuneChart = QRect(808, 513, 206, 112);
    g.log = QRect(598, 629, 416, 108);
    g.ticker = QRect(106, 742, 908, 22);
    g.indexLabel = QRect(10, 742, 92, 22);
    return g;
}

}  // namespace tycorra::app

namespace tycorra::app {

std::vector<PanelSlot> StackPanels(const QRect& column, int unit, int overhead, int gap, int minRow,
                                   const std::vector<bool>& fullForm) {
    const int n = static_cast<int>(fullForm.size());
    std::vector<PanelSlot> placed;
    if (n == 0) return placed;
    std::vector<int> rows;
    int units = 0;
    // A full panel has 4 rows and counts 2 units, a compact one 2 rows and 1 unit.
    for (bool full : fullForm) {
        rows.push_back(full ? 4 : 2);
        units += full ? 2 : 1;
    }
    std::vector<int> heights;
    // Small layout, unit 58, column 232: four compact panels take exactly 4 x 58 = 232 and fit;
    // unfolding one makes 5 units, 290, and takes the branch below.
    if (units * unit <= column.height()) {
        for (bool full : fullForm) heights.push_back((full ? 2 : 1) * unit);
    } else {
        // Every panel keeps all its rows (a compact one its loans among them); rows lower than minRow
        // get the gaps between the panels, which then close up.
        const int total = std::accumulate(rows.begin(), rows.end(), 0);
        // Worked with that case: overhead 28, gap 4, minRow 12, rows 4 + 2 + 2 + 2 = 10; 232 - 4 x
        // 32 = 104 is under 120, so the gap goes. Room is 232 - 112 = 120, rowH 12, and the
        // heights 76, 52, 52 and 52 add up to 232.
        if (column.height() - n * (overhead + gap) < minRow * total) gap = 0;
        const int room = column.height() - n * (overhead + gap);
        // The pixels left over after even rows go one each to the panels from the top.
        const int rowH = room / total;
        // At most one pixel goes to each panel; when spare exceeds the panel count, the rest stays
        // empty at the column's bottom.
        int spare = room - rowH * total;
        for (int r : rows) {
            const int extra = std::min(spare, 1);
            spare -= extra;
            heights.push_back(overhead + gap + r * rowH + extra);
        }
    }
    int top = column.top();
    for (int i = 0; i < n; ++i) {
        const int h = heights[static_cast<std::size_t>(i)];
        // The rect leaves out the gap, which stays as space below the panel; top advances by the
        // whole height.
        placed.push_back({QRect(column.left(), top, column.width(), h - gap), rows[static_cast<std::size_t>(i)]});
        top += h;
    }
    return placed;
}

// Square 1 is the bottom right corner, 2 to 11 run leftwards along the bottom, 12 is the bottom
// left corner, 13 to 22 run up the left side, 23 is the top left corner, 24 to 34 run rightwards
// along the top, 35 is the top right corner and 36 to 45 run down the right side. Any other number
// gives an empty rect. Square 2 starts at x = 420 - 36 = 384.
QRectF SquareOnBoard(int q) {
    const double far = kBoardSize - kRing;
    if (q == 1) return QRectF(far, far, kRing, kRing);
    if (q >= 2 && q <= 11) return QRectF(far - (q - 1) * kSide, far, kSide, kRing);
    if (q == 12) return QRectF(0, far, kRing, kRing);
    if (q >= 13 && q <= 22) return QRectF(0, far - (q - 12) * kSide, kRing, kSide);
    if (q == 23) return QRectF(0, 0, kRing, kRing);
    if (q >= 24 && q <= 34) return QRectF(kRing + (q - 24) * kTop, 0, kTop, kRing);
    if (q == 35) return QRectF(far, 0, kRing, kRing);
    if (q >= 36 && q <= 45) return QRectF(far, kRing + (q - 36) * kSide, kRing, kSide);
    return {};
}

QRectF BandOnBoard(int q) {
    // Event squares have no band, and the empty rect lets callers tell them apart.
    if (CompanyOnSquare(ToSquare(q)) == kNoCompany) return {};
    const QRectF r = SquareOnBoard(q);
    if (q <= 11) return QRectF(r.left(), r.top(), r.width(), kBand);              // bottom row: band on top
    if (q <= 22) return QRectF(r.right() - kBand, r.top(), kBand, r.height());    // left row and square 12
    if (q <= 34) return QRectF(r.left(), r.bottom() - kBand, r.width(), kBand);   // top row
    return QRectF(r.left(), r.top(), kBand, r.height());                           // right row and square 35
}

// A site's owner label (30 x 14) sits at the square's outer edge, its icon row (30 x 12) by the band. On the
// left and right rows the label stands upright, so that the tokens find room between the two.
QRectF SiteLabelOnBoard(CompanyId company) {
    // The corner squares 12 and 35 get fixed places; the side rows get 14 x 30 upright labels at
    // the outer edge.
    const int q = Number(SquareOfCompany(company));
    const QRectF r = SquareOnBoard(q);
    if (q == 12) return QRectF(10, 460, 30, 14);
    if (q == 35) return QRectF(440, 6, 30, 14);
    if (q >= 13 && q <= 22) return QRectF(r.left() + 2, r.top() + 3, 14, 30);
    if (q >= 36 && q <= 45) return QRectF(r.right() - 16, r.top() + 3, 14, 30);
    if (q >= 24 && q <= 34) return QRectF(r.center().x() - 15, r.top() + 3, 30, 14);
    return QRectF(r.center().x() - 15, r.bottom() - 17, 30, 14);
}

QRectF SiteIconsOnBoard(CompanyId company) {
    const int q = Number(SquareOfCompany(company));
    const QRectF r = SquareOnBoard(q);
    // The corner squares get fixed icon rows; on the other squares the row lies next to the band,
    // 1 to 3 pixels from it.
    if (q == 12) return QRectF(10, 428, 30, 12);
    if (q == 35) return QRectF(440, 40, 30, 12);
    if (q >= 13 && q <= 22) return QRectF(r.right() - kBand - 31, r.top() + 3.5, 30, 12);
    if (q >= 36 && q <= 45) return QRectF(r.left() + kBand + 1, r.top() + 3.5, 30, 12);
    if (q >= 24 && q <= 34) return QRectF(r.center().x() - 15, r.bottom() - kBand - 15, 30, 12);
    return QRectF(r.center().x() - 15, r.top() + kBand + 3, 30, 12);
}

// Square 2: the square is (384, 420, 36, 60) and its band (384, 420, 36, 12) is wide and above the
// centre, so the zone starts at y 432. The label (387, 463, 30, 14) is wide and below the zone's
// centre 456, so the bottom becomes 462. The 1-pixel inset gives (385, 432, 34, 30).
QRectF TokenZoneOnBoard(int q) {
    const QRectF square = SquareOnBoard(q);
    const CompanyId company = CompanyOnSquare(ToSquare(q));
    // An event square gives its tokens all of the square but a 2-pixel margin.
    if (company == kNoCompany) return square.adjusted(2, 2, -2, -2);
    // Off the band...
    const QRectF band = BandOnBoard(q);
    QRectF zone = square;
    // A tall band lies on a side row and trims the zone's width; a wide one trims its height. The
    // band's place against the square's centre says which edge to move.
    if (band.width() < band.height()) {
        if (band.left() > square.center().x()) zone.setRight(band.left());
        else zone.setLeft(band.right());
    } else {
        if (band.top() > square.center().y()) zone.setBottom(band.top());
        else zone.setTop(band.bottom());
    }
    // ...and clear of the owner label with the site number.
    const QRectF label = SiteLabelOnBoard(company);
    // An upright label trims the zone sideways; std::min and std::max keep the band's edge when
    // that edge is already tighter.
    if (label.height() > label.width()) {
        if (label.center().x() > zone.center().x()) zone.setRight(std::min(zone.right(), label.left() - 1));
        else zone.setLeft(std::max(zone.left(), label.right() + 1));
        return zone.adjusted(0, 1, 0, -1);
    }
    if (label.center().y() > zone.center().y()) zone.setBottom(std::min(zone.bottom(), label.top() - 1));
    else zone.setTop(std::max(zone.top(), label.bottom() + 1));
    return zone.adjusted(1, 0, -1, 0);
}

double OverlapShare(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    // Returns 0 for rectangles that only touch (the intersection is then empty) and for an empty
    // a, whose zero area would otherwise be divided by.
    if (both.isEmpty() || a.isEmpty()) return 0;
    return both.width() * both.height() / (a.width() * a.height());
}

std::vector<QRectF> SpreadTokens(const QRectF& zone, int count, double maxSize, double overlapLimit) {
    if (count <= 0) return {};
    std::vector<QRectF> best;
    double bestSize = 0;
    for (const Arrangement& a : Arrangements(std::min(count, 4))) {
        // The overlap only grows with the size, so the largest size that keeps apart is found by halving.
        double low = 0, high = std::min({maxSize, zone.width(), zone.height()});
        if (Apart(Place(zone, a, high), overlapLimit)) low = high;
        // At most 24 halvings, stopping once the bounds lie within 0.05. In the zone of square 2
        // (34 x 30) with two tokens of at most 28, the row stops at about 19.4 and the column at
        // about 17.1. The diagonal pair reaches about 21.5, so the diagonal wins.
        for (int i = 0; i < 24 && high - low > 0.05; ++i) {
            const double mid = (low + high) / 2;
            (Apart(Place(zone, a, mid), overlapLimit) ? low : high) = mid;
        }
        // A later arrangement must be at least 0.05 larger to replace an earlier one, so on a near
        // tie the row, tried first, is kept. The result is empty when no arrangement gets beyond
        // 0.05.
        if (low > bestSize + 0.05) {
            bestSize = low;
            best = Place(zone, a, low);
        }
    }
    return best;
}

}  // namespace tycorra::app

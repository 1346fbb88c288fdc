#include "app/board/board_charts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {
constexpr int kIndexPeriods = 100;
constexpr int kFortuneTurns = 50;
// Five grid lines each way, the plot area's edges among them; the axes' ticks reach out of it.
constexpr int kGridLines = 5;
constexpr double kTickLength = 5;
constexpr double kLineWidth = 1.6;
const QColor kGridColour(0xF6, 0xDC, 0x8C, 40);
// Left of the plot area the ticks of the values, below it those of the turns; the half pixels put the
// area where the board has always drawn it.
constexpr QMarginsF kPlotMargins(4, 0.5, 4.5, 3);

// The values the plot area spans: every point's x, and every y with a little room above and below so that
// no line runs along the frame.
struct Bounds {
    double minX, maxX, lowY, highY;
};

Bounds BoundsOf(const std::vector<BoardChart::Series>& series) {
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    bool first = true;
    for (const BoardChart::Series& s : series)
        for (const QPointF& pt : s.points) {
            if (first) {
                minX = maxX = pt.x();
                minY = maxY = pt.y();
                first = false;
            }
            minX = std::min(minX, pt.x());
            maxX = std::max(maxX, pt.x());
            minY = std::min(minY, pt.y());
            maxY = std::max(maxY, pt.y());
        }
    if (maxX <= minX) maxX = minX + 1;
    const double pad = std::max((maxY - minY) * 0.08, std::abs(maxY) * 0.01 + 1e-9);
    return {minX, maxX, minY - pad, maxY + pad};
}

QPointF Place(const QPointF& value, const Bounds& b, const QRectF& area) {
    return {area.left() + (value.x() - b.minX) / (b.maxX - b.minX) * area.width(),
            area.bottom() - (value.y() - b.lowY) / (b.highY - b.lowY) * area.height()};
}

// Where the i-th grid line of each way crosses the axes: its x along the bottom and its y up the side.
QPointF GridCrossing(const QRectF& area, int i) {
    const double share = static_cast<double>(i) / (kGridLines - 1);
    return {area.left() + area.width() * share, area.top() + area.height() * share};
}

QPainterPath LineOf(const BoardChart::Series& series, const Bounds& bounds, const QRectF& area) {
    QPainterPath path;
    if (series.points.empty()) return path;
    path.moveTo(Place(series.points.front(), bounds, area));
    for (auto pt = series.points.begin() + 1; pt != series.points.end(); ++pt) path.lineTo(Place(*pt, bounds, area));
    return path;
}
}  // namespace

BoardChart::BoardChart(QSize size, qreal deviceRatio) : picture_(size * deviceRatio) {
    picture_.setDevicePixelRatio(deviceRatio);
    picture_.fill(Qt::transparent);
}

QRectF BoardChart::PlotArea() const {
    return QRectF(QPointF(0, 0), picture_.deviceIndependentSize()).marginsRemoved(kPlotMargins);
}

void BoardChart::PaintGridAndAxes(QPainter& painter, const QRectF& area) const {
    painter.setPen(QPen(kGridColour, 1));
    for (int i = 0; i < kGridLines; ++i) {
        const QPointF at = GridCrossing(area, i);
        painter.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom()));
        painter.drawLine(QPointF(area.left(), at.y()), QPointF(area.right(), at.y()));
    }
    painter.setPen(QPen(colours::Brass, 1));
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    for (int i = 0; i < kGridLines; ++i) {
        const QPointF at = GridCrossing(area, i);
        painter.drawLine(QPointF(at.x(), area.bottom()), QPointF(at.x(), area.bottom() + kTickLength));
        painter.drawLine(QPointF(area.left() - kTickLength, at.y()), QPointF(area.left(), at.y()));
    }
}

void BoardChart::Plot(const std::vector<Series>& series) {
    pointCount_ = 0;
    for (const Series& s : series) pointCount_ += static_cast<int>(s.points.size());
    seriesCount_ = static_cast<int>(series.size());
    const Bounds bounds = BoundsOf(series);
    const QRectF area = PlotArea();
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGridAndAxes(painter, area);
    painter.setClipRect(area);
    for (const Series& s : series) {
        painter.setPen(QPen(s.colour, kLineWidth));
        painter.drawPath(LineOf(s, bounds, area));
    }
}

std::vector<BoardChart::Series> IndexSeries(const MarketRecord& m) {
    BoardChart::Series s{colours::GoldLight, {}};
    const int count = std::min(m.HistoryCount, kIndexPeriods);
    for (int i = m.HistoryCount - count; i < m.HistoryCount; ++i)
        s.points.emplace_back(i, m.IndexHistory[static_cast<std::size_t>(i % kMarketRing)].ToDouble());
    return {s};
}

QColor SeatColour(const PlayerRecord& p) {
    // Player.Colour is stored blue-green-red.
    const int c = p.Colour;
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::vector<BoardChart::Series> FortuneSeries(const State& state) {
    std::vector<BoardChart::Series> out;
    for (Seat seat : AllSeats()) {
        const PlayerRecord& p = state.Player(seat);
        // A seat that has gone out keeps its line: its history stays.
        if (p.StatusAtStart != PlayerStatus::Human && p.StatusAtStart != PlayerStatus::Computer) continue;
        const auto& history = state.history.Fortune(seat);
        const int length = std::min<int>(p.HistoryLength + 1, static_cast<int>(history.size()));
        BoardChart::Series s{SeatColour(p), {}};
        for (int i = std::max(0, length - kFortuneTurns); i < length; ++i)
            s.points.emplace_back(i, history[static_cast<std::size_t>(i)].ToDouble());
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace tycorra::app

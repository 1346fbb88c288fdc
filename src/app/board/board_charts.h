#pragma once
// The board's two charts, painted into pictures when their figures change (once a throw), so that
// repainting the board only copies them: the stock exchange index over the last 100 periods and each
// player's fortune over the last 50 turns in the player's colour. They are small enough to be painted
// line by line, on a faint grid inside brass axes.

#include <QPixmap>
#include <QSize>
#include <vector>

#include "game/core/state.h"

class QPainter;

namespace tycorra::app {

class BoardChart {
public:
    // The picture has the device pixel ratio given, so that the lines are as sharp as the screen allows.
    BoardChart(QSize size, qreal deviceRatio);
    // One line per series; each point is (x, y). Redraws the picture.
    struct Series {
        QColor colour;
        std::vector<QPointF> points;
    };
    void Plot(const std::vector<Series>& series);
    const QPixmap& Picture() const { return picture_; }
    int SeriesCount() const { return seriesCount_; }
    int PointCount() const { return pointCount_; }

private:
    // The plot area inside the picture: the room left of it and below it holds the axes' ticks.
    QRectF PlotArea() const;
    void PaintGridAndAxes(QPainter& painter, const QRectF& area) const;

    QPixmap picture_;
    int seriesCount_ = 0;
    int pointCount_ = 0;
};

// The index over the last 100 periods (fewer at the start).
std::vector<BoardChart::Series> IndexSeries(const MarketRecord& market);
// Each player who took part: the fortune over its last 50 turns, in the seat's colour.
std::vector<BoardChart::Series> FortuneSeries(const State& state);
QColor SeatColour(const PlayerRecord& player);

}  // namespace tycorra::app

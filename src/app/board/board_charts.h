#pragma once
// The board's two charts, drawn with Qt Charts into pictures when their figures change (once a throw),
// so that repainting the board never lays out a chart: the stock exchange index over the last 100
// periods and each player's fortune over the last 50 turns in the player's colour.

#include <QPixmap>
#include <QSize>
#include <memory>
#include <vector>

#include "core/state.h"

class QChart;
class QGraphicsScene;

namespace tycorra::app {

class BoardChart {
public:
    // The picture has the device pixel ratio given, so that the lines are as sharp as the screen allows.
    BoardChart(QSize size, qreal deviceRatio);
    ~BoardChart();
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
    std::unique_ptr<QGraphicsScene> scene_;
    QChart* chart_;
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

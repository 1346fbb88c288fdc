#include "board/board_charts.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "presentation/skin.h"

namespace tycorra::app {

namespace {
constexpr int kIndexPeriods = 100;
constexpr int kFortuneTurns = 50;
}  // namespace

BoardChart::BoardChart(QSize size, qreal deviceRatio) : scene_(std::make_unique<QGraphicsScene>()) {
    chart_ = new QChart;
    chart_->setBackgroundBrush(Qt::NoBrush);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->legend()->hide();
    chart_->setMargins(QMargins(2, 0, 4, 2));
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setBackgroundRoundness(0);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setGeometry(0, 0, size.width(), size.height());
    scene_->addItem(chart_);
    scene_->setSceneRect(0, 0, size.width(), size.height());
    picture_ = QPixmap(size * deviceRatio);
    picture_.setDevicePixelRatio(deviceRatio);
    picture_.fill(Qt::transparent);
}

BoardChart::~BoardChart() = default;

void BoardChart::Plot(const std::vector<Series>& series) {
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    bool first = true;
    pointCount_ = 0;
    for (const Series& s : series)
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
            ++pointCount_;
        }
    if (maxX <= minX) maxX = minX + 1;
    const double pad = std::max((maxY - minY) * 0.08, std::abs(maxY) * 0.01 + 1e-9);
    auto* axisX = new QValueAxis;
    auto* axisY = new QValueAxis;
    axisX->setRange(minX, maxX);
    axisY->setRange(minY - pad, maxY + pad);
    const QFont labels("DejaVu Sans", 6);
    for (QValueAxis* axis : {axisX, axisY}) {
        axis->setLabelsVisible(false);
        axis->setGridLineColor(QColor(0xF6, 0xDC, 0x8C, 40));
        axis->setLinePenColor(colours::Brass);
        axis->setTickCount(5);
        axis->setLabelsFont(labels);
    }
    chart_->addAxis(axisX, Qt::AlignBottom);
    chart_->addAxis(axisY, Qt::AlignLeft);
    for (const Series& s : series) {
        auto* line = new QLineSeries;
        line->setPen(QPen(s.colour, 1.6));
        for (const QPointF& pt : s.points) line->append(pt);
        chart_->addSeries(line);
        line->attachAxis(axisX);
        line->attachAxis(axisY);
    }
    seriesCount_ = static_cast<int>(series.size());
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    scene_->render(&painter, QRectF(QPointF(0, 0), picture_.deviceIndependentSize()), scene_->sceneRect());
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
        if (p.StatusAtStart != kHuman && p.StatusAtStart != kComputer) continue;
        const auto& history = state.history.Fortune[static_cast<std::size_t>(seat - 1)];
        const int length = std::min<int>(p.HistoryLength + 1, static_cast<int>(history.size()));
        BoardChart::Series s{SeatColour(p), {}};
        for (int i = std::max(0, length - kFortuneTurns); i < length; ++i)
            s.points.emplace_back(i, history[static_cast<std::size_t>(i)].ToDouble());
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace tycorra::app

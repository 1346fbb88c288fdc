#pragma once
// The stock ticker: every company's latest price change moving from right to left, a pixel every 20 ms;
// an entry that has left on the left comes back after the last one with the newest figures.

#include <QFont>

#include "app/board/board_animation.h"
#include "app/board/board_scene.h"

namespace tycorra::app {

class StockTicker : public BoardAnimation {
    Q_OBJECT
public:
    // strip: the scene's view of the ticker, which the ticks move; font: the one the entries are drawn in.
    StockTicker(const State& state, QFont font, TickerStrip& strip, QObject* parent = nullptr);
    // Every company's entry with the newest figures, from the start of the strip.
    void Reset();
    void Start();

private:
    TickerItem MakeItem(CompanyId company) const;
    void Tick();

    const State& state_;
    QFont font_;
    TickerStrip& strip_;
};

}  // namespace tycorra::app

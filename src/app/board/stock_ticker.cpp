#include "app/board/stock_ticker.h"

#include <QFontMetrics>

namespace tycorra::app {

namespace {
constexpr int kTickerMs = 20;
}

StockTicker::StockTicker(const State& state, QFont font, TickerStrip& strip, QObject* parent)
    : BoardAnimation(parent), state_(state), font_(std::move(font)), strip_(strip) {
    timer_.setInterval(kTickerMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StockTicker::Tick);
}

void StockTicker::Reset() {
    strip_.items.clear();
    for (CompanyId c : AllCompanies()) strip_.items.push_back(MakeItem(c));
    strip_.shift = 0;
}

void StockTicker::Start() {
    Begin();
    timer_.start();
}

TickerItem StockTicker::MakeItem(CompanyId company) const {
    const std::string entry = TickerEntry(state_, company);
    // "name (n)  change%": the name part and the change are drawn in their own colours.
    const auto split = entry.rfind("  ");
    const Money change = state_.Company(company).PriceChange;
    TickerItem item{company, QString::fromStdString(entry.substr(0, split + 2)), QString::fromStdString(entry.substr(split + 2)),
                    change > Money() ? 1 : change < Money() ? -1 : 0, 0};
    const QFontMetrics fm(font_);
    item.width = fm.horizontalAdvance(item.name) + fm.horizontalAdvance(item.change);
    return item;
}

void StockTicker::Tick() {
    if (strip_.items.empty()) return;
    strip_.shift += 1;
    const TickerItem& first = strip_.items.front();
    if (strip_.shift >= first.width + strip_.gap) {
        // The entry has left on the left: it comes back after the last one with the newest figures.
        strip_.shift -= first.width + strip_.gap;
        const CompanyId company = first.company;
        strip_.items.pop_front();
        strip_.items.push_back(MakeItem(company));
    }
    emit Frame();
}

}  // namespace tycorra::app

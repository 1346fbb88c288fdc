// The window bar and the column beside the board: the player panels, the rate and index figures, the
// movers lists, the two charts, the stock ticker, the game's name and the clock.
#include <QPainter>

#include "app/board/board_scene.h"
#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"
#include "game/board/game_clock.h"

namespace tycorra::app {

namespace {

// Title picture names, in menu order, used as "other/menu<name>_open" or "_normal".
const std::array<const char*, 3> kMenuNames = {"file", "preferences", "help"};
const QColor kRise(0x3F, 0x6F, 0xD8);
const QColor kFall(0xD8, 0x3A, 0x2A);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The change comes as text: empty or a zero spelling is neutral ink, a leading '-' is a fall and
// anything else a rise, so "-1.25" is red and "3" is blue.
QColor ChangeColour(const std::string& change) {
    if (change.empty() || change == "0" || change == "0.00" || change == "0.0") return colours::Ink;
    return change[0] == '-' ? kFall : kRise;
}

void FillPaper(QPainter& p, const QRect& r) {
    QLinearGradient paper(r.topLeft(), r.bottomLeft());
    paper.setColorAt(0, QColor(0xFF, 0xFB, 0xEA));
    paper.setColorAt(1, colours::PaperDark);
    p.fillRect(r, paper);
}

// Draws a text whole in its room: on one line at the largest pixel size from `largest` down to
// `smallest` that fits, or, where even the smallest would cut it, on two lines at the largest size at
// which they fit.
void DrawWhole(QPainter& p, const QRect& room, QFont font, int largest, int smallest, const QString& text) {
    // Tries each size from largest down to smallest on one line; with 13 and 9, the first size
    // whose width fits the room is used.
    for (int px = largest; px >= smallest; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(text) <= room.width()) {
            p.setFont(font);
            p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, text);
            return;
        }
    }
    // Word-wrapped fallback, again from the largest size down.
    const int wrap = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    int px = largest;
    // If no size fits, the loop ends with the font at 2 pixels, the last size tried.
    for (; px > 1; --px) {
        font.setPixelSize(px);
        // The wrap flag makes the bounding rectangle measure the wrapped lines' full height.
        const QRect needed = QFontMetrics(font).boundingRect(room, wrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width()) break;
    }
    p.setFont(font);
    p.drawText(room, wrap, text);
}

}  // namespace

// Recessed boxes for the column's parts: paper for the figures, baize for the charts.
void BoardScene::PaintBackdropColumn(QPainter& p) const {
    // All shadows go down before any box, so a box covers any neighbour's shadow that falls on it.
    for (const QRect& r : {geo_.market, geo_.gainers, geo_.losers, geo_.indexChart, geo_.fortuneChart}) {
        p.fillRect(r.translated(2, 2), QColor(0, 0, 0, 70));
    }
    for (const QRect& r : {geo_.market, geo_.gainers, geo_.losers}) {
        FillPaper(p, r);
        p.setPen(QPen(colours::Brass, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    for (const QRect& r : {geo_.indexChart, geo_.fortuneChart}) {
        QRadialGradient baize(r.center(), r.width() * 0.7);
        baize.setColorAt(0, QColor(0x2E, 0x6B, 0x4C));
        baize.setColorAt(1, colours::BaizeDark);
        p.fillRect(r, baize);
        p.setPen(QPen(colours::Brass, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The ticker's paper strip and the index label's box.
    for (const QRect& r : {geo_.ticker, geo_.indexLabel}) {
        p.fillRect(r.translated(2, 2), QColor(0, 0, 0, 70));
        FillPaper(p, r);
        p.setPen(QPen(colours::Brass, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void BoardScene::PaintWindowBar(QPainter& p) const {
    for (int m = 0; m < 3; ++m) {
        const QRect r = MenuTitle(m);
        const bool open = view_.openMenu == m;
        p.drawPixmap(r, skin_.PictureInPixels(QString("other/menu%1_%2").arg(kMenuNames[static_cast<std::size_t>(m)], open ? "open" : "normal"), r.size()));
    }
}

void BoardScene::PaintChart(QPainter& p, const QRect& box, const QString& title, const BoardChart& chart) const {
    // The chart picture sits 3 pixels in, under the strip kept for its title.
    p.drawPixmap(box.topLeft() + QPoint(3, ChartTitleHeight()), chart.Picture());
    // The title in gold, as large as fits the box.
    QFont font = skin_.Serif(geo_.large ? 9.4 : 10.5, true);
    // The title shrinks a pixel at a time until it fits the box less 8 pixels, but never below 7
    // pixels; at 7 it is drawn even if wider.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(title) > box.width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(colours::GoldLight);
    p.drawText(QRect(box.left(), box.top() + 1, box.width(), ChartTitleHeight()), Qt::AlignCenter, title);
}

void BoardScene::PaintPanel(QPainter& p, const PanelBox& box) const {
    const PlayerRecord& player = play_.Player(box.seat);
    const bool current = play_.Game().CurrentPlayer == box.seat;
    const QRect r = box.rect;
    p.fillRect(r.translated(2, 3), QColor(0, 0, 0, 70));
    FillPaper(p, r);
    // The player whose turn it is has a gilt frame.
    p.setPen(QPen(current ? colours::Gold : colours::Brass, current ? 2.5 : 1));
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -1, -1));
    if (current) {
        p.setPen(QPen(colours::GoldLight, 1));
        p.drawRect(QRectF(r).adjusted(3, 3, -3.5, -3.5));
    }
    // Name plate with the seat colour, the name in ink.
    const QRect plate(r.left() + geo_.Px(5), r.top() + geo_.Px(4), geo_.Px(140), geo_.Px(16));
    p.drawPixmap(plate, skin_.PictureInPixels(QString("other/nameplate%1").arg(Number(box.seat)), plate.size()));
    p.setFont(skin_.Serif(10.5, true));
    p.setPen(colours::Ink);
    // The name is cut with an ellipsis to the plate's width less 20 pixels.
    p.drawText(plate.adjusted(geo_.Px(17), 0, -geo_.Px(3), 0), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(p.font()).elidedText(Q(player.Name), Qt::ElideRight, plate.width() - geo_.Px(20)));
    // Token and icons after the plate: the token, human or computer, dice, prison, mayor.
    const int icon = geo_.Px(16);
    int x = plate.right() + geo_.Px(6);
    // Icons run left to right after the plate, each centred on the plate's middle and followed by
    // a 3-pixel gap.
    auto drawIcon = [&](const QString& name, int size) {
        const QRect at(x, plate.center().y() - size / 2, size, size);
        p.drawPixmap(at, skin_.PictureInPixels(name, at.size()));
        x += size + geo_.Px(3);
    };
    // The token is drawn at 20 pixels, the other icons at 16.
    drawIcon(QString("other/token%1light").arg(std::clamp<int>(player.Token, 1, 5)), geo_.Px(20));
    drawIcon(player.Status == PlayerStatus::Computer ? "other/iconcomputer" : "other/iconhuman", icon);
    if (current) drawIcon("other/icondice", icon);
    if (player.PrisonTurns > 0) drawIcon("other/iconprison", icon);
    if (play_.Game().Mayor == box.seat) drawIcon("other/iconmayor", icon);
    // The info button shows only on panels made compact by the layout; its picture depends on
    // whether the panel is unfolded.
    if (box.compactByLayout) {
        const QRect info = InfoButton(box);
        p.drawPixmap(info, skin_.PictureInPixels(box.unfolded ? "other/infofold" : "other/infounfold", info.size()));
    }
    // Figures in two columns: caption at the left, amount at the right.
    PlayerRecord shown = player;
    shown.PanelCompact = box.rows < 4 ? 1 : 0;
    const std::vector<PanelFigure> figures = PanelFigures(shown);
    // Figures fill a left column and then a right one; 7 figures give 4 rows, figures 0 to 3 on
    // the left and 4 to 6 on the right.
    const int rows = static_cast<int>(figures.size() + 1) / 2;
    const int top = plate.bottom() + geo_.Px(4);
    // Rows share the height from under the plate to 4 pixels above the panel's bottom.
    const int rowH = (r.bottom() - geo_.Px(4) - top) / rows;
    const int colW = (r.width() - geo_.Px(14)) / 2;
    QFont caption = skin_.Sans(geo_.large ? 8.6 : 10);
    QFont amount = skin_.Serif(geo_.large ? 9 : 10.5, true);
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) {
        const int col = i / rows, row = i % rows;
        const QRect cell(r.left() + geo_.Px(6) + col * (colW + geo_.Px(4)), top + row * rowH, colW, rowH);
        const PanelFigure& f = figures[static_cast<std::size_t>(i)];
        const bool total = f.caption == "Total";
        p.setFont(caption);
        p.setPen(colours::Wood);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, Q(f.caption));
        p.setFont(amount);
        // Total is green, Loans red unless it reads "0", and everything else ink.
        p.setPen(total ? QColor(0x1F, 0x4D, 0x36) : f.caption == "Loans" && f.amount != "0" ? kFall : colours::Ink);
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, Q(f.amount));
        // A faint divider goes under each row except the last in its column.
        if (row + 1 < rows) {
            p.setPen(QPen(QColor(0xB8, 0x86, 0x2B, 60), 1));
            p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        }
    }
}

std::array<BoardScene::MarketRow, 6> BoardScene::MarketRows() const {
    const auto figures = MarketFigures(play_.state.economy, geo_.large, showMarketChanges_);
    std::array<MarketRow, 6> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MarketFigureRow& f = figures[i];
        const QColor colour = ChangeColour(f.change);
        // A rise gets its sign; an unchanged figure none.
        const QString sign = f.change[0] != '-' && colour != colours::Ink ? "+" : "";
        // The first three values are percentages.
        rows[i] = {Q(f.caption), sign + Q(f.change), Q(f.value) + (i < 3 ? "%" : ""), colour};
    }
    return rows;
}

void BoardScene::PaintMarket(QPainter& p) const {
    const auto rows = MarketRows();
    const QRect area = geo_.market.adjusted(geo_.Px(6), geo_.Px(3), -geo_.Px(6), -geo_.Px(3));
    // Six equal rows; pixels left over from the division stay under the last row.
    const int rowH = area.height() / 6;
    const int valueW = geo_.Px(62), changeW = geo_.Px(50);
    for (int i = 0; i < 6; ++i) {
        const MarketRow& row = rows[static_cast<std::size_t>(i)];
        const QRect cell(area.left(), area.top() + i * rowH, area.width(), rowH);
        p.setFont(skin_.Sans(geo_.large ? 8.6 : 10));
        p.setPen(colours::Wood);
        p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, row.caption);
        p.setFont(skin_.Sans(geo_.large ? 8.6 : 10));
        p.setPen(row.changeColour);
        // The change column sits right-aligned just left of the value column.
        p.drawText(QRect(cell.right() - valueW - changeW, cell.top(), changeW, rowH), Qt::AlignRight | Qt::AlignVCenter, row.change);
        p.setFont(skin_.Serif(geo_.large ? 9 : 10.5, true));
        p.setPen(colours::Ink);
        p.drawText(QRect(cell.right() - valueW, cell.top(), valueW, rowH), Qt::AlignRight | Qt::AlignVCenter, row.value);
        if (i < 5) {
            p.setPen(QPen(QColor(0xB8, 0x86, 0x2B, 60), 1));
            p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        }
    }
}

void BoardScene::PaintMovers(QPainter& p, const QRect& box, const QString& title,
                             const std::array<std::optional<MoverRow>, 3>& rows, bool gain) const {
    const QRect area = box.adjusted(geo_.Px(5), geo_.Px(2), -geo_.Px(5), -geo_.Px(2));
    p.setFont(skin_.SmallCaps(geo_.large ? 8.6 : 10));
    p.setPen(colours::Wood);
    // The title takes either the top quarter of the box or the room left of the rows, wrapped.
    if (geo_.moversTitleAbove)
        p.drawText(QRect(area.left(), area.top(), area.width(), area.height() / 4), Qt::AlignLeft | Qt::AlignVCenter, title);
    else
        p.drawText(QRect(area.left(), area.top(), MoverRows(gain).left() - area.left(), area.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    const QFont name = MoverNameFont();
    const QFont figure = skin_.Sans(geo_.large ? 7.8 : 9, true);
    const int priceW = geo_.Px(28), changeW = geo_.Px(28);
    for (int i = 0; i < 3; ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        // An empty slot leaves its row blank; the other rows keep their places.
        if (!row) continue;
        const QRect nameBox = MoverNameBox(gain, i);
        // The cell runs from the name's left across the rows' full width, so change and price line
        // up at the right edge.
        const QRect cell(nameBox.left(), nameBox.top(), MoverRows(gain).width(), nameBox.height());
        // A name wider than its box is set smaller; a renamed company's long name is cut in the middle,
        // keeping its number.
        const fonts::FittedText shown = fonts::FitText(name, Q(row->name), nameBox.width(), Qt::ElideMiddle);
        p.setFont(shown.font);
        p.setPen(colours::Ink);
        p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, shown.text);
        p.setFont(figure);
        // The change colour follows the list, rises blue and falls red, not the sign of the text.
        p.setPen(gain ? kRise : kFall);
        p.drawText(QRect(cell.right() - priceW - changeW, cell.top(), changeW, cell.height()), Qt::AlignRight | Qt::AlignVCenter, Q(row->change));
        p.setPen(colours::Ink);
        p.drawText(QRect(cell.right() - priceW, cell.top(), priceW, cell.height()), Qt::AlignRight | Qt::AlignVCenter, Q(row->price));
    }
}

void BoardScene::PaintTicker(QPainter& p) const {
    const TickerStrip& strip = view_.ticker;
    const QRect area = geo_.ticker.adjusted(2, 1, -2, -1);
    // The clip keeps scrolled items inside the strip and is undone by the restore at the end.
    p.save();
    p.setClipRect(area);
    p.setFont(skin_.Sans(10));
    const QFontMetrics fm(p.font());
    // The baseline centres the text vertically: (height + ascent - descent) / 2 below the top.
    const int baseline = area.top() + (area.height() + fm.ascent() - fm.descent()) / 2;
    // A larger shift moves every item further left, which scrolls the strip.
    int x = area.left() - strip.shift;
    for (const TickerItem& item : strip.items) {
        // Items are in order, so drawing stops at the first item that starts past the right edge.
        if (x > area.right()) break;
        // An item wholly off the left is skipped, but x still advances; with shift 120, width 80
        // and gap 20, the first item ends 20 pixels short of the edge.
        if (x + item.width + strip.gap >= area.left()) {
            p.setPen(colours::Ink);
            p.drawText(QPoint(x, baseline), item.name);
            const int nx = x + fm.horizontalAdvance(item.name);
            p.setPen(item.trend > 0 ? kRise : item.trend < 0 ? kFall : colours::Wood);
            p.drawText(QPoint(nx, baseline), item.change);
            p.setPen(colours::Brass);
            // The separator goes at item.width from the item's start, after the name and change.
            p.drawText(QPoint(x + item.width, baseline), kTickerSeparator);
        }
        x += item.width + strip.gap;
    }
    p.restore();
}

void BoardScene::PaintClock(QPainter& p) const {
    const GameRecord& g = play_.Game();
    // The clock shows only in timed games, and turns light gold once time is up.
    if (g.GameType != GameType::RichestAfterTime) return;
    p.setFont(skin_.Serif(geo_.large ? 13 : 12, true));
    p.setPen(g.TimeUp ? colours::GoldLight : colours::Gold);
    p.drawText(geo_.clock.adjusted(0, 0, -geo_.Px(6), 0), Qt::AlignRight | Qt::AlignVCenter, Q(ClockText(g)));
}

// The game's name in the window bar, and the index change at the left of the ticker.
void BoardScene::PaintGameName(QPainter& p) const {
    // Without a clock the name has the clock's room too; either way it shows whole, smaller if it must.
    QRect room = geo_.gameName.adjusted(geo_.Px(6), 0, -geo_.Px(4), 0);
    // Without a clock the name's room reaches the clock's right end, less 6 pixels.
    if (play_.Game().GameType != GameType::RichestAfterTime) room.setRight(geo_.clock.right() - geo_.Px(6));
    const QFont name = skin_.Serif(geo_.large ? 13 : 12, true);
    p.setPen(colours::Gold);
    // The name is tried from its own pixel size down to that of the 9-point serif.
    DrawWhole(p, room, name, name.pixelSize(), skin_.Serif(9, true).pixelSize(), gameName_);
    p.setFont(skin_.Sans(geo_.large ? 8.6 : 10, true));
    p.setPen(indexColour_);
    // An empty index label shows a neutral ±0.00% placeholder.
    p.drawText(geo_.indexLabel, Qt::AlignCenter, indexLabel_.isEmpty() ? QString("\u00B10.00%") : indexLabel_);
}

}  // namespace tycorra::app

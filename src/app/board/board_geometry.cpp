#include "board/board_geometry.h"

#include <cmath>

namespace tycorra::app {

QRect BoardGeometry::OnBoard(double x, double y, double w, double h) const {
    const int left = board.left() + static_cast<int>(std::lround(x * b));
    const int top = board.top() + static_cast<int>(std::lround(y * b));
    return QRect(left, top, static_cast<int>(std::lround(w * b)), static_cast<int>(std::lround(h * b)));
}

QPoint BoardGeometry::OnBoard(double x, double y) const {
    return QPoint(board.left() + static_cast<int>(std::lround(x * b)), board.top() + static_cast<int>(std::lround(y * b)));
}

int BoardGeometry::Px(double logical) const { return static_cast<int>(std::lround(logical * s)); }

BoardGeometry MakeBoardGeometry(bool largeLayout) {
    BoardGeometry g;
    g.large = largeLayout;
    if (!largeLayout) {
        g.window = QSize(800, 600);
        g.windowBar = QRect(0, 0, 800, 21);
        g.menuBar = QRect(0, 22, 496, 20);
        g.board = QRect(8, 44, 480, 480);
        for (int i = 0; i < 6; ++i) g.buttons[static_cast<std::size_t>(i)] = QRect(static_cast<int>(8 + i * 80.8), 532, 76, 44);
        g.gameName = QRect(496, 22, 220, 20);
        g.clock = QRect(716, 22, 76, 20);
        g.panels = QRect(496, 44, 296, 232);
        g.compactPanelHeight = 58;
        g.market = QRect(496, 280, 296, 74);
        g.gainers = QRect(496, 358, 146, 54);
        g.losers = QRect(646, 358, 146, 54);
        g.indexChart = QRect(496, 416, 146, 82);
        g.fortuneChart = QRect(646, 416, 146, 82);
        g.log = QRect(496, 502, 296, 74);
        g.ticker = QRect(86, 580, 706, 18);
        g.indexLabel = QRect(8, 580, 74, 18);
        return g;
    }
    g.s = 1.28;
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

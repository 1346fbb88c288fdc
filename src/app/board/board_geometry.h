#pragma once
// Where everything of the board window sits, in pixels, for the two layouts. The board picture and the
// six buttons under it are drawn for 800 x 600 and scaled by 1.205 on the large layout, like the squares'
// points of the company data; the column beside the board grows with the window.

#include <QRect>
#include <QRectF>
#include <array>

namespace tycorra::app {

struct BoardGeometry {
    bool large = false;
    double s = 1.0;  // the column, fonts and window bar: 1.28 on the large layout
    double b = 1.0;  // the board picture and its buttons: 1.205 on the large layout
    QSize window;
    QRect windowBar;      // title, game name, clock, minimise and close
    QRect menuBar;        // the three menu pictures
    QRect board;          // the board picture
    std::array<QRect, 6> buttons;
    QRect panels;         // the player panels, stacked from the top
    int compactPanelHeight = 0;
    QRect market;         // the six rate and index rows
    QRect gainers, losers;
    QRect indexChart, fortuneChart;
    QRect log;            // the game log with its scroll bar at the right
    QRect ticker;
    QRect indexLabel;     // the index change at the left end of the ticker
    QRect gameName;       // the game's name and, in "Richest after time", the clock
    QRect clock;

    // A rectangle of the board picture (board pixels) in window pixels.
    QRect OnBoard(double x, double y, double w, double h) const;
    QPoint OnBoard(double x, double y) const;
    int Px(double logical) const;  // a column size in pixels
};

BoardGeometry MakeBoardGeometry(bool largeLayout);

}  // namespace tycorra::app

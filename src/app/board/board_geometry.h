#pragma once
// Where everything of the board window sits, in pixels, for the two layouts. The board picture and the
// six buttons under it are drawn for 800 x 600 and scaled by 1.205 on the large layout, like the squares'
// points of the company data; the column beside the board grows with the window.

#include <QRect>
#include <QRectF>
#include <array>
#include <vector>
#include "game/core/ids.h"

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
    bool moversTitleAbove = true;  // side by side with the title above the rows, or stacked with it at the left
    QRect indexChart, fortuneChart;
    QRect log;            // the game log with its scroll bar at the right
    QRect ticker;
    QRect indexLabel;     // the index change at the left end of the ticker
    QRect gameName;       // the game's name and, in "Richest after time", the clock
    QRect clock;

    // A rectangle of the board picture (board pixels) in window pixels.
    QRect OnBoard(double x, double y, double w, double h) const;
    QRect OnBoard(const QRectF& r) const { return OnBoard(r.x(), r.y(), r.width(), r.height()); }
    QPoint OnBoard(double x, double y) const;
    int Px(double logical) const;  // a column size in pixels
};

BoardGeometry MakeBoardGeometry(bool largeLayout);

// A player panel's place in the column and how many rows of figures it has: 4 for the full form, 2 for the
// compact one.
struct PanelSlot {
    QRect rect;
    int rows = 0;
};
// How the panels sit in the column, in seat order from the top. fullForm says which panels show the full
// form. When they fit, a full panel takes the room of two compact ones; when an unfolded panel makes them
// too tall, the rows share the column evenly instead, every panel keeping all its rows, and the panels
// close up (no gap between them) if the rows would otherwise be lower than minRow. overhead is a panel's
// height without its rows (name plate and margins); gap is the space under each panel.
std::vector<PanelSlot> StackPanels(const QRect& column, int unit, int overhead, int gap, int minRow,
                                   const std::vector<bool>& fullForm);

// Fixed places on the board picture, in board pixels (800 x 600 layout).
// A business group's plate (72 x 52): its name ribbon and four building slots.
QRectF GroupPlateOnBoard(int group);
// The dice cup (120 x 120), the two big dice's resting points on it, and the small dice beside it.
constexpr int kCupSize = 120, kBigDie = 22, kSmallDie = 12;
inline constexpr QPoint kCupOnBoard(180, 198);
inline constexpr std::array<QPoint, 2> kDiceRestOnCup = {QPoint(34, 86), QPoint(64, 86)};
// The prison picture covers square 10.
inline constexpr QRect kPrisonOnBoard(96, 420, 36, 60);
// A token at full size; tokens sharing a square may cover at most this share of one another's face.
constexpr int kTokenSize = 28;
constexpr double kTokenOverlap = 0.25;

// The board picture's 45 squares in board pixels (800 x 600 layout): the corner square 1 at the bottom
// right, then clockwise round the board.
QRectF SquareOnBoard(int square);
// The group band along a company square's inner edge, where its name is written; empty on event squares.
QRectF BandOnBoard(int square);
// The owner label of a site (30 x 14) and the row of its building and infrastructure icons (30 x 12).
QRectF SiteLabelOnBoard(CompanyId company);
QRectF SiteIconsOnBoard(CompanyId company);
// Where tokens may stand on a square: the square without its band and the strip of its owner label.
QRectF TokenZoneOnBoard(int square);
// Places for count tokens of at most maxSize in a zone: the largest size at which they stay inside the
// zone and no two overlap by more than overlapLimit of a token's area, in the best of a row, a column,
// a diagonal pair or a two by two cluster.
std::vector<QRectF> SpreadTokens(const QRectF& zone, int count, double maxSize, double overlapLimit);
// The share of a's area that b covers.
double OverlapShare(const QRectF& a, const QRectF& b);

}  // namespace tycorra::app

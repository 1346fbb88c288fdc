#pragma once
// The board window (where the game is played): the board with its sites, tokens and dice cup, the player
// panels, the six action buttons, the market figures, the movers lists, the two charts, the stock ticker,
// the game log, and a window bar of the game's own with three picture menus.
//
// The window holds the parts and hands them Qt's events:
//   board_scene.h        what is drawn, from the state and the view's own state, and what lies where
//   board_controller.h   what the buttons, keys, clicks and menus do; saving, the pause and the exit;
//                        the board's timers (turn_timer.h runs the rules' turn schedule)
//   business_screens.h   the business screens: where they open and which takes a click on a site
//   animated_dice_cup.h, token_walk.h, stock_ticker.h, site_marker.h   the animations

#include <QWidget>
#include <array>
#include <memory>

#include "app/board/board_scene.h"
#include "game/core/table.h"

namespace tycorra::app {

class Program;
class ActionButton;
class LogPane;
class MenuOverlay;
class AnimatedDiceCup;
class TokenWalk;
class StockTicker;
class SiteMarker;
class BusinessScreens;
class BoardController;

class BoardWindow : public QWidget {
    Q_OBJECT
public:
    explicit BoardWindow(Program& program);
    ~BoardWindow() override;

    BoardScene& Scene() { return scene_; }
    const BoardScene& Scene() const { return scene_; }
    BoardController& Controller() const { return *controller_; }
    BusinessScreens& Screens() const { return *screens_; }
    AnimatedDiceCup& DiceCup() const { return *cup_; }
    TokenWalk& Walk() const { return *walk_; }
    StockTicker& Ticker() const { return *ticker_; }
    SiteMarker& Marker() const { return *marker_; }
    LogPane* Log() const { return log_; }
    MenuOverlay* Menus() const { return menus_; }
    ActionButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }

    // What the rules ask to be drawn again.
    void Redraw(tycorra::Redraw what);
    // The window's caption and the game name label (a new game by its type, an opened one by its file).
    void SetTitles(const std::string& caption, const std::string& label);
    // Enables or disables the six action buttons.
    void SetBoardEnabled(bool enabled);
    // The current player's token as the pointer over the board, when the option is on.
    void UpdateCursor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A company square's tooltip: its full name and its owner.
    bool event(QEvent* event) override;

private:
    Program& program_;
    BoardScene scene_;
    LogPane* log_;
    MenuOverlay* menus_;
    std::array<ActionButton*, 6> buttons_{};
    AnimatedDiceCup* cup_;
    TokenWalk* walk_;
    StockTicker* ticker_;
    SiteMarker* marker_;
    BusinessScreens* screens_;
    std::unique_ptr<BoardController> controller_;
    bool minimisedHold_ = false;
};

}  // namespace tycorra::app

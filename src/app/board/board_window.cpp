/*
 * Builds the borderless board window and passes Qt's events on to the scene and the controller.
 * The constructor places the child widgets at the scene's geometry and gives each animation a
 * reference to a field of the scene's view, so a frame changes what the scene paints. Each
 * animation's Frame signal then repaints only the area it moves. Clicks, double clicks and
 * tooltips are hit-tested into a BoardSpot by the scene before the controller or the tooltip acts
 * on them. Redraws the rules ask for go through Redraw, which repaints the rectangle the scene
 * returns, and minimising holds the controller's timers until the window is restored.
 */
#include "app/board/board_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "app/board/action_button.h"
#include "app/board/animated_dice_cup.h"
#include "app/board/board_controller.h"
#include "app/board/business_screens.h"
#include "app/board/log_pane.h"
#include "app/board/menu_overlay.h"
#include "app/board/site_marker.h"
#include "app/board/stock_ticker.h"
#include "app/board/token_walk.h"
#include "app/core/program.h"
#include "app/presentation/skin.h"
#include "game/board/board_view.h"
#include "game/board/turn_phase.h"

namespace tycorra::app {

namespace {

// In the order of geo.buttons: a button's index here is the index ButtonReleased receives.
const std::array<const char*, 6> kButtonNames = {"throw", "stockexchange", "buildings", "bonds", "bank", "companies"};

}  // namespace

BoardWindow::BoardWindow(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), program_(program),
      scene_(program.GamePlay(), program.Look(), program.Look().LargeLayout(), devicePixelRatioF()) {
    setObjectName("boardWindow");
    setWindowTitle("Tycorra II");
    const BoardGeometry& geo = scene_.Geometry();
    setFixedSize(geo.window);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Skin& skin = program.Look();

    log_ = new LogPane(skin, geo.large, this);
    log_->setGeometry(geo.log);
    log_->Bar()->SetClickSound([&program] { program.Sound(Sound::Click); });

    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new ActionButton(skin, kButtonNames[i], this);
        buttons_[i]->setGeometry(geo.buttons[i]);
    }
    menus_ = new MenuOverlay(skin, geo.s, this);
    menus_->SetTitles({scene_.MenuTitle(0), scene_.MenuTitle(1), scene_.MenuTitle(2)});

    BoardView& view = scene_.View();
    // The cup, the walk and the ticker write into fields of scene_'s view, which Paint reads;
    // scene_ is a member, so those fields live as long as the window.
    cup_ = new AnimatedDiceCup(view.cup, this);
    walk_ = new TokenWalk(view.tokenWalking, this);
    ticker_ = new StockTicker(program.GamePlay().state, skin.Sans(10), view.ticker, this);
    // The screens are created before the marker because both the marker's test and the scene's
    // marked-sites function call screens_.
    screens_ = new BusinessScreens(program, *this);
    marker_ = new SiteMarker([this] { return !screens_->MarkedSites().empty(); }, view.markerLit, this);
    scene_.SetMarkedSites([this] { return screens_->MarkedSites(); });
    // The controller is created last, after every part it can reach through the window exists.
    controller_ = std::make_unique<BoardController>(program, *this);

    // The cup's frames repaint only the cup area; the walk and the marker repaint the whole board.
    connect(cup_, &BoardAnimation::Frame, this, [this] { update(scene_.CupArea()); });
    connect(walk_, &BoardAnimation::Frame, this, [this] { update(scene_.Geometry().board); });
    connect(marker_, &BoardAnimation::Frame, this, [this] { update(scene_.Geometry().board); });
    // Each ticker frame also serves as a regular check for menus left open on an inactive window.
    connect(ticker_, &BoardAnimation::Frame, this, [this] {
        update(scene_.Geometry().ticker);
        // While the board is not the active window, open menus close.
        if (menus_->isVisible() && !isActiveWindow() && QApplication::activeWindow()) menus_->CloseMenus();
    });
    connect(screens_, &BusinessScreens::SiteShown, marker_, &SiteMarker::Mark);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        connect(buttons_[i], &ActionButton::Released, this,
                [this, i](bool armed) { controller_->ButtonReleased(static_cast<int>(i), armed); });
    connect(menus_, &MenuOverlay::Activated, this, [this](const QString& action) { controller_->MenuAction(action); });
    connect(menus_, &MenuOverlay::Closed, this, [this] { update(scene_.Geometry().menuBar); });
}

// The controller's timers are stopped first, before the window's parts are destroyed.
BoardWindow::~BoardWindow() { controller_->StopTimers(); }

void BoardWindow::Redraw(tycorra::Redraw what) {
    // A cursor change only swaps the pointer and needs no repaint.
    if (what == tycorra::Redraw::Cursor) {
        UpdateCursor();
        return;
    }
    // A panels redraw lays the panels out again from the state before the scene reports the area
    // to repaint.
    if (what == tycorra::Redraw::Panels) LayoutPanels(program_.GamePlay().state);
    update(scene_.Redraw(what));
}

void BoardWindow::SetTitles(const std::string& caption, const std::string& label) {
    setWindowTitle(QString::fromStdString(caption));
    scene_.SetGameName(QString::fromStdString(label));
    update();
}

void BoardWindow::SetBoardEnabled(bool enabled) {
    for (ActionButton* b : buttons_) b->setEnabled(enabled);
}

void BoardWindow::UpdateCursor() {
    const Play& play = program_.GamePlay();
    const Seat seat = play.Game().CurrentPlayer;
    const BoardGeometry& geo = scene_.Geometry();
    const bool overBoard = geo.board.contains(mapFromGlobal(QCursor::pos()));
    // No token pointer if the option is off, no seat is current, or the pointer is outside the
    // board.
    if (!play.options.TokenCursor || !IsSeat(seat) || !overBoard) {
        unsetCursor();
        return;
    }
    const int size = static_cast<int>(std::lround(kTokenSize * geo.b));
    // The token number is clamped, so the picture name stays within token1light to token5light.
    const QPixmap token = program_.Look().PictureInPixels(QString("other/token%1light").arg(std::clamp<int>(play.Player(seat).Token, 1, 5)), QSize(size, size));
    // The pointer's point is the token's top-left corner, so the token hangs beside what it points at and
    // leaves the tokens and owner labels under it in sight.
    setCursor(QCursor(token, 1, 1));
}

// --- Qt's events -------------------------------------------------------------------------------------

void BoardWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The open menu is copied into the view just before painting, so the scene draws that menu's
    // title as open.
    scene_.View().openMenu = menus_->OpenMenu();
    scene_.Paint(p, event->rect());
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    if (!controller_->KeyPressed(*event)) QWidget::keyPressEvent(event);
}

void BoardWindow::mousePressEvent(QMouseEvent* event) {
    // Only the left button counts, at the spot the scene finds under the point.
    if (event->button() == Qt::LeftButton) controller_->Pressed(scene_.SpotAt(event->position().toPoint()));
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on the window icon asks to exit, the same as closing.
    if (scene_.SpotAt(event->position().toPoint()).kind == BoardSpot::WindowIcon) controller_->RequestExit();
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event) {
    // The current player's token is the pointer over the board when the option is on.
    const bool overBoard = scene_.Geometry().board.contains(event->position().toPoint());
    // UpdateCursor runs only when the pointer's side of the board edge disagrees with the cursor
    // kind: entering the board with the arrow changes it, moving within the board with the token
    // already shown does not.
    if (overBoard != (cursor().shape() == Qt::BitmapCursor)) UpdateCursor();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // Only a close the program started is accepted; any other close is refused and handed to the
    // controller's exit request.
    if (program_.Closing()) {
        controller_->StopTimers();
        menus_->CloseMenus();
        event->accept();
        return;
    }
    event->ignore();
    controller_->RequestExit();
}

void BoardWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Minimising is undone while a throw runs. Otherwise minimisedHold_ makes sure HoldTimers
        // runs once per minimise and ResumeTimers runs only after a hold.
        if (isMinimized()) {
            if (Busy(program_.GamePlay().Game())) {
                showNormal();  // not while a throw runs
            } else if (!minimisedHold_) {
                minimisedHold_ = true;
                controller_->HoldTimers();
            }
        } else if (minimisedHold_) {
            minimisedHold_ = false;
            controller_->ResumeTimers();
        }
    }
    // Menus close only when another window of the application became active; when the whole
    // application loses focus, activeWindow is null and they stay open.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && QApplication::activeWindow())
        menus_->CloseMenus();
    QWidget::changeEvent(event);
}

bool BoardWindow::event(QEvent* event) {
    // Tooltip events are taken only while a game is on, and returning true keeps Qt's default
    // tooltip handling out; over anything but a site, any shown tip is hidden.
    if (event->type() == QEvent::ToolTip && program_.GamePlay().Game().GameType != GameType::None) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const BoardSpot spot = scene_.SpotAt(help->pos()); spot.kind == BoardSpot::Site)
            QToolTip::showText(help->globalPos(), scene_.SiteTip(ToCompany(spot.index)), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tycorra::app

/*
 * Draws and drives the board's picture menus as a layer stretched over the whole parent window.
 * Open keeps its own copy of the three item lists and builds the first level under the chosen
 * title. Hover trims the stack of open levels back to the one under the pointer and pushes a level
 * for a submenu. A press on an ordinary item closes everything and then emits the item's action.
 * Each level points at an item vector inside menus_, so those vectors must stay alive while the
 * levels exist, and level geometry is clamped to the overlay's own size, which Open sets before
 * building.
 */
#include "app/board/menu_overlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {
const QColor kHighlightText(250, 246, 236);
// Unscaled pixel sizes, each multiplied by scale_ and rounded: minimum menu width, row height,
// separator height and top and bottom padding; at scale 1.5 a row is lround(25.5) = 26 pixels.
constexpr double kWidth = 180, kItem = 17, kLine = 7, kPad = 4;
}  // namespace

MenuOverlay::MenuOverlay(const Skin& skin, double scale, QWidget* parent) : QWidget(parent), skin_(skin), scale_(scale) {
    setObjectName("menus");
    setMouseTracking(true);
    hide();
}

QFont MenuOverlay::ItemFont() const {
    QFont font = fonts::Face(fonts::kSans);
    font.setPixelSize(static_cast<int>(std::lround(11 * scale_)));
    return font;
}

int MenuOverlay::ItemHeight(const MenuItem& item) const {
    return static_cast<int>(std::lround((item.separator ? kLine : kItem) * scale_));
}

MenuOverlay::Level MenuOverlay::MakeLevel(const std::vector<MenuItem>& items, QPoint topLeft) const {
    // Height is the padding at both ends plus every row; at scale 1, three items and one separator
    // give 8 + 3*17 + 7 = 66.
    int h = static_cast<int>(std::lround(2 * kPad * scale_));
    for (const MenuItem& item : items) h += ItemHeight(item);
    // As wide as the longest item needs, and never narrower than the marker picture was drawn for.
    int textWidth = 0;
    const QFontMetrics fm(ItemFont());
    for (const MenuItem& item : items) textWidth = std::max(textWidth, fm.horizontalAdvance(QString::fromStdString(item.text)));
    // The 44 scaled pixels cover at least the 18-pixel text inset on both sides used in paintEvent
    // plus the 3-pixel item margins.
    const int menuWidth = std::max(static_cast<int>(std::lround(kWidth * scale_)), textWidth + static_cast<int>(std::lround(44 * scale_)));
    QRect r(topLeft, QSize(menuWidth, h));
    // Keep a submenu inside the window.
    if (r.right() > width() - 2) r.moveRight(width() - 2);
    if (r.bottom() > height() - 2) r.moveBottom(height() - 2);
    // A new level has no item lit; its items pointer refers to the vector passed in, which lives
    // in menus_.
    return Level{&items, r, -1};
}

void MenuOverlay::Open(int menu, std::array<std::vector<MenuItem>, 3> menus) {
    // Hover reopens with Open(m, menus_), which copies menus_ into the argument, so moving that
    // copy in leaves no level pointing at freed items once levels_ is cleared below.
    menus_ = std::move(menus);
    menu_ = menu;
    // Covering the whole parent is what lets a press outside the menus reach this widget and close
    // them.
    setGeometry(parentWidget()->rect());
    levels_.clear();
    const QRect title = titles_[static_cast<std::size_t>(menu)];
    // The first level hangs 2 pixels below its title picture, left edges aligned.
    levels_.push_back(MakeLevel(menus_[static_cast<std::size_t>(menu)], QPoint(title.left(), title.bottom() + 2)));
    show();
    raise();
    update();
}

void MenuOverlay::CloseMenus() {
    // Guards against a second Closed signal when the menus are already shut.
    if (!isVisible()) return;
    hide();
    levels_.clear();
    menu_ = -1;
    emit Closed();
}

QRect MenuOverlay::ItemRect(int level, int item) const {
    const Level& l = levels_[static_cast<std::size_t>(level)];
    // An item's top is the level's top plus the padding plus the heights of all items before it;
    // at scale 1, item 2 after an item and a separator starts 4 + 17 + 7 = 28 pixels down.
    int y = l.rect.top() + static_cast<int>(std::lround(kPad * scale_));
    for (int i = 0; i < item; ++i) y += ItemHeight((*l.items)[static_cast<std::size_t>(i)]);
    return QRect(l.rect.left() + 3, y, l.rect.width() - 6, ItemHeight((*l.items)[static_cast<std::size_t>(item)]));
}

bool MenuOverlay::Hit(QPoint at, int& level, int& item) const {
    // Searching from the deepest level first lets a submenu that overlaps its parent take the
    // point.
    for (int l = static_cast<int>(levels_.size()) - 1; l >= 0; --l) {
        if (!levels_[static_cast<std::size_t>(l)].rect.contains(at)) continue;
        level = l;
        item = -1;
        const auto& items = *levels_[static_cast<std::size_t>(l)].items;
        // The item stays -1 when the point lies on the padding or border of a level.
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (ItemRect(l, i).contains(at)) item = i;
        return true;
    }
    return false;
}

void MenuOverlay::Hover(QPoint at) {
    // Moving onto another menu's picture opens that menu in its place.
    for (int m = 0; m < 3; ++m)
        if (m != menu_ && titles_[static_cast<std::size_t>(m)].contains(at)) {
            Open(m, menus_);
            return;
        }
    int level = -1, item = -1;
    if (!Hit(at, level, item)) return;
    Level& l = levels_[static_cast<std::size_t>(level)];
    // The padding and separators leave the current highlight and open submenus as they are.
    if (item < 0 || (*l.items)[static_cast<std::size_t>(item)].separator) return;
    const MenuItem& m = (*l.items)[static_cast<std::size_t>(item)];
    // Re-hovering the lit item whose submenu is already open keeps that submenu and any deeper
    // ones.
    if (l.hovered == item && static_cast<int>(levels_.size()) > level + 1) return;
    // A disabled item is not lit, but the levels beyond it are still trimmed.
    l.hovered = m.enabled ? item : -1;
    levels_.resize(static_cast<std::size_t>(level + 1));
    if (!m.submenu.empty()) {
        const QRect r = ItemRect(level, item);
        // The submenu overlaps its parent's right edge by 2 pixels and is raised by the padding so
        // its first row lines up with the hovered row.
        levels_.push_back(MakeLevel(m.submenu, QPoint(l.rect.right() - 2, r.top() - static_cast<int>(kPad * scale_))));
    }
    update();
}

void MenuOverlay::mouseMoveEvent(QMouseEvent* event) { Hover(event->position().toPoint()); }

void MenuOverlay::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    for (int m = 0; m < 3; ++m)
        if (titles_[static_cast<std::size_t>(m)].contains(at)) {
            // Pressing the open menu's title closes it; pressing another title switches to that
            // menu.
            if (m == menu_)
                CloseMenus();
            else
                Open(m, menus_);
            return;
        }
    int level = -1, item = -1;
    if (!Hit(at, level, item)) {
        CloseMenus();  // a press outside the menus closes them and goes no further
        return;
    }
    // A press on a level's padding or border does nothing and keeps the menus open.
    if (item < 0) return;
    const MenuItem& m = (*levels_[static_cast<std::size_t>(level)].items)[static_cast<std::size_t>(item)];
    if (m.separator || !m.enabled) return;
    if (!m.submenu.empty()) {
        // Pressing an item with a submenu only opens that submenu, as hovering would.
        Hover(at);
        return;
    }
    // The action is taken first, then the menus close, so Closed is emitted before Activated.
    const QString action = QString::fromStdString(m.action);
    CloseMenus();
    emit Activated(action);
}

void MenuOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(ItemFont());
    const int inset = static_cast<int>(std::lround(18 * scale_));
    const QSize check(static_cast<int>(std::lround(10 * scale_)), static_cast<int>(std::lround(10 * scale_)));
    const QSize arrow(static_cast<int>(std::lround(6 * scale_)), static_cast<int>(std::lround(9 * scale_)));
    // Levels are painted in order, so each submenu covers the parent it overlaps.
    for (int l = 0; l < static_cast<int>(levels_.size()); ++l) {
        const Level& level = levels_[static_cast<std::size_t>(l)];
        // A paper card with a brass edge and a soft shadow.
        p.fillRect(level.rect.translated(3, 4), QColor(0, 0, 0, 70));
        QLinearGradient paper(level.rect.topLeft(), level.rect.bottomLeft());
        paper.setColorAt(0, QColor(0xFF, 0xFB, 0xEA));
        paper.setColorAt(1, colours::PaperDark);
        p.fillRect(level.rect, paper);
        p.setPen(QPen(colours::Brass, 1.5));
        p.drawRect(QRectF(level.rect).adjusted(0.75, 0.75, -0.75, -0.75));
        const auto& items = *level.items;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const MenuItem& item = items[static_cast<std::size_t>(i)];
            const QRect r = ItemRect(l, i);
            if (item.separator) {
                p.drawPixmap(QRect(r.left() + 2, r.center().y() - 2, r.width() - 4, 4),
                             skin_.PictureInPixels("other/menuline", QSize(r.width() - 4, 4)));
                continue;
            }
            // Only an enabled hovered item gets the marker picture and the light text colour.
            const bool lit = i == level.hovered && item.enabled;
            if (lit) p.drawPixmap(r, skin_.PictureInPixels("other/menumarker", r.size()));
            const QColor ink = !item.enabled ? colours::MenuDisabled : lit ? kHighlightText : colours::MenuText;
            // The check picture is centred in the left inset, before the text.
            if (item.checkable && item.checked)
                p.drawPixmap(QRect(QPoint(r.left() + (inset - check.width()) / 2, r.center().y() - check.height() / 2), check),
                             skin_.PictureInPixels("other/menucheck", check));
            p.setPen(ink);
            p.drawText(r.adjusted(inset, 0, -inset, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(item.text));
            if (!item.submenu.empty())
                p.drawPixmap(QRect(QPoint(r.right() - inset / 2 - arrow.width(), r.center().y() - arrow.height() / 2), arrow),
                             skin_.PictureInPixels("other/menuarrow", arrow));
        }
    }
}

}  // namespace tycorra::app

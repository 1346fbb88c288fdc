#pragma once
// The board's three picture menus. While a menu is open this layer covers the whole board window: it
// draws the open menu and its submenus, highlights the item under the pointer, and swallows a press
// outside the menus, which closes them.

#include <QWidget>
#include <array>
#include <vector>

#include "game/board/board_view.h"

namespace tycorra::app {

class Skin;

class MenuOverlay : public QWidget {
    Q_OBJECT
public:
    MenuOverlay(const Skin& skin, double scale, QWidget* parent);

    // The three menu pictures in the menu bar (window pixels); set by the board.
    void SetTitles(std::array<QRect, 3> titles) { titles_ = titles; }
    const std::array<QRect, 3>& Titles() const { return titles_; }
    // Opens top menu m (0 file, 1 preferences, 2 help) with the items given.
    void Open(int menu, std::array<std::vector<MenuItem>, 3> menus);
    void CloseMenus();
    int OpenMenu() const { return isVisible() ? menu_ : -1; }
    // The rectangle of item i of open level l (0 the menu, 1.. its submenus), for tests.
    QRect ItemRect(int level, int item) const;
    int Levels() const { return static_cast<int>(levels_.size()); }

signals:
    void Activated(const QString& action);
    void Closed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Level {
        const std::vector<MenuItem>* items = nullptr;
        QRect rect;
        int hovered = -1;
    };
    Level MakeLevel(const std::vector<MenuItem>& items, QPoint topLeft) const;
    int ItemHeight(const MenuItem& item) const;
    QFont ItemFont() const;
    // The level and item under a point; false when outside every open menu.
    bool Hit(QPoint at, int& level, int& item) const;
    void Hover(QPoint at);

    const Skin& skin_;
    double scale_;
    std::array<QRect, 3> titles_{};
    std::array<std::vector<MenuItem>, 3> menus_;
    std::vector<Level> levels_;
    int menu_ = -1;
};

}  // namespace tycorra::app

/*
 * A modal, frameless dialog that paints the skin's frame and title over its whole area and moves
 * with a drag of the left button anywhere on it. Its size is fixed from logical units, At scales
 * points the same way, and CentreOn and MoveOnScreen keep the window within one screen's available
 * area.
 */
#include "app/presentation/skinned_dialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <QPainter>

#include "app/presentation/skin.h"

namespace tycorra::app {

SkinnedDialog::SkinnedDialog(const Skin& skin, QString title, QSizeF logicalSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), skin_(skin), title_(std::move(title)) {
    setFixedSize(skin.Px(logicalSize.width()), skin.Px(logicalSize.height()));
    // An empty title still gives the window a name.
    setWindowTitle(title_.isEmpty() ? QStringLiteral("Tycorra II") : title_);
    setModal(true);
}

void SkinnedDialog::SetTitle(const QString& title) {
    title_ = title;
    setWindowTitle(title);
    update();
}

QPoint SkinnedDialog::At(double x, double y) const { return QPoint(skin_.Px(x), skin_.Px(y)); }

void SkinnedDialog::CentreOn(const QRect& area) {
    QRect r(QPoint(0, 0), size());
    r.moveCenter(area.center());
    MoveOnScreen(r);
}

void SkinnedDialog::MoveOnScreen(QRect wanted) {
    // Wholly on the screen that holds the middle of the place wanted, whatever the window it is placed
    // by overhangs.
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // With room from 0 to 1919 and an 800-wide dialog wanted at 1500, it moves to 1120; a
        // dialog wider than the room goes to the left edge.
        wanted.moveLeft(std::clamp(wanted.left(), room.left(), std::max(room.left(), room.right() + 1 - wanted.width())));
        wanted.moveTop(std::clamp(wanted.top(), room.top(), std::max(room.top(), room.bottom() + 1 - wanted.height())));
    }
    move(wanted.topLeft());
}

void SkinnedDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    skin_.PaintDialog(painter, rect(), title_);
}

void SkinnedDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
    dragging_ = true;
    // The offset from the window's corner keeps the grab point under the cursor instead of jumping
    // the corner there.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void SkinnedDialog::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragOffset_);
}

void SkinnedDialog::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

void SkinnedDialog::KeepKeysForScreen() {
    // Only buttons present at the call lose focus; keys then reach the dialog or another focusable
    // child.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->setFocusPolicy(Qt::NoFocus);
}

bool SkinnedDialog::PressOnClosingKey(QKeyEvent* event, QAbstractButton* button) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            button->click();
            return true;
        default:
            return false;
    }
}

}  // namespace tycorra::app

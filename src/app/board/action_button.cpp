/*
 * Implements the action button: a left press inside the rim sets pushed_ and repaints with the
 * pushed picture. The release clears pushed_ and emits Released, telling whether the release point
 * is still inside the rim. A change of the enabled state also drops the pushed state. Each face is
 * looked up in the skin by name and face and scaled to the widget's size.
 */
#include "app/board/action_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/presentation/skin.h"

namespace tycorra::app {

ActionButton::ActionButton(const Skin& skin, const QString& name, QWidget* parent)
    : QWidget(parent), skin_(skin), name_(name) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

// On a 100x40 button, points from (6,6) through (93,33) are inside.
bool ActionButton::InsideRim(QPoint at) const { return rect().adjusted(kRim, kRim, -kRim, -kRim).contains(at); }

void ActionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QString face = !isEnabled() ? "disabled" : pushed_ ? "pushed" : "normal";
    p.drawPixmap(rect(), skin_.PictureInPixels("buttons/board_" + name_ + "_" + face, size()));
}

void ActionButton::mousePressEvent(QMouseEvent* event) {
    // A press on the rim leaves pushed_ false, so its release emits nothing.
    if (event->button() != Qt::LeftButton || !InsideRim(event->position().toPoint())) return;
    pushed_ = true;
    update();
}

void ActionButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool wasPushed = pushed_;
    pushed_ = false;
    update();
    // Moving the pointer onto the rim or outside before letting go emits false, so the board does
    // not run the action.
    if (wasPushed) emit Released(InsideRim(event->position().toPoint()));
}

void ActionButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // A button disabled or enabled while held loses its pushed state, so the later release
        // emits no Released.
        pushed_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tycorra::app

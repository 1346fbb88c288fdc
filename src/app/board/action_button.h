#pragma once
// One of the six action buttons under the board: a normal, a pushed and a disabled picture. A press
// shows the pushed face; the release arms the button only when the pointer is at least 6 pixels inside
// every edge, so that a press let go on the rim does nothing.

#include <QWidget>
#include <functional>

namespace tycorra::app {

class Skin;

class ActionButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRim = 6;

    // name: buttons/board_<name>_normal, _pushed and _disabled.
    ActionButton(const Skin& skin, const QString& name, QWidget* parent);
    bool Pushed() const { return pushed_; }
    // True when a release at this point arms the button.
    bool InsideRim(QPoint at) const;

signals:
    // The release set (true) or cleared (false) the armed flag; the board runs the action when armed.
    void Released(bool armed);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const Skin& skin_;
    QString name_;
    bool pushed_ = false;
};

}  // namespace tycorra::app

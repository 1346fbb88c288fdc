#pragma once
// A modal screen in the game's frame: wooden edges, brass rims, a paper panel and the title on the top
// bar. It has no system frame and can be dragged by its background.

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPoint>

namespace tycorra::app {

class Skin;

class SkinnedDialog : public QDialog {
    Q_OBJECT
public:
    SkinnedDialog(const Skin& skin, QString title, QSizeF logicalSize, QWidget* parent = nullptr);

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    // A point of the paper panel in pixels from logical units measured from the dialog's top left.
    QPoint At(double x, double y) const;
    // Centres the dialog on a rectangle of the screen (the board window's, during a game), keeping it
    // wholly on the screen.
    void CentreOn(const QRect& area);
    // Moves the dialog to the place wanted, or as near it as keeps it wholly on the screen that holds it.
    void MoveOnScreen(QRect wanted);

protected:
    const Skin& skin_;
    // Escape, Enter and Space press the button (the OK of a screen that only shows something); returns
    // whether the key was one of them.
    static bool PressOnClosingKey(QKeyEvent* event, QAbstractButton* button);
    // The screen's buttons and switches take no focus, so that Enter and Space reach the screen's own keys
    // instead of pressing whichever button the focus landed on. Called once they are made.
    void KeepKeysForScreen();
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString title_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace tycorra::app

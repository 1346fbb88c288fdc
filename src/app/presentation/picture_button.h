#pragma once
// A button drawn from pictures: a normal face, a pushed face (while the mouse is held on it) and a
// disabled face, with its caption engraved in small capitals. Plays the click sound when pressed.

#include <QAbstractButton>
#include <functional>

namespace tycorra::app {

class Skin;

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    // face: the pictures buttons/<face>_normal, _pushed and _disabled; logicalSize in 800 x 600 units.
    PictureButton(const Skin& skin, const QString& face, QSizeF logicalSize, const QString& caption,
                  QWidget* parent = nullptr);

    // Called on every click before clicked() is emitted: the click sound.
    void SetClickSound(std::function<void()> sound) { clickSound_ = std::move(sound); }
    void SetCaptionSize(double logicalPixels) { captionSize_ = logicalPixels; update(); }
    // A selected button (the player's pick among several) wears a gold frame.
    void SetSelected(bool selected) { selected_ = selected; update(); }
    QSize sizeHint() const override { return size_; }
    // The caption's font: small capitals, made smaller where the caption would not fit on the plate.
    QFont CaptionFont() const;
    // The room the caption has on the plate, inside its rim.
    QRect CaptionRect() const;
    // The width in 800 x 600 units a plate needs for a caption at its full size.
    static double WidthFor(const Skin& skin, const QString& caption, double logicalHeight);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

private:
    const Skin& skin_;
    QString face_;
    QSize size_;
    double captionSize_;
    std::function<void()> clickSound_;
    bool selected_ = false;
};

// A check box drawn as a brass-rimmed box with an engraved tick; its caption (one or two lines) toggles
// it too.
class BrassCheck : public QAbstractButton {
    Q_OBJECT
public:
    BrassCheck(const Skin& skin, const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void SetCaptionColour(QColor colour) { captionColour_ = colour; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Skin& skin_;
    QColor captionColour_;
};

}  // namespace tycorra::app

/*
 * Draws the game's two kinds of picture button. A PictureButton picks its face picture from its
 * state, paints the caption over it and keeps face and caption as one drawing in the skin, under a
 * key made of the picture's stamp, the caption, the caption size and the pixel size; the selection
 * frame and the focus ring go on top at every paint. A BrassCheck is a checkable button that draws
 * a check-box picture with its caption to the right.
 */
#include "app/presentation/picture_button.h"

#include <QKeyEvent>
#include <algorithm>
#include <QPainter>

#include "app/presentation/skin.h"

namespace tycorra::app {

// The caption size stays in logical units, 0.4 of the logical height: a plate 40 units high gets a
// 16-unit caption.
PictureButton::PictureButton(const Skin& skin, const QString& face, QSizeF logicalSize, const QString& caption,
                             QWidget* parent)
    : QAbstractButton(parent),
      skin_(skin),
      face_(face),
      size_(skin.Px(logicalSize.width()), skin.Px(logicalSize.height())),
      captionSize_(logicalSize.height() * 0.4) {
    setText(caption);
    setFixedSize(size_);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Connected first, so the sound starts before whatever the click opens.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (clickSound_) clickSound_();
    });
}

// Empty, so a click never flips a checked state even if the button is made checkable.
void PictureButton::nextCheckState() {}

namespace {
constexpr double kCaptionMargin = 20;  // the rim and rivets of a plate, each side, in 800 x 600 units
constexpr double kRivetShare = 0.16;
constexpr double kSmallestCaption = 0.6;
}  // namespace

QRect PictureButton::CaptionRect() const {
    // The rivets sit a share of the width in from each end of a stretched plate; a small plate (an
    // arrow, a digit) has a narrower rim.
    const int m = std::min(std::max(skin_.Px(kCaptionMargin), static_cast<int>(width() * kRivetShare)), width() / 6);
    // Only the sides shrink. On the small layout a plate 200 wide gets m = min(max(20, 32), 33) =
    // 32 and 136 pixels of room; a plate 60 wide gets min(max(20, 9), 10) = 10 and 40 pixels.
    return QRect(QPoint(0, 0), size()).adjusted(m, 0, -m, 0);
}

QFont PictureButton::CaptionFont() const {
    QFont font = skin_.SmallCaps(captionSize_);
    const int room = CaptionRect().width();
    // Tries sizes from the set size down by half a unit and stops at the first that fits. When
    // none fits, the last one tried stays, so a 16-unit caption ends at 10, the smallest step not
    // below 9.6.
    for (double size = captionSize_; size >= captionSize_ * kSmallestCaption; size -= 0.5) {
        font = skin_.SmallCaps(size);
        if (QFontMetrics(font).horizontalAdvance(text()) <= room) break;
    }
    return font;
}

double PictureButton::WidthFor(const Skin& skin, const QString& caption, double logicalHeight) {
    const QFont font = skin.SmallCaps(logicalHeight * 0.4);
    const double text = QFontMetrics(font).horizontalAdvance(caption) / skin.Scale();
    // The larger of the fixed rim and the rivet share, plus 4 units of slack: a caption 100 units
    // wide needs max(140, 147.1) + 4, about 151.
    return std::max(text + 2 * kCaptionMargin, text / (1 - 2 * kRivetShare)) + 4;
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter show the pushed look briefly and then click, with its sound; Space and
    // other keys go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pushed = isDown();
    const QString state = !isEnabled() ? "disabled" : pushed ? "pushed" : "normal";
    // The stamp of the state's picture file goes into the key, so each state and each changed
    // picture is kept apart.
    const QString picture = "buttons/" + face_ + "_" + state;
    // The face and its caption are kept together, so a button costs one picture after the first start.
    const QString key =
        QString("button|%1|%2|%3|%4x%5").arg(skin_.Stamp(picture), text()).arg(captionSize_).arg(width()).arg(height());
    // The painting below runs only when neither the memory nor the cache folder holds this key.
    painter.drawPixmap(rect(), skin_.Drawn(key, size(), [&](QPainter& p) {
        p.drawPixmap(QRect(QPoint(0, 0), size()), skin_.PictureInPixels(picture, size()));
        // The caption is engraved: a light edge under dark letters; pushed, it sinks with the plate.
        const QRect textRect = CaptionRect().translated(0, pushed ? skin_.Px(1.5) : 0);
        p.setFont(CaptionFont());
        if (isEnabled()) {
            p.setPen(QColor(255, 240, 190, 150));
            p.drawText(textRect.translated(0, 1), Qt::AlignCenter, text());
            p.setPen(QColor(52, 30, 10));
        } else {
            p.setPen(QColor(120, 104, 84));
        }
        p.drawText(textRect, Qt::AlignCenter, text());
    }));
    if (selected_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours::BaizeDark, skin_.Px(2.5)));
        painter.setBrush(Qt::NoBrush);
        const double m = skin_.Px(1.5);
        painter.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), skin_.Px(8), skin_.Px(8));
    }
    if (hasFocus() && isEnabled()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(70, 40, 12, 150), 1, Qt::DotLine));
        const int m = skin_.Px(6);
        painter.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), 3, 3);
    }
}

BrassCheck::BrassCheck(const Skin& skin, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), skin_(skin), captionColour_(colours::Ink) {
    setText(caption);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(skin.Serif(12));
}

QSize BrassCheck::sizeHint() const {
    QFontMetrics fm(font());
    QRect text = fm.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, this->text());
    int box = skin_.Px(18);
    return QSize(box + skin_.Px(7) + text.width() + 2, std::max(box, text.height()) + 2);
}

void BrassCheck::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int box = skin_.Px(18);
    const QString name = QString("buttons/check_%1%2").arg(isChecked() ? "on" : "off", isEnabled() ? "" : "_disabled");
    int textHeight = QFontMetrics(font()).height() * (text().count('\n') + 1);
    // With two lines the box is centred on the text block (no taller than the widget), otherwise
    // on the widget's height.
    int top = text().contains('\n') ? (std::min(textHeight, height()) - box) / 2 : (height() - box) / 2;
    painter.drawPixmap(QRect(0, std::max(0, top), box, box), skin_.PictureInPixels(name, QSize(box, box)));
    painter.setFont(font());
    painter.setPen(isEnabled() ? captionColour_ : QColor(150, 130, 100));
    QRect textRect = rect().adjusted(box + skin_.Px(7), 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(90, 58, 30, 160), 1, Qt::DotLine));
        painter.drawRect(QRect(0, std::max(0, top), box, box).adjusted(-2, -2, 1, 1));
    }
}

}  // namespace tycorra::app

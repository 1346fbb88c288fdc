/*
 * Shows a read-only, coloured log with a skinned scroll bar. The text edit's own vertical scroll
 * bar is never shown but still holds the range and position. LogScrollBar paints arrows, track and
 * thumb from skin pictures over that state, repaints when it changes, and moves it with
 * triggerAction or setValue. A press on an arrow or the track acts at once and then repeats while
 * held, first after 350 ms and then every 50 ms. LogPane lays out the text and the bar, paints a
 * brass-toned background, and appends each entry on its own line, scrolling to the newest.
 */
#include "app/board/log_pane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {
// The thumb is always 16 high, whatever the length of the text.
constexpr int kThumb = 16;
constexpr int kFirstRepeatMs = 350;
constexpr int kRepeatMs = 50;
}  // namespace

LogScrollBar::LogScrollBar(const Skin& skin, QTextEdit& text, QWidget* parent)
    : QWidget(parent), skin_(skin), text_(text) {
    setObjectName("logScrollBar");
    QScrollBar* bar = text_.verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(bar, &QScrollBar::rangeChanged, this, qOverload<>(&QWidget::update));
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // After the first delayed repeat the timer switches to the faster interval. Each press
        // restarts it at 350 ms.
        repeat_.setInterval(kRepeatMs);
        Act();
    });
}

// The arrows are squares as wide as the bar, at the top and bottom. The track lies between them.
QRect LogScrollBar::UpArrow() const { return QRect(0, 0, width(), width()); }
QRect LogScrollBar::DownArrow() const { return QRect(0, height() - width(), width(), width()); }
QRect LogScrollBar::Track() const { return QRect(0, width(), width(), height() - 2 * width()); }

// Maps the scroll value linearly onto the track. A track 100 high leaves 84 of travel, so a value
// of 50 in a range of 0 to 200 puts the thumb 21 down. The offset is 0 when there is nothing to
// scroll or no room.
int LogScrollBar::ThumbOffset() const {
    const QScrollBar* bar = text_.verticalScrollBar();
    const int travel = Track().height() - kThumb;
    if (bar->maximum() <= bar->minimum() || travel <= 0) return 0;
    // The product is computed in long long so a large scroll range cannot overflow int.
    return static_cast<int>(static_cast<long long>(bar->value() - bar->minimum()) * travel /
                            (bar->maximum() - bar->minimum()));
}

void LogScrollBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const QRect track = Track();
    // At least 1 high, so the track picture is never asked for at zero size.
    p.drawPixmap(track, skin_.PictureInPixels("other/scrolltrack", QSize(w, std::max(1, track.height()))));
    const bool upHeld = held_ == Held::Up, downHeld = held_ == Held::Down;
    p.drawPixmap(UpArrow(), skin_.PictureInPixels(upHeld ? "other/scrollup_pushed" : "other/scrollup_normal", QSize(w, w)));
    p.drawPixmap(DownArrow(),
                 skin_.PictureInPixels(downHeld ? "other/scrolldown_pushed" : "other/scrolldown_normal", QSize(w, w)));
    p.drawPixmap(QRect(0, track.top() + ThumbOffset(), w, kThumb), skin_.PictureInPixels("other/scrollthumb", QSize(w, kThumb)));
}

void LogScrollBar::Act() {
    QScrollBar* bar = text_.verticalScrollBar();
    const int thumbTop = Track().top() + ThumbOffset();
    // Read from the cursor each time, because repeats come from the timer and carry no mouse
    // event.
    const QPoint at = mapFromGlobal(QCursor::pos());
    switch (held_) {
        case Held::Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
        case Held::Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
        // The track pages towards the pointer until the thumb reaches it.
        case Held::PageUp:
            // Paging stops once the thumb reaches the pointer. It keeps going if the pointer has
            // left the bar.
            if (!underMouse() || at.y() < thumbTop) bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Held::PageDown:
            if (!underMouse() || at.y() >= thumbTop + kThumb) bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        default: break;
    }
}

void LogScrollBar::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts an action.
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int thumbTop = Track().top() + ThumbOffset();
    if (UpArrow().contains(at)) {
        held_ = Held::Up;
        if (clickSound_) clickSound_();
    } else if (DownArrow().contains(at)) {
        held_ = Held::Down;
        if (clickSound_) clickSound_();
    } else if (at.y() < thumbTop) {
        held_ = Held::PageUp;
    } else if (at.y() >= thumbTop + kThumb) {
        held_ = Held::PageDown;
    } else {
        // Dragging records where on the thumb the press landed and starts no repeat.
        // mouseMoveEvent does the moving.
        held_ = Held::Thumb;
        dragGrip_ = at.y() - thumbTop;
        return;
    }
    // Acts once at once, then repeats until the button is released.
    Act();
    repeat_.start(kFirstRepeatMs);
    update();
}

void LogScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (held_ != Held::Thumb) return;
    QScrollBar* bar = text_.verticalScrollBar();
    const int travel = Track().height() - kThumb;
    if (travel <= 0) return;
    // The inverse of ThumbOffset: with 84 of travel, an offset of 21 in a range of 0 to 200 sets
    // the value to 50.
    const int offset = std::clamp(static_cast<int>(event->position().y()) - dragGrip_ - Track().top(), 0, travel);
    bar->setValue(bar->minimum() + static_cast<int>(static_cast<long long>(offset) * (bar->maximum() - bar->minimum()) / travel));
}

void LogScrollBar::mouseReleaseEvent(QMouseEvent*) {
    // Any release ends every held action, the thumb drag included.
    repeat_.stop();
    held_ = Held::None;
    update();
}

LogPane::LogPane(const Skin& skin, bool largeLayout, QWidget* parent) : QWidget(parent) {
    setObjectName("log");
    text_ = new QTextEdit(this);
    text_->setObjectName("logText");
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    // Both built-in bars are hidden, but the vertical one still tracks range and value for
    // LogScrollBar to read.
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text cannot be selected or focused, so clicks on the log only reach the scroll bar.
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->setFocusPolicy(Qt::NoFocus);
    QFont font = fonts::Face(fonts::kSans);
    font.setPointSize(largeLayout ? 9 : 8);
    text_->setFont(font);
    text_->document()->setDocumentMargin(3);
    // Cream and dark brown entries both read on a mid brass ground.
    text_->setStyleSheet("QTextEdit { background: transparent; }");
    text_->viewport()->setAutoFillBackground(false);
    bar_ = new LogScrollBar(skin, *text_, this);
    // The bar's width also sets the size of its square arrows.
    bar_->setFixedWidth(largeLayout ? 16 : 14);
    // One arrow press moves the view by one line.
    text_->verticalScrollBar()->setSingleStep(QFontMetrics(font).lineSpacing());
}

void LogPane::resizeEvent(QResizeEvent*) {
    const int barW = bar_->width();
    // The text is inset 2 on every side and ends where the bar begins.
    text_->setGeometry(2, 2, width() - barW - 4, height() - 4);
    bar_->setGeometry(width() - barW - 1, 1, barW, height() - 2);
}

void LogPane::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The entries alternate dark brown and cream; a tan of relative luminance near 0.3 sits between them
    // at about 2.8:1 to each, the most both colours allow, so the faint gradient stays around it.
    QLinearGradient ground(0, 0, width(), 0);
    ground.setColorAt(0, QColor(0xB8, 0x92, 0x50));
    ground.setColorAt(1, QColor(0xB0, 0x8A, 0x4A));
    p.fillRect(rect(), ground);
    p.setPen(QPen(colours::Brass, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LogPane::Clear() { text_->clear(); }

void LogPane::Append(const LogLine& line) {
    QTextCursor cursor(text_->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QColor(line.colour.r, line.colour.g, line.colour.b));
    // The line break comes before the entry, so the newest entry is the last line.
    cursor.insertBlock();
    cursor.insertText(QString::fromStdString(line.text), format);
    QScrollBar* bar = text_->verticalScrollBar();
    // Every append scrolls to the bottom, even if the reader had scrolled up.
    bar->setValue(bar->maximum());
}

int LogPane::LineCount() const { return text_->document()->blockCount(); }

QString LogPane::PlainText() const { return text_->toPlainText(); }

}  // namespace tycorra::app

#pragma once
// The game log on the board: coloured entries on a brass-toned pane, with a scroll bar of its own drawn
// from pictures (two arrows, a track and a 16-pixel thumb). An arrow scrolls a line, the track a page;
// holding either repeats after 350 ms and then every 50 ms; the thumb can be dragged.

#include <QTimer>
#include <QWidget>

#include "game/core/game_log.h"

class QTextEdit;

namespace tycorra::app {

class Skin;

class LogScrollBar : public QWidget {
    Q_OBJECT
public:
    LogScrollBar(const Skin& skin, QTextEdit& text, QWidget* parent);
    // The thumb's top within the track, in pixels from the track's top.
    int ThumbOffset() const;
    QRect UpArrow() const;
    QRect DownArrow() const;
    QRect Track() const;
    void SetClickSound(std::function<void()> sound) { clickSound_ = std::move(sound); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Held { None, Up, Down, PageUp, PageDown, Thumb };
    void Act();

    const Skin& skin_;
    QTextEdit& text_;
    QTimer repeat_;
    Held held_ = Held::None;
    int dragGrip_ = 0;
    std::function<void()> clickSound_;
};

class LogPane : public QWidget {
    Q_OBJECT
public:
    LogPane(const Skin& skin, bool largeLayout, QWidget* parent);
    void Clear();
    void Append(const tycorra::LogLine& line);
    int LineCount() const;
    QString PlainText() const;
    QTextEdit* Text() const { return text_; }
    LogScrollBar* Bar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QTextEdit* text_;
    LogScrollBar* bar_;
};

}  // namespace tycorra::app

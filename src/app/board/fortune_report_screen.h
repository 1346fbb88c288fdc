#pragma once
// The fortune development report: every player's fortune over the turns, over the last 50
// or 100 turns or the whole game. Opened from the board's fortune chart, and at the end of a game left
// to computer players only.

#include <array>

#include "app/presentation/skinned_dialog.h"

class QLabel;

namespace tycorra::app {

class Program;
class PictureButton;
class ChartPanel;

class FortuneReportScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit FortuneReportScreen(Program& program, QWidget* parent = nullptr);

    int Window() const { return window_; }
    void SetWindow(int window);  // 50, 100 or kWholeGame
    const ChartPanel* Chart() const { return chart_; }
    QString Unit() const;
    PictureButton* OkButton() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Draw();

    Program& program_;
    int window_;
    ChartPanel* chart_;
    QLabel* unit_;
    std::array<PictureButton*, 3> windowButtons_{};
    PictureButton* ok_;
};

}  // namespace tycorra::app

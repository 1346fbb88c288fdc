#pragma once
// Share analysis: a company's share price over 50, 100 or 300 periods with the scaled
// index and five indicators, each with its switch; the momentum has its own band under the prices.

#include <array>
#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLineEdit;

namespace tycorra::app {

class Program;
class PictureButton;
class BrassCheck;
class ChartPanel;
struct PlottedLine;

class ShareAnalysisScreen : public SkinnedDialog {
    Q_OBJECT
public:
    static constexpr int kSeries = 7;  // share, index, trend, average, sliding average, Bollinger band, momentum
    static constexpr int kMomentum = 6;

    ShareAnalysisScreen(Program& program, CompanyId company, QWidget* parent = nullptr);

    CompanyId Company() const { return company_; }
    int Window() const { return window_; }
    int Period() const { return period_; }
    // A series as last drawn; the Bollinger band's lower line goes with series 5.
    const PlottedLine& Series(int series) const;
    const PlottedLine& BollingerLower() const;
    BrassCheck* Switch(int series) const { return switches_[static_cast<std::size_t>(series)]; }
    PictureButton* WindowButton(int window) const;
    PictureButton* Arrow(int direction) const { return direction < 0 ? previous_ : next_; }
    QLineEdit* PeriodBox() const { return periodBox_; }
    bool MomentumBandShown() const;

    void Show(CompanyId company);
    void SetWindow(int window);
    // The period box left: a period below 1 is refused with a message and becomes 1.
    void PeriodLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Draw();
    void Arrange();

    Program& program_;
    CompanyId company_ = kNoCompany;
    int window_ = 100;
    int period_ = 10;
    std::array<BrassCheck*, kSeries> switches_{};
    std::vector<std::pair<int, PictureButton*>> windowButtons_;
    PictureButton* previous_;
    PictureButton* next_;
    QLineEdit* periodBox_;
    ChartPanel* prices_;
    ChartPanel* momentum_;
};

}  // namespace tycorra::app

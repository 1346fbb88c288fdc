/*
 * Implements six animated event scenes and the factory that picks one by form name, falling back
 * to MakeNoticeScene for every other form. Each scene copies the session's EventScreen in ShowView
 * and keeps its own animation state. ShowFrame moves that state and repaints at once, so each
 * frame is drawn before the next wait; AnimationEnded resets the state or sets its final values.
 * Drawing uses 800 x 600 design units converted with Px and skin_.Scale. Clicks become button
 * indices that go through Press to the dialog, and Shown() reports the drawn state so it can be
 * checked against the rules.
 */
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <cmath>

#include "game/events/car_race.h"
#include "app/events/event_scene.h"
#include "app/events/scene_painting.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {

using namespace scene;

// --- The car race ------------------------------------------------------------------------------------
// The track on top with the cars at the rules' positions; under it a row per player: the question and the
// result, the three cars to pick, the stake question over its box.
class RaceScene final : public EventScene {
public:
    // The track picture fills the top 704 x 236 units, and the player rows start just below it, 50
    // units apart.
    static constexpr double kTrackW = 704, kTrackH = 236, kRowTop = 240, kRowH = 50;
    static constexpr double kCarW = 58, kCarH = 26, kPickX = 250, kPickStep = 62, kStakeX = 440;
    static constexpr double kStakeW = 180, kStakeH = 26;  // the stake slip's picture

    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        // An empty caption means the race has not been run yet, so the cars go back to the start
        // line. Once a caption exists, the positions from the last frame stay.
        if (view_.caption.empty()) x_ = {kRaceStartX, kRaceStartX, kRaceStartX};
        update();
    }
    void ShowFrame(const AnimationFrame& frame) override {
        // Only the first three values are read. A shorter frame leaves the missing cars where they
        // were.
        for (std::size_t car = 0; car < 3 && car < frame.values.size(); ++car) x_[car] = frame.values[car];
        // While running_ is set, the headline plate and the result lines stay hidden.
        running_ = true;
        repaint();
    }
    void AnimationEnded() override {
        running_ = false;
        update();
    }
    std::size_t LinesOfDialog(const EventScreen&) const override { return 0; }
    bool ShowsPicture() const override { return false; }
    bool ShowsCaption() const override { return false; }
    // Every button from row 0's first car onward is drawn by the scene, and the dialog lays out
    // only the lower indices.
    bool DrawsButton(int index) const override { return index >= CarRaceSession::CarButton(0, 1); }
    QRect FieldBox(int field) const override {
        // Field i's box lies on its row's slip: field 1, for example, sits at y = 240 + 50 + 20 =
        // 310. That is the same rectangle paintEvent draws the slip picture in.
        return Px(skin_, QRectF(kStakeX, kRowTop + field * kRowH + 20, kStakeW, kStakeH));
    }
    bool DrawsFieldLabels() const override { return true; }
    bool FieldsOnPicture() const override { return true; }
    // The three cars' x positions, in car order.
    std::vector<int> Shown() const override { return {x_.begin(), x_.end()}; }
    // A row per player under the track: the question and the result, the cars to pick, the stake slip.
    std::vector<QRectF> RowPlaces() const override {
        std::vector<QRectF> rows;
        for (std::size_t row = 0; row < view_.fields.size(); ++row)
            rows.emplace_back(0, kRowTop + static_cast<double>(row) * kRowH, kTrackW, kStakeH + 20);
        return rows;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPixmap(Px(skin_, QRectF(0, 0, kTrackW, kTrackH)), skin_.Picture("forms/carrace", QSizeF(kTrackW, kTrackH)));
        for (int car = 1; car <= 3; ++car) {
            const QRectF at(x_[static_cast<std::size_t>(car - 1)], kRaceRowY[static_cast<std::size_t>(car - 1)] - 4,
                            kCarW, kCarH);
            p.drawPixmap(Px(skin_, at), skin_.Picture(QString("other/car%1").arg(car), at.size()));
        }
        // The headline and the results wait for the finish.
        if (!view_.caption.empty() && !running_) {
            // The headline on a paper plate over the stands.
            const QRectF plate(kTrackW / 2 - 170, 8, 340, 58);
            p.setPen(QPen(colours::Brass, skin_.Px(1.5)));
            p.setBrush(QColor(255, 248, 221, 235));
            p.drawRoundedRect(Px(skin_, plate), skin_.Px(6), skin_.Px(6));
            p.setPen(colours::Wood);
            p.setFont(skin_.Serif(17, true));
            Text(p, skin_, plate, QString::fromStdString(view_.caption), Qt::AlignCenter);
        }
        const std::vector<QRectF> places = RowPlaces();
        const std::size_t rows = places.size();
        // Each kind of text takes one size on every row, the size its longest text fits at.
        QStringList questions, results, labels;
        for (std::size_t row = 0; row < rows; ++row) {
            questions << Line(view_, row);
            results << (running_ ? QString() : Line(view_, rows + row).replace('\n', ' '));
            labels << QString::fromStdString(view_.fields[row].label);
        }
        // The question and result texts are fitted to the 242-unit column left of the car
        // pictures.
        const QFont questionFont = skin_.Serif(FittedSize(skin_, kPickX - 8, questions, 13, true), true);
        const QFont resultFont = skin_.Serif(FittedSize(skin_, kPickX - 8, results, 12, false));
        const QFont labelFont = skin_.Serif(FittedSize(skin_, kTrackW - kStakeX, labels, 11, false));
        for (std::size_t row = 0; row < rows; ++row) {
            const double top = places[row].top();
            const int at = static_cast<int>(row);
            p.setPen(colours::Ink);
            p.setFont(questionFont);
            Text(p, skin_, QRectF(0, top + 2, kPickX - 8, 22), questions[at], Qt::AlignLeft | Qt::AlignVCenter);
            // A result containing " won " is drawn in the rise colour, and any other result in the
            // fall colour.
            p.setPen(results[at].contains(" won ") ? kRise : kFall);
            p.setFont(resultFont);
            Text(p, skin_, QRectF(0, top + 24, kPickX - 8, 22), results[at], Qt::AlignLeft | Qt::AlignVCenter);
            for (int car = 1; car <= 3; ++car) {
                const int index = CarRaceSession::CarButton(static_cast<int>(row), car);
                // The view must hold a button for every row's three cars, since the index is used
                // unchecked.
                const ScreenButton& b = view_.buttons[static_cast<std::size_t>(index)];
                const QRectF at = PickRect(row, car);
                // A car is dimmed only when it is neither enabled nor selected, so the picked car
                // stays bright after picking closes.
                p.setOpacity(b.enabled || b.selected ? 1.0 : 0.4);
                p.drawPixmap(Px(skin_, at), skin_.Picture(QString("other/car%1").arg(car), at.size()));
                p.setOpacity(1.0);
                if (b.selected) {
                    p.setPen(QPen(colours::BaizeDark, skin_.Px(2.2)));
                    p.setBrush(Qt::NoBrush);
                    // The selection ring lies 3 units outside the car, the same margin
                    // mousePressEvent uses for hits.
                    p.drawRoundedRect(Px(skin_, at.adjusted(-3, -3, 3, 3)), skin_.Px(4), skin_.Px(4));
                }
            }
            const QRectF slip(kStakeX, top + 20, kStakeW, kStakeH);
            p.drawPixmap(Px(skin_, slip), skin_.Picture("other/cartxtbx", slip.size()));
            p.setPen(colours::Wood);
            p.setFont(labelFont);
            Text(p, skin_, QRectF(kStakeX, top, kTrackW - kStakeX, 20), labels[at], Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Dividing by the scale turns the click into design units, so it can be compared with
        // PickRect.
        const QPointF at = event->position() / skin_.Scale();
        for (std::size_t row = 0; row < view_.fields.size(); ++row)
            for (int car = 1; car <= 3; ++car)
                if (PickRect(row, car).adjusted(-3, -3, 3, 3).contains(at))
                    return Press(CarRaceSession::CarButton(static_cast<int>(row), car));
        // Clicks that miss every car go to the default handling.
        EventScene::mousePressEvent(event);
    }

private:
    static QRectF PickRect(std::size_t row, int car) {
        return QRectF(kPickX + (car - 1) * kPickStep, kRowTop + static_cast<double>(row) * kRowH + 12, kCarW, kCarH);
    }
    EventScreen view_;
    std::array<int, 3> x_{kRaceStartX, kRaceStartX, kRaceStartX};
    bool running_ = false;
};

// --- The dice game "21" ---------------------------------------------------------------------------------
// The cup on its baize with the dice thrown on their eight places; beside it the price plan, the line of
// the total in red and the smaller prizes in light red, and the total.
class DiceScene final : public EventScene {
public:
    // The cup is 150 units square and each die 34 units, drawn in 42-unit places.
    static constexpr double kCup = 150, kDie = 34;
    static constexpr int kPlaces = 8, kPlanLines = 6;

    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        // Each new view shows cup picture 0 until a frame sets another.
        cupPicture_ = 0;
        update();
    }
    void ShowFrame(const AnimationFrame& frame) override {
        // The frame's second value picks the cup picture. Frames with fewer than two values leave
        // the cup unchanged.
        if (frame.values.size() >= 2) cupPicture_ = frame.values[1];
        repaint();
    }
    std::size_t LinesOfDialog(const EventScreen&) const override { return 0; }
    bool ShowsPicture() const override { return false; }
    bool ShowsCaption() const override { return false; }
    // The cup's picture, then the face on each place (0 for an empty one).
    std::vector<int> Shown() const override {
        std::vector<int> shown{cupPicture_};
        for (int i = 0; i < kPlaces; ++i) shown.push_back(Figure(view_, static_cast<std::size_t>(i)));
        return shown;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The baize the cup is thrown on.
        const QRectF felt(0, 0, 270, 310);
        p.setPen(QPen(colours::Brass, skin_.Px(2)));
        p.setBrush(colours::Baize);
        p.drawRoundedRect(Px(skin_, felt), skin_.Px(10), skin_.Px(10));
        p.drawPixmap(Px(skin_, QRectF(60, 10, kCup, kCup)),
                     skin_.Picture(QString("other/cup%1").arg(cupPicture_), QSizeF(kCup, kCup)));
        for (int i = 0; i < kPlaces; ++i) {
            const QRectF at = PlaceRect(i);
            p.setPen(QPen(QColor(255, 255, 255, 60), skin_.Px(1)));
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawRoundedRect(Px(skin_, at), skin_.Px(4), skin_.Px(4));
            const int face = Figure(view_, static_cast<std::size_t>(i));
            // Places whose face is 0 keep only their shaded square.
            if (face > 0) p.drawPixmap(Px(skin_, at), skin_.Picture(QString("other/die%1").arg(face), at.size()));
        }
        // The price plan.
        const double x = 296;
        p.setPen(colours::Wood);
        p.setFont(skin_.Serif(20, true));
        Text(p, skin_, QRectF(x, 0, 288, 30), QString::fromStdString(view_.caption), Qt::AlignLeft | Qt::AlignVCenter);
        p.setFont(skin_.Serif(15));
        for (int i = 0; i < kPlanLines; ++i) {
            const QString line = Line(view_, static_cast<std::size_t>(i));
            // Figures 8 to 13 mark the plan's lines: 2 draws a solid fall-colour band with white
            // text, and any other non-zero value draws a light band.
            const int mark = Figure(view_, static_cast<std::size_t>(kPlaces + i));
            const QRectF row(x, 40 + i * 32, 280, 28);
            if (mark != 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(mark == 2 ? kFall : kFallLight);
                p.drawRoundedRect(Px(skin_, row.adjusted(-6, 0, 0, 0)), skin_.Px(4), skin_.Px(4));
            }
            p.setPen(mark == 2 ? QColor(Qt::white) : colours::Ink);
            // Each plan line splits at its first double space: the part before it is left-aligned
            // and the rest right-aligned on the same row.
            const int gap = static_cast<int>(line.indexOf("  "));
            Text(p, skin_, row, line.left(gap), Qt::AlignLeft | Qt::AlignVCenter);
            Text(p, skin_, row.adjusted(0, 0, -6, 0), line.mid(gap).trimmed(), Qt::AlignRight | Qt::AlignVCenter);
        }
        p.setPen(colours::Wood);
        p.setFont(skin_.Serif(26, true));
        Text(p, skin_, QRectF(x, 240, 280, 50), Line(view_, kPlanLines), Qt::AlignLeft | Qt::AlignVCenter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A click on the cup throws, like the throw button.
        if (Px(skin_, QRectF(60, 10, kCup, kCup)).contains(event->position().toPoint())) return Press(0);
        EventScene::mousePressEvent(event);
    }

private:
    // Two rows of four places: place 5, for example, is at x = 22 + 60 = 82 and y = 180 + 56 =
    // 236, 42 units square.
    static QRectF PlaceRect(int i) { return QRectF(22 + (i % 4) * 60, 180 + (i / 4) * 56, kDie + 8, kDie + 8); }
    EventScreen view_;
    int cupPicture_ = 0;
};

// --- The luck coin ------------------------------------------------------------------------------------
// Three coins to pick; the chosen one wears the player's token under it; all three spin, and the lucky
// one shows its mark at the end.
class CoinScene final : public EventScene {
public:
    // The plate's size, and the coin's in it (as the medallion pictures draw it) with its thickness.
    static constexpr double kCoin = 120, kCoinTop = 10, kFace = kCoin * 112 / 210, kEdge = 9;

    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        update();
    }
    void ShowFrame(const AnimationFrame& frame) override {
        // The spin step comes from the frame's first value. An empty frame gives 0, which draws
        // the coins standing still.
        step_ = frame.values.empty() ? 0 : frame.values.front();
        repaint();
    }
    void AnimationEnded() override {
        step_ = 0;
        update();
    }
    std::size_t LinesOfDialog(const EventScreen&) const override { return 1; }
    bool ShowsPicture() const override { return false; }
    // Button 0 stays with the dialog, and buttons 1 to 3 are the three coins.
    bool DrawsButton(int index) const override { return index >= 1; }
    std::vector<int> Shown() const override { return {step_}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Figure 0 is the chosen coin, figure 1 the lucky coin and figure 2 the player's token,
        // and 0 in any of them means none.
        const int chosen = Figure(view_, 0), lucky = Figure(view_, 1), token = Figure(view_, 2);
        for (int coin = 1; coin <= 3; ++coin) {
            const QRectF at = CoinRect(coin);
            const bool enabled = view_.buttons.size() > static_cast<std::size_t>(coin) &&
                                 view_.buttons[static_cast<std::size_t>(coin)].enabled;
            // Coins are faded to 0.85 only while they cannot be picked and no coin has been
            // chosen.
            p.setOpacity(enabled || chosen != 0 ? 1.0 : 0.85);
            if (step_ > 0) {
                // Each coin's angle is offset by its number, so the three coins turn out of step:
                // at step 10, coin 2 is at 9 + 2 = 11 radians.
                DrawSpinning(p, at, step_ * 0.9 + coin);
            } else {
                // Only the lucky coin shows the marked picture once the spin stops.
                const bool revealed = lucky == coin;
                p.drawPixmap(Px(skin_, at), skin_.Picture(revealed ? "illustr/gcoinm" : "illustr/gcoin", at.size()));
            }
            p.setOpacity(1.0);
            if (chosen == coin && token > 0) {
                const QRectF mark(at.center().x() - 16, at.bottom() + 8, 32, 32);
                p.drawPixmap(Px(skin_, mark), skin_.Picture(QString("other/token%1light").arg(token), mark.size()));
            }
        }
        // The result line turns to the rise colour when it contains " has won ".
        p.setPen(Line(view_, 1).contains(" has won ") ? kRise : colours::Ink);
        p.setFont(skin_.Serif(16, true));
        // The result is hidden while the coins spin.
        if (step_ == 0)
            Text(p, skin_, QRectF(0, kCoinTop + kCoin + 48, 544, 40), Line(view_, 1).trimmed(),
                 Qt::AlignCenter | Qt::TextWordWrap);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position() / skin_.Scale();
        for (int coin = 1; coin <= 3; ++coin)
            if (CoinRect(coin).contains(at)) return Press(coin);
        EventScene::mousePressEvent(event);
    }

private:
    // A coin turned by angle about its upright axis in its plate: the face narrows to its edge and widens
    // again, and the milled edge shows beside it as thick as the turn shows it.
    void DrawSpinning(QPainter& p, const QRectF& plate, double angle) const {
        p.drawPixmap(Px(skin_, plate), skin_.Picture("other/coinplate", plate.size()));
        const double c = std::cos(angle), s = std::sin(angle);
        // At angle 0 the face is 64 wide with no edge. At a quarter turn the face vanishes and the
        // edge shows its full 9 units.
        const double faceW = kFace * std::abs(c), edgeW = kEdge * std::abs(s);
        const double left = plate.center().x() - (faceW + edgeW) / 2, top = plate.center().y() - kFace / 2;
        // When cos and sin share a sign, the edge is on the left of the face; otherwise it is on
        // the right.
        const bool edgeFirst = c * s > 0;
        const QRectF edge(edgeFirst ? left : left + faceW, top, edgeW, kFace);
        const QRectF face(edgeFirst ? left + edgeW : left, top, faceW, kFace);
        // Scales without rounding to whole pixels, so a face or edge only a few units wide still
        // narrows smoothly.
        const auto px = [&](const QRectF& r) {
            return QRectF(r.x() * skin_.Scale(), r.y() * skin_.Scale(), r.width() * skin_.Scale(), r.height() * skin_.Scale());
        };
        // Slivers under half a unit are skipped.
        if (edgeW > 0.5) p.drawPixmap(px(edge), skin_.Picture("other/coinedge", QSizeF(kEdge, kFace)), QRectF());
        if (faceW > 0.5) p.drawPixmap(px(face), skin_.Picture("other/coinface", QSizeF(kFace, kFace)), QRectF());
    }
    // The coins stand at x = 52, 212 and 372, 160 units apart.
    static QRectF CoinRect(int coin) { return QRectF(52 + (coin - 1) * 160, kCoinTop, kCoin, kCoin); }
    EventScreen view_;
    int step_ = 0;
};

// --- The bond drawing ---------------------------------------------------------------------------------
// Ten number plates that tick through the drawn numbers; once all ten stand, the winners.
class DrawingScene final : public EventScene {
public:
    static constexpr int kPlaces = 10;
    static constexpr double kWinnersTop = 90, kWinnerH = 22;

    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        update();
    }
    void ShowFrame(const AnimationFrame& frame) override {
        // Frames with fewer than two values are ignored. Value 0 is the place and value 1 its
        // number, and a place outside 0 to 9 changes nothing.
        if (frame.values.size() < 2) return;
        const int place = frame.values[0];
        if (place >= 0 && place < kPlaces) shown_[static_cast<std::size_t>(place)] = frame.values[1];
        repaint();
    }
    void AnimationEnded() override {
        // At the end every plate takes its number from the view's figures 0 to 9, whatever frames
        // arrived, and the winner rows appear.
        for (int i = 0; i < kPlaces; ++i) shown_[static_cast<std::size_t>(i)] = Figure(view_, static_cast<std::size_t>(i));
        finished_ = true;
        update();
    }
    std::size_t LinesOfDialog(const EventScreen&) const override { return 1; }
    // Once the numbers stand: the heading "Winners", then a row per player in the game.
    std::vector<QRectF> RowPlaces() const override {
        std::vector<QRectF> rows;
        if (!finished_) return rows;
        rows.emplace_back(4, kWinnersTop, 300, 24);
        for (std::size_t row = 2; row < view_.lines.size(); ++row)
            rows.emplace_back(4, kWinnersTop + 26 + static_cast<double>(row - 2) * kWinnerH, 572, kWinnerH);
        return rows;
    }
    // The ten numbers, then 1 once the winners show.
    std::vector<int> Shown() const override {
        std::vector<int> shown(shown_.begin(), shown_.end());
        shown.push_back(finished_ ? 1 : 0);
        return shown;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < kPlaces; ++i) {
            // Two rows of five plates, 116 units apart: plate 7 is at x = 4 + 2 * 116 = 236 and y
            // = 44.
            const QRectF plate(4 + (i % 5) * 116, (i / 5) * 44, 104, 36);
            p.setPen(QPen(colours::Brass, skin_.Px(1.5)));
            p.setBrush(colours::WoodDark);
            p.drawRoundedRect(Px(skin_, plate), skin_.Px(5), skin_.Px(5));
            const int number = shown_[static_cast<std::size_t>(i)];
            // A 0 marks a plate whose number has not ticked in yet, so it stays blank.
            if (number == 0) continue;
            p.setPen(colours::GoldLight);
            p.setFont(skin_.Serif(20, true));
            Text(p, skin_, plate, QString::number(number), Qt::AlignCenter);
        }
        const std::vector<QRectF> rows = RowPlaces();
        if (rows.empty()) return;
        p.setPen(colours::Wood);
        p.setFont(skin_.Serif(17, true));
        Text(p, skin_, rows[0], Line(view_, 1), Qt::AlignLeft | Qt::AlignVCenter);
        p.setFont(skin_.Serif(14));
        for (std::size_t row = 1; row < rows.size(); ++row) {
            // Row r draws line r + 1, split at a tab: the first part goes on the left, and the
            // second on the right, in the rise colour when it starts with '$'.
            const QStringList parts = Line(view_, row + 1).split('\t');
            const QRectF& at = rows[row];
            p.setPen(colours::Ink);
            Text(p, skin_, at, parts.value(0), Qt::AlignLeft | Qt::AlignVCenter);
            p.setPen(parts.value(1).startsWith('$') ? kRise : colours::Ink);
            Text(p, skin_, at, parts.value(1), Qt::AlignRight | Qt::AlignVCenter);
        }
    }

private:
    EventScreen view_;
    std::array<int, kPlaces> shown_{};
    bool finished_ = false;
};

// --- The visitor's fee -------------------------------------------------------------------------------------
// A row of night icons that light one by one; then what the visit costs.
class NightsScene final : public EventScene {
public:
    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        update();
    }
    void ShowFrame(const AnimationFrame& frame) override {
        // The frame's second value is the number of icons lit.
        if (frame.values.size() >= 2) lit_ = frame.values[1];
        repaint();
    }
    void AnimationEnded() override {
        // At the end, figure 1 gives the final lit count; figure 0 is the number of icons.
        lit_ = Figure(view_, 1);
        finished_ = true;
        update();
    }
    std::size_t LinesOfDialog(const EventScreen& view) const override { return std::min<std::size_t>(2, view.lines.size()); }
    // The icons lit, then 1 once the cost shows.
    std::vector<int> Shown() const override { return {lit_, CostShown() ? 1 : 0}; }
    bool CostShown() const { return finished_ && view_.lines.size() > 3; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int icons = Figure(view_, 0);
        // More than eight icons shrink to 30 units: nine then take 9 * 33 = 297 units instead of
        // 351.
        const double size = icons > 8 ? 30 : 36;
        for (int i = 0; i < icons; ++i) {
            const QRectF at(i * (size + 3), 0, size, size);
            // The first lit_ icons are drawn lit, the rest dark.
            p.drawPixmap(Px(skin_, at), skin_.Picture(i < lit_ ? "other/nighton" : "other/nightoff", at.size()));
        }
        if (!CostShown()) return;
        p.setPen(colours::Ink);
        p.setFont(skin_.Serif(14));
        Text(p, skin_, QRectF(0, 50, 340, 24), Line(view_, 2), Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(colours::Wood);
        p.setFont(skin_.Serif(22, true));
        Text(p, skin_, QRectF(0, 76, 340, 34), Line(view_, 3), Qt::AlignLeft | Qt::AlignVCenter);
    }

private:
    EventScreen view_;
    int lit_ = 0;
    bool finished_ = false;
};

// --- The salary slider -----------------------------------------------------------------------------------
// A brass rail with four stops, 20 to 80 percent; a click moves the knob to the nearest stop.
class SliderScene final : public EventScene {
public:
    static constexpr int kStops = 4;
    static constexpr double kRailX = 20, kRailW = 300, kRailY = 26;

    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        update();
    }
    // The first four buttons are the stops, drawn on the rail. The dialog lays out the rest.
    bool DrawsButton(int index) const override { return index < kStops; }
    std::vector<int> Shown() const override {
        // Returns the index of the first selected stop, or an empty vector when none is selected.
        for (int stop = 0; stop < kStops && stop < static_cast<int>(view_.buttons.size()); ++stop)
            if (view_.buttons[static_cast<std::size_t>(stop)].selected) return {stop};
        return {};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The first button's enabled state stands for the whole slider and greys the knob when it
        // is off.
        const bool enabled = !view_.buttons.empty() && view_.buttons.front().enabled;
        p.setPen(QPen(colours::WoodDark, skin_.Px(1)));
        p.setBrush(colours::Brass);
        p.drawRoundedRect(Px(skin_, QRectF(kRailX, kRailY - 3, kRailW, 6)), skin_.Px(3), skin_.Px(3));
        for (int stop = 0; stop < kStops && stop < static_cast<int>(view_.buttons.size()); ++stop) {
            const ScreenButton& b = view_.buttons[static_cast<std::size_t>(stop)];
            const double x = StopX(stop);
            p.setPen(colours::Ink);
            p.setFont(skin_.Serif(12, b.selected));
            Text(p, skin_, QRectF(x - 30, kRailY + 14, 60, 20), QString::fromStdString(b.caption), Qt::AlignCenter);
            p.setPen(QPen(colours::WoodDark, skin_.Px(1.2)));
            p.setBrush(colours::GoldLight);
            p.drawEllipse(Px(skin_, QRectF(x - 3, kRailY - 3, 6, 6)));
            if (!b.selected) continue;
            p.setBrush(enabled ? colours::Gold : QColor(0xC8, 0xB8, 0x98));
            p.drawRoundedRect(Px(skin_, QRectF(x - 9, kRailY - 14, 18, 28)), skin_.Px(4), skin_.Px(4));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only the horizontal position counts. Ties go to the lower stop, because a later stop
        // must be strictly closer to win.
        const double x = event->position().x() / skin_.Scale();
        int nearest = 0;
        for (int stop = 1; stop < kStops; ++stop)
            if (std::abs(StopX(stop) - x) < std::abs(StopX(nearest) - x)) nearest = stop;
        Press(nearest);
    }

private:
    // The stops sit 12 units in from each end of the rail, at x = 32, 124, 216 and 308.
    static double StopX(int stop) { return kRailX + 12 + stop * (kRailW - 24) / (kStops - 1); }
    EventScreen view_;
};

}  // namespace

// Each of the six form names gets its own scene, parented to parent. Every other name goes to
// MakeNoticeScene, which may return nullptr.
EventScene* MakeEventScene(const std::string& form, const Skin& skin, QWidget* parent) {
    if (form == "frmBilrace") return new RaceScene(skin, parent);
    if (form == "frmBaccarat") return new DiceScene(skin, parent);
    if (form == "frmHurra") return new CoinScene(skin, parent);
    if (form == "frmObligationsdragning") return new DrawingScene(skin, parent);
    if (form == "frmBetalahyra") return new NightsScene(skin, parent);
    if (form == "frmL\xC3\xB6n\xC3\xA4ndring") return new SliderScene(skin, parent);
    return MakeNoticeScene(form, skin, parent);
}

}  // namespace tycorra::app

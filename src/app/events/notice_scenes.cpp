// The scenes of the one-page event screens: each writes its view in the place its screen gives it, on its
// own paper: the dividend as a share certificate with its ledger of shareholders, the insider's sealed
// memo, the chance card itself, the utility's invoice, the travel ticket, the robbery's headline, the
// mayor's ribbon, the court's docket and the site's offer.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/events/event_scene.h"
#include "app/events/scene_painting.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {

using namespace scene;

const QColor kPowerBand{0xE2, 0xB8, 0x57};
const QColor kWaterBand{0x3F, 0x6F, 0xD8};

// A page of text and pictures that changes only with the view.
class NoticeScene : public EventScene {
public:
    using EventScene::EventScene;
    void ShowView(const EventSession& session) override {
        view_ = session.View();
        update();
    }
    std::size_t LinesOfDialog(const EventScreen&) const override { return 0; }
    bool ShowsPicture() const override { return false; }
    bool ShowsCaption() const override { return false; }
    // A page has no moving part to check against the rules.
    std::vector<int> Shown() const override { return {}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        Paint(p);
    }
    virtual void Paint(QPainter& p) = 0;
    double W() const { return width() / skin_.Scale(); }
    double H() const { return height() / skin_.Scale(); }
    // A heading in the serif of the screens, one line, shrinking to fit.
    void Heading(QPainter& p, const QRectF& at, const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        p.setPen(colours::Wood);
        FittedText(p, skin_, at, text, 22, true, flags);
    }
    // A brass rule with a diamond in its middle, the ornament under the headings.
    void Rule(QPainter& p, double x, double y, double w) {
        p.setPen(QPen(colours::Brass, skin_.Px(1.2)));
        p.drawLine(QPointF(x * skin_.Scale(), y * skin_.Scale()), QPointF((x + w) * skin_.Scale(), y * skin_.Scale()));
        const QPointF c((x + w / 2) * skin_.Scale(), y * skin_.Scale());
        const double d = 4 * skin_.Scale();
        p.setBrush(colours::Gold);
        p.drawPolygon(QPolygonF{c + QPointF(-d, 0), c + QPointF(0, -d), c + QPointF(d, 0), c + QPointF(0, d)});
    }
    EventScreen view_;
};

// --- The share dividend: a certificate with the company's offer and a ledger of what each holder gets.
class DividendScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;
    // The ledger: a row per shareholder under the certificate's text.
    std::vector<QRectF> RowPlaces() const override {
        std::vector<QRectF> rows;
        for (std::size_t i = 2; i < view_.lines.size(); ++i)
            if (!view_.lines[i].empty())
                rows.emplace_back(24, kLedgerTop + 34 * static_cast<double>(rows.size()), W() - 48, 30);
        return rows;
    }

protected:
    static constexpr double kLedgerTop = 144;
    void Paint(QPainter& p) override {
        const QRectF page(0, 0, W(), H());
        PaperPlate(p, skin_, page, 4);
        p.setPen(QPen(colours::Brass, skin_.Px(0.8)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Px(skin_, page.adjusted(7, 7, -7, -7)));
        Picture(p, skin_, QRectF(18, 18, 112, 112), view_.picture);
        const QString heading = Line(view_, 0).isEmpty() ? QString::fromStdString(view_.caption) : Line(view_, 0);
        Heading(p, QRectF(144, 16, W() - 162, 34), heading);
        Rule(p, 144, 56, W() - 162);
        // Without shareholders the notice has the certificate to itself.
        const bool holders = std::any_of(view_.lines.begin() + std::min<std::size_t>(2, view_.lines.size()),
                                         view_.lines.end(), [](const std::string& l) { return !l.empty(); });
        p.setPen(colours::Ink);
        WrappedText(p, skin_, QRectF(144, 64, W() - 162, holders ? 70 : H() - 84), Line(view_, 1).trimmed(),
                    holders ? 14 : 19, false, Qt::AlignLeft | Qt::AlignTop);
        // The ledger: a row per shareholder, the name at the left and the amount offered in the rise's blue.
        const std::vector<QRectF> rows = RowPlaces();
        std::size_t next = 0;
        for (std::size_t i = 2; i < view_.lines.size(); ++i) {
            const QString line = Line(view_, i);
            if (line.isEmpty()) continue;
            const qsizetype split = line.indexOf(':');
            const QRectF row = rows[next++];
            const double y = row.y();
            p.setPen(QPen(QColor(184, 134, 43, 120), skin_.Px(0.8), Qt::DotLine));
            p.drawLine(Px(skin_, row).bottomLeft(), Px(skin_, row).bottomRight());
            p.setPen(colours::Ink);
            FittedText(p, skin_, QRectF(row.x(), y, row.width() * 0.62, 30), line.left(split + 1), 15, false,
                       Qt::AlignLeft | Qt::AlignVCenter);
            p.setPen(kRise);
            FittedText(p, skin_, QRectF(row.x() + row.width() * 0.62, y, row.width() * 0.38, 30),
                       line.mid(split + 1).trimmed(), 16, true, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
};

// --- Insider information: the notice on a memo sealed with red wax.
class InsiderScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;

protected:
    void Paint(QPainter& p) override {
        Picture(p, skin_, QRectF(0, 24, 170, 170), view_.picture);
        const double x = 190, w = W() - x;
        Heading(p, QRectF(x, 0, w, 34), QString::fromStdString(view_.caption));
        const QRectF memo(x, 42, w, H() - 42);
        PaperPlate(p, skin_, memo, 3);
        // Faint ruling, as on a page of a notebook.
        p.setPen(QPen(QColor(63, 111, 216, 40), skin_.Px(0.8)));
        for (double y = memo.y() + 28; y < memo.bottom() - 6; y += 22)
            p.drawLine(Px(skin_, QRectF(memo.x() + 8, y, memo.width() - 16, 0)).topLeft(),
                       Px(skin_, QRectF(memo.x() + 8, y, memo.width() - 16, 0)).topRight());
        // The wax seal in the corner.
        const QRectF seal(memo.right() - 44, memo.y() + 8, 32, 32);
        p.setPen(QPen(QColor(0x4A, 0x10, 0x18), skin_.Px(1.5)));
        p.setBrush(QColor(0x7A, 0x1F, 0x2B));
        p.drawEllipse(Px(skin_, seal));
        p.setPen(QPen(QColor(0xB0, 0x50, 0x58), skin_.Px(1)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(Px(skin_, seal.adjusted(6, 6, -6, -6)));
        p.setPen(colours::Ink);
        QString text;
        for (const std::string& line : view_.lines) text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(line);
        WrappedText(p, skin_, QRectF(memo.x() + 16, memo.y() + 14, memo.width() - 66, memo.height() - 24), text, 17,
                    false, Qt::AlignLeft | Qt::AlignTop);
    }
};

// --- The chance card: the card itself, its title over the picture and its text under it.
class CardScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;

protected:
    void Paint(QPainter& p) override {
        const QRectF card(W() / 2 - 170, 0, 340, H());
        PaperPlate(p, skin_, card, 14);
        p.setPen(QPen(colours::Brass, skin_.Px(0.8)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(Px(skin_, card.adjusted(8, 8, -8, -8)), skin_.Px(9), skin_.Px(9));
        // Brass pips in the corners, as on a playing card.
        p.setPen(Qt::NoPen);
        p.setBrush(colours::Gold);
        for (const QPointF& corner : {card.topLeft() + QPointF(20, 20), card.topRight() + QPointF(-20, 20),
                                      card.bottomLeft() + QPointF(20, -20), card.bottomRight() + QPointF(-20, -20)})
            p.drawEllipse(Px(skin_, QRectF(corner - QPointF(4, 4), QSizeF(8, 8))));
        Heading(p, QRectF(card.x() + 34, 16, card.width() - 68, 30), QString::fromStdString(view_.caption),
                Qt::AlignCenter);
        Rule(p, card.x() + 40, 52, card.width() - 80);
        Picture(p, skin_, QRectF(W() / 2 - 62, 62, 124, 124), view_.picture);
        p.setPen(colours::Ink);
        WrappedText(p, skin_, QRectF(card.x() + 24, 196, card.width() - 48, H() - 212), Line(view_, 0), 16, false,
                    Qt::AlignCenter);
    }
};

// --- The power and water bills: an invoice under the plant's name, its band in the utility's colour.
class InvoiceScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;

protected:
    void Paint(QPainter& p) override {
        Picture(p, skin_, QRectF(0, 14, 170, 170), view_.picture);
        const double x = 190, w = W() - x;
        Heading(p, QRectF(x, 0, w, 34), QString::fromStdString(view_.caption));
        const QRectF invoice(x, 42, w, H() - 42);
        PaperPlate(p, skin_, invoice, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(view_.form == "frmEl" ? kPowerBand : kWaterBand);
        p.drawRect(Px(skin_, QRectF(invoice.x() + 1, invoice.y() + 1, invoice.width() - 2, 8)));
        const double ix = invoice.x() + 16, iw = invoice.width() - 32;
        p.setPen(colours::Ink);
        WrappedText(p, skin_, QRectF(ix, invoice.y() + 20, iw, 64), Line(view_, 0), 15, false,
                    Qt::AlignLeft | Qt::AlignTop);
        p.setPen(colours::Wood);
        FittedText(p, skin_, QRectF(ix, invoice.y() + 92, iw, 24), Line(view_, 1), 13, false,
                   Qt::AlignLeft | Qt::AlignVCenter);
        // The sum under a double rule, right-aligned as on a bill.
        const double ruleY = invoice.bottom() - 62;
        p.setPen(QPen(colours::Ink, skin_.Px(0.8)));
        for (double dy : {0.0, 3.0})
            p.drawLine(Px(skin_, QRectF(ix, ruleY + dy, iw, 0)).topLeft(), Px(skin_, QRectF(ix, ruleY + dy, iw, 0)).topRight());
        const QString total = Line(view_, 2);
        const qsizetype space = total.indexOf(' ');
        p.setPen(colours::Wood);
        FittedText(p, skin_, QRectF(ix, ruleY + 10, iw * 0.3, 40), total.left(space), 18, true,
                   Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(kFall);
        FittedText(p, skin_, QRectF(ix + iw * 0.3, ruleY + 10, iw * 0.7, 40), total.mid(space + 1), 24, true,
                   Qt::AlignRight | Qt::AlignVCenter);
    }
};

// --- The vacation: a travel ticket, the trip on its face and the price on its stub.
class TicketScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;
    static constexpr double kStubW = 168;

protected:
    void Paint(QPainter& p) override {
        const QRectF ticket(0, 0, W(), H());
        PaperPlate(p, skin_, ticket, 10);
        const double perforation = W() - kStubW;
        p.setPen(QPen(colours::Brass, skin_.Px(1.5), Qt::DashLine));
        p.drawLine(Px(skin_, QRectF(perforation, 10, 0, H() - 20)).topLeft(),
                   Px(skin_, QRectF(perforation, 10, 0, H() - 20)).bottomLeft());
        Picture(p, skin_, QRectF(12, H() / 2 - 78, 156, 156), view_.picture);
        const double x = 182, w = perforation - x - 14;
        Heading(p, QRectF(x, 16, w, 32), QString::fromStdString(view_.caption));
        Rule(p, x, 54, w);
        p.setPen(colours::Ink);
        WrappedText(p, skin_, QRectF(x, 66, w, H() - 80), Line(view_, 0), 16, false, Qt::AlignLeft | Qt::AlignTop);
        // The stub: what the trip costs, the amount large in the fall's red.
        const QString cost = Line(view_, 1);
        const qsizetype dollar = cost.indexOf('$');
        const QRectF stub(perforation + 12, 0, kStubW - 24, H());
        p.setPen(colours::Wood);
        WrappedText(p, skin_, QRectF(stub.x(), H() / 2 - 60, stub.width(), 50), cost.left(dollar).trimmed(), 15, false,
                    Qt::AlignHCenter | Qt::AlignBottom);
        p.setPen(kFall);
        WrappedText(p, skin_, QRectF(stub.x(), H() / 2 - 4, stub.width(), 60), cost.mid(dollar), 21, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    }
};

// --- The robbery: the headline in red across the top; the robber beside the note of what he took.
class RobberyScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;

protected:
    void Paint(QPainter& p) override {
        p.setPen(kFall);
        WrappedText(p, skin_, QRectF(0, 0, W(), 72), QString::fromStdString(view_.caption), 25, true, Qt::AlignCenter);
        Picture(p, skin_, QRectF(0, 84, 180, 180), view_.picture);
        const QRectF note(200, 100, W() - 204, 150);
        PaperPlate(p, skin_, note, 3);
        p.setPen(colours::Ink);
        WrappedText(p, skin_, note.adjusted(14, 10, -14, -10), Line(view_, 0), 18, true, Qt::AlignCenter);
    }
};

// --- The mayor's office: the hat over the election, the extra salary on a gold ribbon.
class MayorScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;

protected:
    void Paint(QPainter& p) override {
        Picture(p, skin_, QRectF(W() / 2 - 75, 0, 150, 150), view_.picture);
        p.setPen(colours::Wood);
        WrappedText(p, skin_, QRectF(10, 158, W() - 20, 72), QString::fromStdString(view_.caption), 20, true,
                    Qt::AlignCenter);
        const QRectF ribbon(24, H() - 62, W() - 48, 54);
        QPainterPath tails;
        for (double side : {-1.0, 1.0}) {
            const double edge = side < 0 ? ribbon.left() : ribbon.right();
            tails.addPolygon(QPolygonF{{edge, ribbon.top() + 8}, {edge + side * 20, ribbon.top() + 8},
                                       {edge + side * 10, ribbon.center().y() + 4}, {edge + side * 20, ribbon.bottom() + 6},
                                       {edge, ribbon.bottom() + 6}});
        }
        p.save();
        p.scale(skin_.Scale(), skin_.Scale());
        p.setPen(QPen(colours::Brass, 1.2));
        p.setBrush(colours::Gold);
        p.drawPath(tails);
        p.setBrush(colours::GoldLight);
        p.drawRect(ribbon);
        p.restore();
        p.setPen(colours::Ink);
        WrappedText(p, skin_, ribbon.adjusted(10, 4, -10, -4), Line(view_, 0), 15, true, Qt::AlignCenter);
    }
};

// --- The court: the judge beside the docket, on which the charge and then the verdict are written.
class CourtScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;

protected:
    void Paint(QPainter& p) override {
        Picture(p, skin_, QRectF(0, 14, 170, 170), view_.picture);
        const double x = 190, w = W() - x;
        Heading(p, QRectF(x, 0, w, 34), QString::fromStdString(view_.caption));
        const QRectF docket(x, 42, w, H() - 42);
        PaperPlate(p, skin_, docket, 3);
        // The court's seal of scales in brass at the top of the docket.
        const QPointF c(docket.center().x(), docket.y() + 24);
        p.save();
        p.scale(skin_.Scale(), skin_.Scale());
        p.setPen(QPen(colours::Brass, 1.6));
        p.drawLine(c + QPointF(-22, -6), c + QPointF(22, -6));
        p.drawLine(c + QPointF(0, -12), c + QPointF(0, 12));
        p.drawLine(c + QPointF(-8, 12), c + QPointF(8, 12));
        p.setBrush(colours::Gold);
        for (double side : {-1.0, 1.0}) p.drawChord(QRectF(c.x() + side * 22 - 9, c.y() - 6, 18, 12), 180 * 16, 180 * 16);
        p.restore();
        p.setPen(colours::Ink);
        WrappedText(p, skin_, QRectF(docket.x() + 16, docket.y() + 48, docket.width() - 32, docket.height() - 60),
                    Line(view_, 0), 20, false, Qt::AlignCenter);
    }
};

// --- The site for sale: the sign beside the offer, its deposit on a note, and the question or the
// computer's decision; after Yes, the company's business and its name box.
class SiteOfferScene final : public NoticeScene {
public:
    using NoticeScene::NoticeScene;
    static constexpr double kX = 190, kNameBoxH = 30;

    QRect FieldBox(int) const override { return Px(skin_, QRectF(kX, H() - kNameBoxH - 4, std::min(W() - kX, 300.0), kNameBoxH)); }

protected:
    void Paint(QPainter& p) override {
        Picture(p, skin_, QRectF(0, 14, 170, 170), view_.picture);
        const double w = W() - kX;
        double y = 0;
        if (!view_.caption.empty()) {
            Heading(p, QRectF(kX, 0, w, 34), QString::fromStdString(view_.caption));
            Rule(p, kX, 40, w);
            y = 50;
        }
        const bool naming = !view_.fields.empty();
        p.setPen(colours::Ink);
        // Naming: the business text fills the column above the label and box.
        const double first = naming ? H() - y - kNameBoxH - 34 : 92;
        y += WrappedText(p, skin_, QRectF(kX, y, w, first), Line(view_, 0), naming ? 15 : 17, !naming,
                         Qt::AlignLeft | Qt::AlignTop) + 10;
        if (naming) return;
        // The buying condition on its note.
        const QString condition = Line(view_, 1);
        const double noteH = WrappedHeight(skin_, QRectF(kX + 12, 0, w - 24, 60), condition, 14, false) + 16;
        PaperPlate(p, skin_, QRectF(kX, y, w, noteH), 3);
        p.setPen(colours::Wood);
        WrappedText(p, skin_, QRectF(kX + 12, y + 8, w - 24, noteH - 16), condition, 14, false,
                    Qt::AlignLeft | Qt::AlignVCenter);
        y += noteH + 12;
        // The question, the decision or the refusal.
        const QString answer = Line(view_, 2);
        p.setPen(answer.contains("doesn't have") ? kFall : colours::Wood);
        WrappedText(p, skin_, QRectF(kX, y, w, H() - y), answer, 17, true, Qt::AlignLeft | Qt::AlignTop);
    }
};

}  // namespace

EventScene* MakeNoticeScene(const std::string& form, const Skin& skin, QWidget* parent) {
    if (form == "frmAktieutdelning") return new DividendScene(skin, parent);
    if (form == "frmInsider") return new InsiderScene(skin, parent);
    if (form == "frmChanskort") return new CardScene(skin, parent);
    if (form == "frmEl" || form == "frmVatten") return new InvoiceScene(skin, parent);
    if (form == "frmSemester") return new TicketScene(skin, parent);
    if (form == "frmR\xC3\xA5nad") return new RobberyScene(skin, parent);
    if (form == "frmBorgm\xC3\xA4stare") return new MayorScene(skin, parent);
    if (form == "frmJail") return new CourtScene(skin, parent);
    if (form == "frmK\xC3\xB6patomt") return new SiteOfferScene(skin, parent);
    return nullptr;
}

}  // namespace tycorra::app

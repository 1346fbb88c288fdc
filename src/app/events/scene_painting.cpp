/*
 * Draws texts, plates and pictures on the event scenes, placing each in 800 x 600 layout units
 * that the skin's scale turns into pixels. Where a text may be too long for its place, the size is
 * lowered in steps of 0.5 from the asked size down to a floor. FittedSize does this for one-line
 * texts against a width, and WrappedFont for word-wrapped texts against a whole rectangle.
 * WrappedText and WrappedHeight both go through WrappedFont, so the height reported is that of the
 * text as drawn. Line and Figure read a view's parts by index and give an empty string or 0 when
 * the index is past the end.
 */
#include "app/events/scene_painting.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace tycorra::app::scene {

namespace {

// The font of a wrapped text: the largest size, down to 55% of size, whose lines fit the rectangle.
QFont WrappedFont(const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold) {
    // The rectangle in pixels; its width is the wrapping width and its height the limit the
    // wrapped text must stay under.
    const QRect place = Px(skin, logical);
    QFont font = skin.Serif(size, bold);
    // When no size fits, the last size tried is kept: for size 20 the loop tries 20, 19.5 … 11 and
    // returns the font at 11.
    for (double s = size; s >= size * 0.55; s -= 0.5) {
        font = skin.Serif(s, bold);
        // The tall measuring rectangle lets the text wrap only at the place's width, so the height
        // it needs can be read freely.
        const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, place.width(), 100000),
                                                           Qt::TextWordWrap, text);
        // Width is checked as well, since a single word wider than the place overflows however the
        // lines wrap.
        if (need.height() <= place.height() && need.width() <= place.width()) break;
    }
    return font;
}

}  // namespace

// Each coordinate goes through skin.Px on its own and the results make an integer rectangle.
QRect Px(const Skin& skin, const QRectF& logical) {
    return QRect(skin.Px(logical.x()), skin.Px(logical.y()), skin.Px(logical.width()), skin.Px(logical.height()));
}

void Text(QPainter& p, const Skin& skin, const QRectF& logical, const QString& text, int flags) {
    // The rectangle is scaled in floating point, without the integer rectangle Px builds.
    p.drawText(QRectF(logical.x() * skin.Scale(), logical.y() * skin.Scale(), logical.width() * skin.Scale(),
                      logical.height() * skin.Scale()),
               flags, text);
}

double FittedSize(const Skin& skin, double width, const QStringList& texts, double size, bool bold) {
    const auto fits = [&](double s) {
        const QFontMetrics metrics(skin.Serif(s, bold));
        const auto fitting = [&](const QString& text) {
            // Width is in layout units and the advance in pixels, hence the multiplication by the
            // scale.
            return metrics.horizontalAdvance(text) <= width * skin.Scale();
        };
        return std::all_of(texts.begin(), texts.end(), fitting);
    };
    // Down to 60% of the size at most: a longer text is then cut rather than drawn too small to read.
    double s = size;
    while (s - 0.5 > size * 0.6 && !fits(s)) s -= 0.5;
    return s;
}

void FittedText(QPainter& p, const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold,
                int flags) {
    // A one-item list, so the size depends on this text alone.
    p.setFont(skin.Serif(FittedSize(skin, logical.width(), {text}, size, bold), bold));
    Text(p, skin, logical, text, flags);
}

double WrappedText(QPainter& p, const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold,
                   int flags) {
    p.setFont(WrappedFont(skin, logical, text, size, bold));
    Text(p, skin, logical, text, flags | Qt::TextWordWrap);
    // The font search runs again here, with the same arguments, so it picks the same font that was
    // drawn.
    return WrappedHeight(skin, logical, text, size, bold);
}

double WrappedHeight(const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold) {
    const QFont font = WrappedFont(skin, logical, text, size, bold);
    const QRect need =
        QFontMetrics(font).boundingRect(QRect(0, 0, Px(skin, logical).width(), 100000), Qt::TextWordWrap, text);
    // Pixels back to layout units: 130 px at a scale of 1.3 gives 100.
    return need.height() / skin.Scale();
}

void PaperPlate(QPainter& p, const Skin& skin, const QRectF& logical, double radius) {
    // Pen and brush are restored afterwards, so the caller's painter settings are untouched.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(59, 36, 18, 40));
    // The shadow is drawn first and 2 right, 3 down, so the plate covers all of it but a faint
    // edge at the lower right.
    p.drawRoundedRect(Px(skin, logical.translated(2, 3)), skin.Px(radius), skin.Px(radius));
    p.setPen(QPen(colours::Brass, skin.Px(1.5)));
    p.setBrush(colours::Paper);
    p.drawRoundedRect(Px(skin, logical), skin.Px(radius), skin.Px(radius));
    p.restore();
}

void Picture(QPainter& p, const Skin& skin, const QRectF& logical, const std::string& name) {
    const QString picture = QString::fromStdString(name);
    // An empty name or a picture the skin lacks leaves the rectangle blank.
    if (picture.isEmpty() || !skin.HasPicture(picture)) return;
    p.drawPixmap(Px(skin, logical), skin.Picture(picture, logical.size()));
}

QString Line(const EventScreen& view, std::size_t i) {
    return i < view.lines.size() ? QString::fromStdString(view.lines[i]) : QString();
}

int Figure(const EventScreen& view, std::size_t i) { return i < view.figures.size() ? view.figures[i] : 0; }

}  // namespace tycorra::app::scene

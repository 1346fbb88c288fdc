#pragma once
// Painting helpers the event scenes share: texts placed in 800 x 600 units, texts that shrink until they
// fit their place (a long company or player name must never be cut), the paper plates the screens write
// on, and the parts of a view by their index.

#include <QPainter>
#include <QString>

#include "game/core/table.h"
#include "app/presentation/skin.h"

namespace tycorra::app::scene {

inline const QColor kFall{0xD8, 0x3A, 0x2A};
inline const QColor kRise{0x3F, 0x6F, 0xD8};
inline const QColor kFallLight{0xF2, 0xB8, 0xA8};

// A rectangle given in 800 x 600 units, in the layout's pixels.
QRect Px(const Skin& skin, const QRectF& logical);

// Draws a text in a rectangle given in 800 x 600 units, in the painter's font.
void Text(QPainter& p, const Skin& skin, const QRectF& logical, const QString& text, int flags);

// The largest size up to size at which every one of the one-line texts fits the width (in 800 x 600 units),
// so that rows of one kind share one size however long one of them is.
double FittedSize(const Skin& skin, double width, const QStringList& texts, double size, bool bold);

// A one-line text at the largest size up to size that fits its rectangle's width.
void FittedText(QPainter& p, const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold,
                int flags);

// A wrapped text at the largest size up to size whose lines all fit the rectangle; returns the height it
// takes, in 800 x 600 units.
double WrappedText(QPainter& p, const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold,
                   int flags);

// The height a wrapped text takes at the size WrappedText would choose, without drawing it.
double WrappedHeight(const Skin& skin, const QRectF& logical, const QString& text, double size, bool bold);

// A cream plate with a brass rim and a soft shadow, the paper every notice is written on.
void PaperPlate(QPainter& p, const Skin& skin, const QRectF& logical, double radius = 6);

// A picture of the skin in a rectangle given in 800 x 600 units.
void Picture(QPainter& p, const Skin& skin, const QRectF& logical, const std::string& name);

QString Line(const EventScreen& view, std::size_t i);
int Figure(const EventScreen& view, std::size_t i);

}  // namespace tycorra::app::scene

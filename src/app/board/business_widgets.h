#pragma once
// The pieces the business screens share: captions and figures on the paper, the amount boxes that
// group their digits while typing, and the ruled lists.

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

#include "game/core/money.h"
#include "game/core/quantity.h"

namespace tycorra::app {

class SkinnedDialog;
class Skin;

// A caption in small capitals; rect in logical units of the dialog.
QLabel* AddCaption(SkinnedDialog& dialog, const Skin& skin, const QString& text, QRectF rect,
                   Qt::Alignment align = Qt::AlignLeft);
// A figure in the serif face, right-aligned unless told otherwise.
QLabel* AddFigure(SkinnedDialog& dialog, const Skin& skin, QRectF rect, Qt::Alignment align = Qt::AlignRight);
// A box that takes digits only and shows them grouped in thousands while typing, the caret keeping its
// distance from the end.
QLineEdit* AddAmountBox(SkinnedDialog& dialog, const Skin& skin, QRectF rect, int maxLength);
// The number an amount box shows; 0 when empty. Nothing when it is too large for money.
std::optional<Money> BoxAmount(const QLineEdit* box);
// The number of shares a box shows, read as BoxAmount reads an amount.
std::optional<Quantity> BoxQuantity(const QLineEdit* box);
// A list with the given column headers and no editing; whole rows are selected.
QTableWidget* AddList(SkinnedDialog& dialog, const Skin& skin, QRectF rect, const QStringList& headers);
// A cell's text, right-aligned for figures.
void SetCell(QTableWidget* list, int row, int column, const QString& text, QColor colour, bool figure = true);

}  // namespace tycorra::app

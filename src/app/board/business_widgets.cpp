/*
 * Builds the labels, amount boxes and tables that the business screens place on a skinned dialog,
 * and reads an amount box back as money or as a quantity. Each widget is sized from a rectangle in
 * the dialog's logical units through one shared conversion, and it is made a child of the dialog.
 * Amount boxes rewrite their own text on every user edit. BoxQuantity reads through BoxAmount, so
 * both accept the same text.
 */
#include "app/board/business_widgets.h"

#include <QHeaderView>
#include <QRegularExpressionValidator>

#include "game/core/setup.h"
#include "game/finance/loans.h"
#include "app/presentation/skin.h"
#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

namespace {
// The top-left corner comes from the dialog's At and the size from the skin's Px, so a logical
// rect such as (30, 50, 190, 32) becomes a pixel rectangle placed and scaled together.
QRect Pixels(const SkinnedDialog& dialog, const Skin& skin, QRectF rect) {
    return QRect(dialog.At(rect.x(), rect.y()), QSize(skin.Px(rect.width()), skin.Px(rect.height())));
}
}  // namespace

// The caller's alignment is joined with vertical centring, so only the horizontal part needs to be
// given; AddFigure does the same.
QLabel* AddCaption(SkinnedDialog& dialog, const Skin& skin, const QString& text, QRectF rect, Qt::Alignment align) {
    auto* label = new QLabel(text, &dialog);
    label->setFont(skin.SmallCaps(12));
    label->setStyleSheet("color: #5A3A1E; background: transparent;");
    label->setAlignment(align | Qt::AlignVCenter);
    label->setGeometry(Pixels(dialog, skin, rect));
    return label;
}

QLabel* AddFigure(SkinnedDialog& dialog, const Skin& skin, QRectF rect, Qt::Alignment align) {
    auto* label = new QLabel(&dialog);
    label->setFont(skin.Serif(13));
    label->setStyleSheet("color: #2A1B0C; background: transparent;");
    label->setAlignment(align | Qt::AlignVCenter);
    label->setGeometry(Pixels(dialog, skin, rect));
    return label;
}

QLineEdit* AddAmountBox(SkinnedDialog& dialog, const Skin& skin, QRectF rect, int maxLength) {
    auto* box = new QLineEdit(&dialog);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(skin.Serif(14));
    box->setGeometry(Pixels(dialog, skin, rect));
    // The validator lets only digits and commas through: the commas are the ones the regrouping
    // puts in, and any other typed character is dropped before textEdited fires.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]*"), box));
    // textEdited fires on the user's edits but not on setText, so rewriting the text here does not
    // call this lambda again. The caret is set after the text because setText moves it to the end.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] {
        auto [text, caret] = ReformatWhileTyping(box->text().toStdString(), box->cursorPosition());
        box->setText(QString::fromStdString(text));
        box->setCursorPosition(caret);
    });
    return box;
}

std::optional<Money> BoxAmount(const QLineEdit* box) {
    const auto read = ReadBankAmount(box->text().toStdString());
    // ReadBankAmount yields a variant. Only its Money alternative counts as a reading; any other
    // alternative gives nothing.
    if (const Money* amount = std::get_if<Money>(&read)) return *amount;
    return std::nullopt;
}

std::optional<Quantity> BoxQuantity(const QLineEdit* box) {
    // The box is read as money first and then turned by Quantity::FromFixed, so a box that gives
    // no money gives no quantity either.
    if (const auto amount = BoxAmount(box)) return Quantity::FromFixed(*amount);
    return std::nullopt;
}

QTableWidget* AddList(SkinnedDialog& dialog, const Skin& skin, QRectF rect, const QStringList& headers) {
    // The table starts with no rows and one column per header; callers add rows and fill them with
    // SetCell.
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), &dialog);
    list->setHorizontalHeaderLabels(headers);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(skin.Px(24));
    list->horizontalHeader()->setFixedHeight(skin.Px(24));
    list->horizontalHeader()->setFont(skin.SmallCaps(11));
    list->setFont(skin.Sans(11));
    list->setShowGrid(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setGeometry(Pixels(dialog, skin, rect));
    // The arg calls fill placeholders from the lowest number up. The first puts the check size,
    // skin.Px(18), into both %1; the second puts the two picture paths into %2 and %3.
    list->setStyleSheet(QString(
        "QTableWidget { background: #FFFDF2; alternate-background-color: #F7EED2; border: 1px solid #B8862B;"
        " selection-background-color: #E2B857; selection-color: #2A1B0C; }"
        "QHeaderView::section { background: #F1E6C3; color: #5A3A1E; border: none;"
        " border-bottom: 1px solid #B8862B; padding: 0 4px; }"
        // A row's check box is the game's brass check, as on every other screen.
        "QTableWidget::indicator { width: %1px; height: %1px; }"
        "QTableWidget::indicator:unchecked { image: url(%2); }"
        "QTableWidget::indicator:checked { image: url(%3); }")
                            .arg(skin.Px(18))
        .arg(skin.PicturePath("buttons/check_off"), skin.PicturePath("buttons/check_on")));
    list->setAlternatingRowColors(true);
    return list;
}

void SetCell(QTableWidget* list, int row, int column, const QString& text, QColor colour, bool figure) {
    auto* item = new QTableWidgetItem(text);
    item->setForeground(colour);
    item->setTextAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The table takes ownership of the new item and deletes any item already in that cell, so a
    // cell can be set again and again.
    list->setItem(row, column, item);
}

}  // namespace tycorra::app

#pragma once
// What the hosting screens share: their labels on the paper, and the two keys along their foot.

#include <QSizeF>
#include <QString>

class QLabel;
class QWidget;

namespace tycorra::app {

class Program;
class PictureButton;
class Skin;
class SkinnedDialog;

// A label in the paper's ink, in the serif face at the size given.
QLabel* PaperLabel(const Skin& skin, const QString& text, QWidget* parent, double points, bool bold = false);

// Cancel at the right, which rejects the screen, and the screen's own answer to its left, whose press the
// screen connects itself.

struct HostScreenKeys {
    PictureButton* answer;
    PictureButton* cancel;
};

// `objectName` names the answer key for the tests ("ok", "start").
HostScreenKeys AddHostScreenKeys(Program& program, SkinnedDialog& screen, QSizeF screenSize, const QString& answer,
                                 const QString& objectName);

}  // namespace tycorra::app

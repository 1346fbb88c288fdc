#pragma once
// The two keys along the foot of the hosting screens: Cancel at the right, which rejects the screen, and the
// screen's own answer to its left, whose press the screen connects itself.

#include <QSizeF>
#include <QString>

namespace tycorra::app {

class Program;
class PictureButton;
class SkinnedDialog;

struct HostScreenKeys {
    PictureButton* answer;
    PictureButton* cancel;
};

// `objectName` names the answer key for the tests ("ok", "start").
HostScreenKeys AddHostScreenKeys(Program& program, SkinnedDialog& screen, QSizeF screenSize, const QString& answer,
                                 const QString& objectName);

}  // namespace tycorra::app

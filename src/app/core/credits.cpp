/*
 * Builds the credits window: the game's name and version centred at the top, a two-column table
 * made from kCredits, and an OK button at the foot. CreditsHtml turns each entry into a row whose
 * bold caption is aligned right against its source; the label shows this as rich text, and Text
 * hands that markup back.
 */
#include "app/core/credits.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/startup.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 560, kHeight = 496;

// Both strings go into the HTML unescaped, so they are written as HTML text.
struct Credit {
    const char* what;
    const char* who;
};

// Everything the player sees or hears, and everything the program is built on, with where it comes from.
// The fonts and libraries are used as the system installs them; the game ships none of their files.
constexpr Credit kCredits[] = {
    {"Game, rules and program", "the Tycorra II team; free software under the GNU GPL 3 or later"},
    {"Pictures", "drawn as vector art by the game's own scripts: the menu, frames, buttons, board, tokens, "
                 "dice, event pictures and icon"},
    {"Sounds", "26 effects synthesised by the game's own script with SoX"},
    {"Manual", "written for this game, its pictures taken from the game itself"},
    {"Companies", "names and figures invented for this game"},
    {"Fonts", "DejaVu Serif, DejaVu Sans, DejaVu Sans Condensed and DejaVu Sans Mono (Bitstream Vera licence, "
              "DejaVu changes in the public domain)"},
    {"Libraries", "Qt 6: Core, Gui, Widgets, Svg and Multimedia (LGPL 3), Charts (GPL 3); libcurl (curl licence)"},
};

QString CreditsHtml() {
    QString rows;
    for (const Credit& c : kCredits)
        rows += QString("<tr><td style='padding:3px 12px 3px 0' align='right'><b>%1</b></td>"
                        "<td style='padding:3px 0'>%2</td></tr>")
                    .arg(c.what, c.who);
    return "<table>" + rows + "</table>";
}
}  // namespace

CreditsScreen::CreditsScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Credits", QSizeF(kWidth, kHeight), parent) {
    const Skin& skin = program.Look();
    auto* name = new QLabel("Tycorra II", this);
    name->setFont(skin.Serif(30, true));
    name->setStyleSheet("color: #5A3A1E; background: transparent;");
    name->setAlignment(Qt::AlignCenter);
    // Starting at 30 with width 560 - 60 = 500, the label's centre is 30 + 250 = 280, the dialog's
    // middle.
    name->setGeometry(QRect(At(30, 48), QSize(skin.Px(kWidth - 60), skin.Px(44))));

    auto* version = new QLabel(VersionText(TYCORRA_VERSION_MAJOR, TYCORRA_VERSION_MINOR) +
                                   "  \u00B7  a board game of finance for two to four players",
                               this);
    version->setFont(skin.Serif(12));
    version->setStyleSheet("color: #8A6A3A; background: transparent;");
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(QRect(At(30, 92), QSize(skin.Px(kWidth - 60), skin.Px(20))));

    text_ = new QLabel(this);
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setFont(skin.Serif(12));
    text_->setStyleSheet("color: #2A1B0C; background: transparent;");
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_->setText(CreditsHtml());
    // The text area spans 36 to 524 across and 126 down to 496 - 80 = 416, 290 units high, clear
    // of the OK button.
    text_->setGeometry(QRect(At(36, 126), QSize(skin.Px(kWidth - 72), skin.Px(kHeight - 126 - 80))));

    ok_ = new PictureButton(skin, "key", QSizeF(130, 38), "OK", this);
    // Centred across: (560 - 130) / 2 = 215; top at 496 - 28 - 38 = 430, so the button's foot is
    // 28 units above the bottom.
    ok_->move(At((kWidth - 130) / 2, kHeight - 28 - 38));
    // The sound keeps a reference to program, which has to outlive this button.
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    KeepKeysForScreen();
}

// The rich text as set, table tags included.
QString CreditsScreen::Text() const { return text_->text(); }

void CreditsScreen::keyPressEvent(QKeyEvent* event) {
    // Keys that PressOnClosingKey does not take for ok_ go on to the dialog's own handling.
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

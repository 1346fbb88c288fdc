/*
 * Builds the about window: the icon with the name and version beside it at the top, a line of
 * introduction, a table of the layout, the sound state and the folders the program uses, and an OK
 * button centred at the foot. Positions and sizes are given in the dialog's 540 by 410 units and
 * passed through At and the skin's Px. Text hands back the table as it was set.
 */
#include "app/core/about_screen.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>

#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/startup.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 540, kHeight = 410;

// The caption goes in bold as given, so it may carry markup; the value is HTML-escaped, because a
// folder path can hold characters such as < or &.
QString Row(const QString& caption, const QString& value) {
    return "<tr><td style='padding-right:10px'><b>" + caption + "</b></td><td>" + value.toHtmlEscaped() + "</td></tr>";
}

// A missing sound device is reported first, whatever the Sound option says; only with a device
// does the option choose between on and off.
QString SoundText(Program& program) {
    if (!program.SoundDevice()) return "silent (no sound device, or started with --no-sound)";
    return program.GamePlay().options.Sound ? "on" : "off";
}
}  // namespace

AboutScreen::AboutScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "About Tycorra II", QSizeF(kWidth, kHeight), parent) {
    const Skin& skin = program.Look();
    auto* icon = new QLabel(this);
    icon->setPixmap(skin.Picture("other/icon", QSizeF(72, 72)));
    icon->setGeometry(QRect(At(40, 50), QSize(skin.Px(72), skin.Px(72))));

    auto* name = new QLabel("Tycorra II", this);
    name->setFont(skin.Serif(30, true));
    name->setStyleSheet("color: #5A3A1E; background: transparent;");
    // The name starts at 130, right of the 72-unit icon at 40, and its width of 540 - 170 = 370
    // ends it at 500, 40 units short of the right side.
    name->setGeometry(QRect(At(130, 52), QSize(skin.Px(kWidth - 170), skin.Px(42))));

    auto* version = new QLabel(VersionText(TYCORRA_VERSION_MAJOR, TYCORRA_VERSION_MINOR) +
                                   "  \u00B7  the board game of high finance",
                               this);
    version->setFont(skin.Serif(12));
    version->setStyleSheet("color: #8A6A3A; background: transparent;");
    version->setGeometry(QRect(At(132, 94), QSize(skin.Px(kWidth - 170), skin.Px(22))));

    auto* intro = new QLabel("For two to four players, humans and computer players, on one computer. Press F1 on "
                             "any screen for the page of the manual about it.",
                             this);
    intro->setWordWrap(true);
    intro->setFont(skin.Sans(11));
    intro->setStyleSheet("color: #2A1B0C; background: transparent;");
    intro->setGeometry(QRect(At(40, 134), QSize(skin.Px(kWidth - 80), skin.Px(36))));

    // Where things are on this computer: what a player needs to find a saved game or to report a problem.
    const QString layout = program.GamePlay().ui.LargeLayout ? "1024 x 768" : "800 x 600";
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setFont(skin.Sans(11));
    text_->setStyleSheet("color: #2A1B0C; background: transparent;");
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setText("<table>" + Row("Layout", layout) + Row("Sound", SoundText(program)) +
                   Row("Game data", QDir::toNativeSeparators(program.DataFolder())) +
                   Row("Saved games", QDir::toNativeSeparators(SavedGamesFolder())) +
                   Row("Options", QDir::toNativeSeparators(program.Settings().fileName())) +
                   Row("Built with", QString("Qt ") + QT_VERSION_STR + ", running on Qt " + qVersion()) +
                   "</table>");
    // The table runs from 180 down to 410 - 80 = 330, 150 units high, which keeps it clear of the
    // OK button below.
    text_->setGeometry(QRect(At(40, 180), QSize(skin.Px(kWidth - 80), skin.Px(kHeight - 180 - 80))));

    ok_ = new PictureButton(skin, "key", QSizeF(130, 38), "OK", this);
    // Centred across: (540 - 130) / 2 = 205; top at 410 - 30 - 38 = 342, so the button's foot
    // stands 30 units above the bottom.
    ok_->move(At((kWidth - 130) / 2, kHeight - 30 - 38));
    // The sound keeps a reference to program, which has to outlive this button.
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    KeepKeysForScreen();
}

// The label's rich text as set, with its table tags and escapes, not the plain words.
QString AboutScreen::Text() const { return text_->text(); }

void AboutScreen::keyPressEvent(QKeyEvent* event) {
    // Keys that PressOnClosingKey does not take for ok_ go on to the dialog's own handling.
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

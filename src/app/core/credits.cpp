#include "core/credits.h"

#include <QKeyEvent>
#include <QLabel>

#include "core/program.h"
#include "presentation/picture_button.h"
#include "presentation/skin.h"
#include "presentation/startup.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 480, kHeight = 380;
}

CreditsScreen::CreditsScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Credits", QSizeF(kWidth, kHeight), parent) {
    const Skin& skin = program.Look();
    auto* name = new QLabel("Tycorra II", this);
    name->setFont(skin.Serif(30, true));
    name->setStyleSheet("color: #5A3A1E; background: transparent;");
    name->setAlignment(Qt::AlignCenter);
    name->setGeometry(QRect(At(30, 50), QSize(skin.Px(kWidth - 60), skin.Px(44))));

    auto* version = new QLabel(VersionText(TYCORRA_VERSION_MAJOR, TYCORRA_VERSION_MINOR), this);
    version->setFont(skin.Serif(12));
    version->setStyleSheet("color: #8A6A3A; background: transparent;");
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(QRect(At(30, 92), QSize(skin.Px(kWidth - 60), skin.Px(20))));

    auto* text = new QLabel(this);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setFont(skin.Serif(13));
    text->setStyleSheet("color: #2A1B0C; background: transparent;");
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setText(
        "<p style='line-height:130%'>A board game of finance for two to four players.</p>"
        "<p style='line-height:130%'><b>Game, pictures and sounds</b><br>made for this game by the Tycorra II team:"
        "<br>vector pictures drawn by our own scripts,<br>sounds synthesised with SoX.</p>"
        "<p style='line-height:130%'><b>Built with</b><br>Qt 6 &middot; DejaVu fonts</p>");
    text->setGeometry(QRect(At(40, 122), QSize(skin.Px(kWidth - 80), skin.Px(180))));

    ok_ = new PictureButton(skin, "key", QSizeF(130, 38), "OK", this);
    ok_->move(At((kWidth - 130) / 2, kHeight - 32 - 38));
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
}

void CreditsScreen::keyPressEvent(QKeyEvent* event) {
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

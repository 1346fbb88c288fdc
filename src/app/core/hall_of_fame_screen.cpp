/*
 * Builds a fixed-size dialog with the hall-of-fame picture, a name label and a fortune label for
 * each row read from the "Hall of Fame" settings group, and an OK button that accepts the dialog.
 * Row reads back the labels the constructor made, and showing the dialog plays the cheering sound.
 */
#include "app/core/hall_of_fame_screen.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/core/program.h"
#include "game/endgame/hall_of_fame.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/settings_store.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

namespace {
constexpr double kWidth = 520, kHeight = 380;
}

HallOfFameScreen::HallOfFameScreen(Program& program, QWidget* parent)
    : SkinnedDialog(program.Look(), "Hall of Fame", QSizeF(kWidth, kHeight), parent), program_(program) {
    const Skin& skin = program.Look();
    setObjectName("hallOfFameScreen");
    auto* picture = new QLabel(this);
    picture->setPixmap(skin.Picture("other/halloffa", QSizeF(120, 120)));
    // The picture is centred horizontally, (520 - 120) / 2 = 200 logical units from the left.
    picture->setGeometry(QRect(At((kWidth - 120) / 2, 46), QSize(skin.Px(120), skin.Px(120))));

    SettingsStore store(program.Settings(), "Hall of Fame");
    const auto rows = HallOfFameRows(ReadHallOfFame(store));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are 36 units apart, so the three places start at 178, 214 and 250. Only the first
        // place gets the larger font and the bold flag.
        const double top = 178 + 36 * static_cast<double>(i);
        auto* name = new QLabel(QString::fromStdString(rows[i].name), this);
        name->setFont(skin.Serif(i == 0 ? 17 : 15, i == 0));
        name->setStyleSheet("color: #2A1B0C; background: transparent;");
        name->setGeometry(QRect(At(60, top), QSize(skin.Px(230), skin.Px(30))));
        auto* fortune = new QLabel(QString::fromStdString(rows[i].fortune), this);
        fortune->setFont(skin.Serif(i == 0 ? 17 : 15, i == 0));
        fortune->setStyleSheet("color: #1F4D36; background: transparent;");
        fortune->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fortune->setGeometry(QRect(At(290, top), QSize(skin.Px(170), skin.Px(30))));
        names_[i] = name;
        fortunes_[i] = fortune;
    }
    ok_ = new PictureButton(skin, "key", QSizeF(130, 38), "OK", this);
    // OK is centred and sits 30 units above the bottom edge: x = 195, y = 380 - 30 - 38 = 312.
    ok_->move(At((kWidth - 130) / 2, kHeight - 30 - 38));
    ok_->SetClickSound([&program] { program.Click(); });
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    KeepKeysForScreen();
}

QString HallOfFameScreen::Row(int place) const {
    // Places count from 1, so place 1 reads the labels at index 0. The place must be one that the
    // constructor filled.
    const auto i = static_cast<std::size_t>(place - 1);
    return names_[i]->text() + "  " + fortunes_[i]->text();
}

void HallOfFameScreen::showEvent(QShowEvent* event) {
    SkinnedDialog::showEvent(event);
    // The main menu gives its hall-of-fame button no click sound, so this cheering is what the
    // player hears on opening.
    program_.Sound(Sound::Cheering);
}

void HallOfFameScreen::keyPressEvent(QKeyEvent* event) {
    // Keys that PressOnClosingKey does not take for the OK button go on to the base dialog.
    if (!PressOnClosingKey(event, ok_)) SkinnedDialog::keyPressEvent(event);
}

}  // namespace tycorra::app

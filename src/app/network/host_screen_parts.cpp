/*
 * Builds the parts the hosting screens share: labels in the paper's ink, and the pair of keys
 * along a screen's foot, laid out from the screen's own size.
 */
#include "app/network/host_screen_parts.h"

#include <QLabel>

#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/skinned_dialog.h"

namespace tycorra::app {

namespace {
constexpr double kKeyWidth = 140, kKeyHeight = 40, kMargin = 36, kBottom = 32, kGap = 20;
}  // namespace

QLabel* PaperLabel(const Skin& skin, const QString& text, QWidget* parent, double points, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setFont(skin.Serif(points, bold));
    label->setStyleSheet("color: #2A1B0C; background: transparent;");
    return label;
}

HostScreenKeys AddHostScreenKeys(Program& program, SkinnedDialog& screen, QSizeF screenSize, const QString& answer,
                                 const QString& objectName) {
    // Keys sit kBottom above the foot and kMargin in from the right, with the answer one key and a
    // gap to the left of Cancel. On a 600 by 410 screen Cancel is at 424, the answer at 264, and
    // both at 338.
    const double top = screenSize.height() - kBottom - kKeyHeight;
    const auto key = [&](const QString& caption, const QString& name, double left) {
        auto* button = new PictureButton(program.Look(), "key", QSizeF(kKeyWidth, kKeyHeight), caption, &screen);
        button->setObjectName(name);
        button->move(screen.At(left, top));
        button->SetClickSound([&program] { program.Click(); });
        return button;
    };
    HostScreenKeys keys;
    keys.cancel = key("Cancel", "cancel", screenSize.width() - kMargin - kKeyWidth);
    keys.answer = key(answer, objectName, screenSize.width() - kMargin - 2 * kKeyWidth - kGap);
    QObject::connect(keys.cancel, &QAbstractButton::clicked, &screen, &QDialog::reject);
    return keys;
}

}  // namespace tycorra::app

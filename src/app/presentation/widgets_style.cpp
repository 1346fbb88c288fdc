#include "app/presentation/widgets_style.h"

#include "app/presentation/skin.h"

namespace tycorra::app {

QString FieldStyle(const Skin& skin) {
    return QString(
               "QLineEdit { background: #FFFDF2; color: #2A1B0C; border: %1px solid #B8862B; border-radius: %2px;"
               " padding: 0 %3px; selection-background-color: #E2B857; selection-color: #2A1B0C; }"
               "QLineEdit:focus { border: %4px solid #8A5A1E; background: #FFFFF8; }"
               "QLineEdit:disabled { background: #EDE3C6; color: #8C7A5E; border-color: #CDB98A; }")
        .arg(std::max(1, skin.Px(1.2)))
        .arg(skin.Px(3))
        .arg(skin.Px(6))
        .arg(std::max(2, skin.Px(1.8)));
}

}  // namespace tycorra::app

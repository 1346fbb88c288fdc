/*
 * Builds Qt style sheets whose sizes pass through the skin's Px, so borders, radii, padding and
 * the font follow the layout's scale. FieldStyle covers line edits. PlainWindowsStyle covers push
 * buttons and the background of file dialogs and of the dialog named helpWindow.
 */
#include "app/presentation/widgets_style.h"

#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"

namespace tycorra::app {

QString FieldStyle(const Skin& skin) {
    // The arguments fill %1 with the normal border, %2 the corner radius, %3 the horizontal
    // padding and %4 the focused border. std::max keeps those borders at least 1 and 2 pixels even
    // when Px rounds smaller.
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

QString PlainWindowsStyle(const Skin& skin) {
    // %1 takes the serif font declaration, %2 the corner radius, and %3 and %4 the vertical and
    // horizontal padding.
    return QString(
               "QPushButton { color: #2A1B0C; %1"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F6DC8C, stop:1 #E2B857);"
               " border: 1px solid #5A3A1E; border-radius: %2px; padding: %3px %4px; }"
               "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
               " stop:0 #FBE9AE, stop:1 #EAC56A); }"
               "QPushButton:pressed, QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
               " stop:0 #B8862B, stop:1 #E2B857); }"
               "QPushButton:default { border: 2px solid #3B2412; }"
               "QPushButton:disabled { color: #8C7A5E; background: #EDE3C6; border-color: #CDB98A; }"
               "QFileDialog, QDialog#helpWindow { background: #F1E6C3; }")
        .arg(fonts::StyleSheetFace(fonts::kSerif, skin.Px(12)))
        .arg(skin.Px(4))
        .arg(skin.Px(4))
        .arg(skin.Px(16));
}

}  // namespace tycorra::app

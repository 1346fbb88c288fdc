/*
 * Builds fonts and style-sheet declarations for the game's named families. The condensed sans
 * lists plain sans after it, so a missing face falls back to one that is present. FitText shrinks
 * text, or finally elides it, until it fits a width in pixels.
 */
#include "app/presentation/fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tycorra::app::fonts {

namespace {

// The family first, then the one to take where it is missing; the style hint picks the system's own
// serif, sans or monospaced face after those.
QStringList FamiliesFor(const char* family) {
    if (std::strcmp(family, kSansCondensed) == 0) return {kSansCondensed, kSans};
    return {family};
}

QFont::StyleHint HintFor(const char* family) {
    if (std::strcmp(family, kSerif) == 0) return QFont::Serif;
    if (std::strcmp(family, kMono) == 0) return QFont::Monospace;
    return QFont::SansSerif;
}

}  // namespace

QFont Face(const char* family) {
    QFont font(FamiliesFor(family));
    font.setStyleHint(HintFor(family));
    // Only the monospaced family also asks for fixed pitch; the style hint alone picks a face
    // type, not spacing.
    if (std::strcmp(family, kMono) == 0) font.setFixedPitch(true);
    return font;
}

void SetFace(QFont& font, const char* family) {
    font.setFamilies(FamiliesFor(family));
    font.setStyleHint(HintFor(family));
}

QString StyleSheetFace(const char* family, int pixelSize) {
    QStringList quoted;
    for (const QString& name : FamiliesFor(family)) quoted << "'" + name + "'";
    return QString("font-family: %1; font-size: %2px;").arg(quoted.join(", ")).arg(pixelSize);
}

FittedText FitText(const QFont& font, const QString& text, int width, Qt::TextElideMode mode, double smallest) {
    FittedText fitted{font, text};
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return fitted;
    const int asked = font.pixelSize();
    // A font sized in points reports a pixel size of -1, so it skips shrinking and goes straight
    // to eliding at its own size.
    if (asked > 0) {
        // With an asked size of 20 and smallest 0.8, the floor is ceil(16) = 16, so sizes 19 down
        // to 16 are tried; max keeps the floor at 1 or more.
        const int floor = std::max(1, static_cast<int>(std::ceil(asked * smallest)));
        for (int size = asked - 1; size >= floor; --size) {
            fitted.font.setPixelSize(size);
            if (QFontMetrics(fitted.font).horizontalAdvance(text) <= width) return fitted;
        }
    }
    // Reached after every size failed: the font is left at the floor size, or unchanged when it
    // had no pixel size.
    fitted.text = QFontMetrics(fitted.font).elidedText(text, mode, width);
    return fitted;
}

}  // namespace tycorra::app::fonts

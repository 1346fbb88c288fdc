#pragma once
// The font families the game asks for by name, all in this one place, and how text is fitted into a box.
// Every face comes from a Debian font package that scripts/install-deps.sh installs and the game's Debian
// package depends on (packaging/CMakeLists.txt); the game ships no font files, since a Debian package must
// not carry its own copy of a font that a Debian font package provides. Where a face is missing anyway,
// Face falls back to one that is present, and FitText keeps the text within its box.

#include <QFont>
#include <QString>

namespace tycorra::app::fonts {

inline constexpr char kSerif[] = "DejaVu Serif";
inline constexpr char kSans[] = "DejaVu Sans";
inline constexpr char kMono[] = "DejaVu Sans Mono";
// Narrower than kSans, for names in narrow boxes; falls back to kSans.
inline constexpr char kSansCondensed[] = "DejaVu Sans Condensed";

// One face the game draws with: a family in a weight and slant, and the Debian package that brings it.
struct NamedFace {
    const char* family;
    bool bold;
    bool italic;
    const char* debianPackage;
};

// Every face the game asks for by name: in its code through the names above, in the text of its pictures'
// SVG and in the manual's CSS. A test checks that each is installed as it is asked for.
inline constexpr NamedFace kNamedFaces[] = {
    {kSerif, false, false, "fonts-dejavu-core"},
    {kSerif, true, false, "fonts-dejavu-core"},
    {kSerif, false, true, "fonts-dejavu-extra"},  // the title screen's motto, the manual's captions
    {kSans, false, false, "fonts-dejavu-core"},
    {kSans, true, false, "fonts-dejavu-core"},
    {kMono, false, false, "fonts-dejavu-core"},
    {kSansCondensed, false, false, "fonts-dejavu-extra"},
    {kSansCondensed, true, false, "fonts-dejavu-extra"},
};

// A font of one of the families above, with its style hint, and with the family it falls back to where it
// is not installed.
QFont Face(const char* family);
// The font's family made one of the above, with its fallback; its size and weight are kept.
void SetFace(QFont& font, const char* family);
// The same family with its fallback, and a size in pixels, as a style sheet's declarations.
QString StyleSheetFace(const char* family, int pixelSize);

// Text to draw in a box, and the font to draw it in.
struct FittedText {
    QFont font;
    QString text;
};
// The text as it is where it fits the width (in pixels) in the font; else in the font made smaller, down to
// smallest times its pixel size; else elided as mode says in that smallest size. So a name stays within its
// box even when its face fell back to a wider one.
FittedText FitText(const QFont& font, const QString& text, int width, Qt::TextElideMode mode, double smallest = 0.8);

}  // namespace tycorra::app::fonts

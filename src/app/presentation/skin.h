#pragma once
// The look shared by every window: pictures from the images folder rendered crisply for the layout in
// use, the game's fonts and colours, and the wooden frame with its paper panel that every dialog wears.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;
class QRect;

namespace tycorra::app {

namespace colours {
inline const QColor WoodDark{0x3B, 0x24, 0x12};
inline const QColor Wood{0x5A, 0x3A, 0x1E};
inline const QColor Brass{0xB8, 0x86, 0x2B};
inline const QColor Gold{0xE2, 0xB8, 0x57};
inline const QColor GoldLight{0xF6, 0xDC, 0x8C};
inline const QColor BaizeDark{0x1F, 0x4D, 0x36};
inline const QColor Baize{0x2E, 0x6B, 0x4C};
inline const QColor Paper{0xFF, 0xF8, 0xDD};
inline const QColor PaperDark{0xF1, 0xE6, 0xC3};
inline const QColor Ink{0x2A, 0x1B, 0x0C};
inline const QColor MenuText{89, 51, 9};
inline const QColor MenuDisabled{171, 123, 44};
}  // namespace colours

class Skin {
public:
    // imagesFolder holds buttons/, forms/, illustr/, other/; the small layout draws at 800 x 600.
    // Pictures render at the screen's device pixel ratio (2 on a high-density screen), so that they stay
    // as sharp as the vector art they come from; deviceRatio 0 takes the application's. Pictures are drawn
    // from their SVG by the picture module in moduleFolder (the program's own folder when empty).
    Skin(QString imagesFolder, bool largeLayout, double deviceRatio = 0, QString moduleFolder = {});
    double DeviceRatio() const { return deviceRatio_; }

    bool LargeLayout() const { return large_; }
    // 1 on the small layout, 1.28 on the large one (1024 / 800).
    double Scale() const { return scale_; }
    int Px(double logical) const;
    // The game area in pixels: 800 x 600 or 1024 x 768.
    QSize GameArea() const;

    // images/<name>.svg rendered at a logical size (800 x 600 units); cached. A null pixmap when missing.
    // The pixmap has the device pixel ratio: its pixels are the size in pixels times the ratio.
    QPixmap Picture(const QString& name, QSizeF logicalSize) const;
    QPixmap PictureInPixels(const QString& name, QSize pixels) const;
    bool HasPicture(const QString& name) const;
    // A drawing kept like a rendered picture (a button face with its caption, a label): draw paints it
    // only when no kept copy exists. The key must name everything the drawing depends on; Stamp(name)
    // names a picture's version.
    QPixmap Drawn(const QString& key, QSize pixels, const std::function<void(QPainter&)>& draw) const;
    QString Stamp(const QString& name) const;
    QString PicturePath(const QString& name) const;

    QFont Serif(double logicalPixels, bool bold = false) const;
    QFont Sans(double logicalPixels, bool bold = false) const;
    QFont Mono(double logicalPixels) const;
    // Button captions: serif small capitals.
    QFont SmallCaps(double logicalPixels) const;

    // A dialog's wooden frame, brass rims and paper panel; the title is engraved on the top bar.
    void PaintDialog(QPainter& painter, const QRect& rect, const QString& title) const;
    // The height of the top bar that carries the title, in pixels.
    int TitleBarHeight() const { return Px(34); }
    int FrameWidth() const { return Px(14); }

private:
    static constexpr qint64 kKeepRenderedFrom = 32 * 32;  // pixels; smaller ones render faster than they load
    // identity: what the pixels show, with the version of every picture they come from.
    QString RenderedPath(const QString& identity, QSize pixels) const;
    QPixmap RenderedBefore(const QString& identity, QSize pixels) const;
    void KeepRendered(const QString& identity, QSize pixels, const QPixmap& pixmap) const;
    QPixmap Tile(const QString& name, double logicalSize) const;
    using DrawSvg = bool (*)(const char* path, QPainter* painter);
    // The picture module's drawing, loaded at its first use; null when the module is missing.
    DrawSvg SvgDrawing() const;

    QString folder_;
    QString moduleFolder_;
    mutable DrawSvg drawSvg_ = nullptr;
    bool large_;
    double scale_;
    double deviceRatio_;
    mutable QHash<QString, QPixmap> cache_;
};

}  // namespace tycorra::app

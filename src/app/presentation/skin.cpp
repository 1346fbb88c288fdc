/*
 * Turns the SVG pictures into pixmaps for the layout and screen in use, and builds fonts and the
 * dialog frame on them. A picture is sought first in an in-memory hash keyed by name and pixel
 * size, then as a kept rendering in the user's cache folder. Only then is it drawn by a function
 * loaded from the picture module; Drawn puts the same two stores in front of a caller's painting.
 * A kept rendering's file name is a SHA-1 of its identity, pixel size and device ratio, and a
 * picture's identity is its path with the time its file last changed, so an edited picture renders
 * anew.
 */
#include "app/presentation/skin.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/presentation/fonts.h"

namespace tycorra::app {

namespace {
constexpr double kLargeScale = 1.28;  // 1024 x 768 from pictures drawn for 800 x 600
}

// A device ratio of 0 or below takes the application's, and 1 when there is no application object
// yet.
Skin::Skin(QString imagesFolder, bool largeLayout, double deviceRatio, QString moduleFolder)
    : folder_(std::move(imagesFolder)),
      moduleFolder_(std::move(moduleFolder)),
      large_(largeLayout),
      scale_(largeLayout ? kLargeScale : 1.0),
      deviceRatio_(deviceRatio > 0 ? deviceRatio : qApp ? qApp->devicePixelRatio() : 1.0) {}

// Rounded to the nearest pixel: 1.5 units on the large layout is 1.92, so 2; the frame's 14 units
// are 17.92, so 18.
int Skin::Px(double logical) const { return static_cast<int>(std::lround(logical * scale_)); }

QSize Skin::GameArea() const { return large_ ? QSize(1024, 768) : QSize(800, 600); }

QString Skin::PicturePath(const QString& name) const { return folder_ + "/" + name + ".svg"; }

bool Skin::HasPicture(const QString& name) const { return QFileInfo::exists(PicturePath(name)); }

QPixmap Skin::Picture(const QString& name, QSizeF logicalSize) const {
    return PictureInPixels(name, QSize(Px(logicalSize.width()), Px(logicalSize.height())));
}

QPixmap Skin::PictureInPixels(const QString& name, QSize pixels) const {
    const QString key = name + QString("@%1x%2").arg(pixels.width()).arg(pixels.height());
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
    const QString identity = Stamp(name);
    // A missing file is remembered as a null pixmap, so later calls for that size return null
    // without looking again.
    if (identity.isEmpty()) {
        cache_.insert(key, QPixmap());
        return {};
    }
    QPixmap pixmap = RenderedBefore(identity, pixels);
    if (!pixmap.isNull()) {
        cache_.insert(key, pixmap);
        return pixmap;
    }
    const DrawSvg draw = SvgDrawing();
    // Without the module or with an empty size the pixmap stays null and is remembered as such.
    if (draw && !pixels.isEmpty()) {
        // The buffer holds physical pixels: 100 x 50 at ratio 2 is 200 x 100.
        pixmap = QPixmap(pixels * deviceRatio_);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const bool drawn = draw(PicturePath(name).toUtf8().constData(), &painter);
        painter.end();
        pixmap.setDevicePixelRatio(deviceRatio_);
        // Only a successful drawing goes to the cache folder; a failed one is remembered in memory
        // as null for the rest of the run.
        if (drawn)
            KeepRendered(identity, pixels, pixmap);
        else
            pixmap = QPixmap();
    }
    cache_.insert(key, pixmap);
    return pixmap;
}

Skin::DrawSvg Skin::SvgDrawing() const {
    // While the module stays missing, each call tries to load it again and warns again.
    if (!drawSvg_) {
        const QString folder = moduleFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder_;
        drawSvg_ = reinterpret_cast<DrawSvg>(QLibrary(folder + "/tycorra_pictures").resolve("TycorraDrawSvg"));
        if (!drawSvg_) qWarning("The picture module is missing from %s: pictures cannot be drawn", qPrintable(folder));
    }
    return drawSvg_;
}

// Rendering the large pictures takes a while, so each rendering is kept in the user's cache folder under
// a name made from the picture, its size and the time its file last changed; a changed picture renders
// anew. The kept rendering is the bare pixels after a small header, so loading it costs no decoding. The
// header says whether every pixel is opaque (the menu's picture is): such pixels load as an image without
// alpha, which spares the check of every pixel that a pixmap with alpha would make.
namespace {
constexpr char kRenderedMagic[4] = {'T', 'Y', 'P', '2'};
// Four marker bytes, then width, height and the opaque flag as 32-bit integers: 16 bytes.
constexpr qsizetype kRenderedHeader = sizeof(kRenderedMagic) + 3 * sizeof(qint32);

// Reads each pixel as a 32-bit QRgb, so the image must already be in a 32-bit format; stops at the
// first pixel that is not fully opaque.
bool EveryPixelOpaque(const QImage& premultiplied) {
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}
}  // namespace

QString Skin::Stamp(const QString& name) const {
    const QFileInfo svg(PicturePath(name));
    if (!svg.exists()) return {};
    return svg.absoluteFilePath() + "@" + QString::number(svg.lastModified().toMSecsSinceEpoch());
}

QPixmap Skin::Drawn(const QString& key, QSize pixels, const std::function<void(QPainter&)>& draw) const {
    const QString memoryKey = "drawn|" + key + QString("@%1x%2").arg(pixels.width()).arg(pixels.height());
    if (auto it = cache_.constFind(memoryKey); it != cache_.constEnd()) return *it;
    QPixmap pixmap = RenderedBefore(key, pixels);
    // The caller's painting runs only when neither memory nor the cache folder has the key; an
    // empty size leaves a null pixmap, which is remembered too.
    if (pixmap.isNull() && !pixels.isEmpty()) {
        pixmap = QPixmap(pixels * deviceRatio_);
        pixmap.setDevicePixelRatio(deviceRatio_);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(painter);
        painter.end();
        KeepRendered(key, pixels, pixmap);
    }
    cache_.insert(memoryKey, pixmap);
    return pixmap;
}

QString Skin::RenderedPath(const QString& identity, QSize pixels) const {
    // Below 32 x 32 = 1024 pixels nothing is kept: a 30 x 30 drawing (900) is always rendered. The
    // product is taken in 64 bits so large sizes cannot overflow.
    if (static_cast<qint64>(pixels.width()) * pixels.height() < kKeepRenderedFrom) return {};
    // The device ratio is part of the key, so renderings for ratio 1 and ratio 2 are kept apart.
    const QString key = QString("%1|%2x%3|%4").arg(identity).arg(pixels.width()).arg(pixels.height()).arg(deviceRatio_);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty()) return {};
    return folder + "/pictures/" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex() + ".pixels";
}

QPixmap Skin::RenderedBefore(const QString& identity, QSize pixels) const {
    const QString path = RenderedPath(identity, pixels);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    char header[kRenderedHeader];
    // A short file or a wrong marker reads as nothing kept, so the picture renders and its file is
    // written anew.
    if (file.read(header, kRenderedHeader) != kRenderedHeader ||
        std::memcmp(header, kRenderedMagic, sizeof(kRenderedMagic)) != 0)
        return {};
    qint32 w = 0, h = 0, opaque = 0;
    // Width, height and flag sit at offsets 4, 8 and 12 in the machine's byte order, as
    // KeepRendered writes them.
    std::memcpy(&w, header + 4, sizeof w);
    std::memcpy(&h, header + 8, sizeof h);
    std::memcpy(&opaque, header + 12, sizeof opaque);
    // Sizes are checked before an image is allocated from them. The file must then hold exactly
    // the header and the pixels: 1024 x 768 at four bytes a pixel is 3,145,728 bytes plus 16.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return {};
    // Opaque premultiplied pixels are the same bytes as pixels without alpha.
    QImage image(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // The pixels go straight into the image: the menu's picture is megabytes, read at every start.
    if (image.isNull() || file.size() != kRenderedHeader + image.sizeInBytes() ||
        file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(deviceRatio_);
    return pixmap;
}

void Skin::KeepRendered(const QString& identity, QSize pixels, const QPixmap& pixmap) const {
    const QString path = RenderedPath(identity, pixels);
    // Creates the pictures folder under the cache folder when needed; if it cannot, nothing is
    // kept.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return;
    // Converted to premultiplied 32-bit pixels, the bytes RenderedBefore reads straight into its
    // image.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qint32 w = image.width(), h = image.height(), opaque = EveryPixelOpaque(image) ? 1 : 0;
    // Written beside and then renamed, so a reader never sees half a file; a failure only costs the next
    // start a rendering.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(kRenderedMagic, sizeof(kRenderedMagic));
    file.write(reinterpret_cast<const char*>(&w), sizeof w);
    file.write(reinterpret_cast<const char*>(&h), sizeof h);
    file.write(reinterpret_cast<const char*>(&opaque), sizeof opaque);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    file.commit();
}

QPixmap Skin::Tile(const QString& name, double logicalSize) const {
    return Picture(name, QSizeF(logicalSize, logicalSize));
}

QFont Skin::Serif(double logicalPixels, bool bold) const {
    QFont f = fonts::Face(fonts::kSerif);
    f.setPixelSize(Px(logicalPixels));
    f.setBold(bold);
    return f;
}

QFont Skin::Sans(double logicalPixels, bool bold) const {
    QFont f = fonts::Face(fonts::kSans);
    f.setPixelSize(Px(logicalPixels));
    f.setBold(bold);
    return f;
}

QFont Skin::Mono(double logicalPixels) const {
    QFont f = fonts::Face(fonts::kMono);
    f.setPixelSize(Px(logicalPixels));
    return f;
}

QFont Skin::SmallCaps(double logicalPixels) const {
    QFont f = Serif(logicalPixels, true);
    f.setCapitalization(QFont::SmallCaps);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    return f;
}

void Skin::PaintDialog(QPainter& painter, const QRect& rect, const QString& title) const {
    // The painter's state is saved and restored, so the caller's pen, brush and hints are
    // unchanged afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Polished wood all round.
    painter.fillRect(rect, colours::Wood);
    painter.drawTiledPixmap(rect, Tile("forms/wood", 160));
    // A dark outer edge and a brass bevel.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours::WoodDark, Px(2)));
    painter.drawRect(rect.adjusted(Px(1), Px(1), -Px(1), -Px(1)));
    painter.setPen(QPen(colours::Brass, std::max(1, Px(1.5))));
    painter.drawRect(rect.adjusted(Px(4), Px(4), -Px(5), -Px(5)));
    painter.setPen(QPen(colours::GoldLight, 1));
    painter.drawLine(rect.left() + Px(5), rect.top() + Px(5), rect.right() - Px(6), rect.top() + Px(5));

    // The paper panel inside the frame.
    const int fw = FrameWidth();
    // The paper starts below the title bar and inside the frame on the other three sides: 14 and
    // 34 pixels on the small layout, 18 and 44 on the large.
    QRect panel = rect.adjusted(fw, TitleBarHeight(), -fw, -fw);
    painter.fillRect(panel, colours::Paper);
    painter.drawTiledPixmap(panel, Tile("forms/paper", 200));
    // Inner shadow at the top and left, as if the paper lay in a recess.
    QLinearGradient shadeTop(panel.topLeft(), panel.topLeft() + QPoint(0, Px(8)));
    shadeTop.setColorAt(0, QColor(42, 27, 12, 90));
    shadeTop.setColorAt(1, QColor(42, 27, 12, 0));
    painter.fillRect(QRect(panel.left(), panel.top(), panel.width(), Px(8)), shadeTop);
    QLinearGradient shadeLeft(panel.topLeft(), panel.topLeft() + QPoint(Px(6), 0));
    shadeLeft.setColorAt(0, QColor(42, 27, 12, 70));
    shadeLeft.setColorAt(1, QColor(42, 27, 12, 0));
    painter.fillRect(QRect(panel.left(), panel.top(), Px(6), panel.height()), shadeLeft);
    painter.setPen(QPen(colours::Brass, std::max(1, Px(1.5))));
    painter.drawRect(panel.adjusted(-Px(2), -Px(2), Px(1), Px(1)));
    painter.setPen(QPen(colours::Brass, 1));
    painter.drawRect(panel.adjusted(Px(5), Px(5), -Px(6), -Px(6)));

    // Brass corner ornaments on the paper.
    const QPixmap corner = Picture("other/corner", QSizeF(28, 28));
    if (!corner.isNull()) {
        const int c = Px(28);
        const QRect inner = panel.adjusted(Px(3), Px(3), -Px(3), -Px(3));
        // QRect's right and bottom are one short of its far edge, hence the added pixels. Each
        // corner turns the same picture a quarter more than the last and draws it from the corner
        // point, so every copy lies inside the panel.
        const QPoint spots[4] = {inner.topLeft(), inner.topRight() + QPoint(1, 0), inner.bottomRight() + QPoint(1, 1),
                                 inner.bottomLeft() + QPoint(0, 1)};
        for (int i = 0; i < 4; ++i) {
            painter.save();
            painter.translate(spots[i]);
            painter.rotate(90.0 * i);
            painter.drawPixmap(QRect(0, 0, c, c), corner);
            painter.restore();
        }
    }

    // The title, engraved in gold on the top bar.
    if (!title.isEmpty()) {
        QFont f = Serif(17, true);
        f.setLetterSpacing(QFont::PercentageSpacing, 106);
        painter.setFont(f);
        // The title's band runs from 5 units below the top, for the title bar's height less 7.
        QRect bar(rect.left(), rect.top() + Px(5), rect.width(), TitleBarHeight() - Px(7));
        painter.setPen(QColor(20, 10, 4, 200));
        // A dark copy 1.5 units lower is drawn first, so the gold letters over it look cut in.
        painter.drawText(bar.translated(0, Px(1.5)), Qt::AlignCenter, title);
        painter.setPen(colours::Gold);
        painter.drawText(bar, Qt::AlignCenter, title);
    }
    painter.restore();
}

}  // namespace tycorra::app

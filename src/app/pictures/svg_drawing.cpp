// The picture module: SVG files drawn with Qt Svg behind one C entry point.
#include "app/pictures/svg_drawing.h"

#include <QString>
#include <QSvgRenderer>

extern "C" Q_DECL_EXPORT bool TycorraDrawSvg(const char* path, QPainter* painter) {
    QSvgRenderer renderer(QString::fromUtf8(path));
    if (!renderer.isValid()) return false;
    renderer.render(painter);
    return true;
}

/*
 * Renders embedded SVG files to pixmaps and paints them into rectangles. The paint functions work
 * out a size, take the screen ratio from the painter's device and ask icon or picture for a
 * pixmap, which comes from QPixmapCache or is rendered and stored there. Sizes are logical pixels
 * up to render, which multiplies them by the ratio. Resources are initialised before a path is
 * opened.
 */
#include "quelvane_app/components/qv_assets.h"

#include "quelvane_app/components/kit_resources.h"
#include "quelvane_runtime/log_desktop.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace QVAssets {
namespace {
QPixmap render(const QString &path, const QSize &logicalSize, qreal ratio)
{
    initKitResources();
    const QSize deviceSize = (QSizeF(logicalSize) * ratio).toSize();
    // At least one pixel each way, because a null pixmap cannot be painted on.
    QPixmap pixmap(deviceSize.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        logger().warning(QStringLiteral("Missing or broken picture ") + path);
        // Callers get a transparent pixmap, not a null one, and cache it, so the warning is not
        // logged again while the entry lasts.
        return pixmap;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    painter.end();
    // Set after painting: the painter above works in device pixels, and a ratio set earlier would
    // scale the drawing a second time.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

qreal ratioOf(const QPainter &painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}
} // namespace

QString iconPath(const QString &name)
{
    return QStringLiteral(":/assets/icons/%1.svg").arg(name);
}

bool hasIcon(const QString &name)
{
    initKitResources();
    return QFile::exists(iconPath(name));
}

QPixmap icon(const QString &name, int size, const QColor &color, qreal devicePixelRatio)
{
    const QString key = QStringLiteral("qv-icon:%1:%2:%3:%4")
                            .arg(name)
                            .arg(size)
                            .arg(color.rgba(), 0, 16)
                            .arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        return cached;
    }
    QPixmap pixmap = render(iconPath(name), QSize(size, size), devicePixelRatio);
    // The artwork is black on transparent: keeping its alpha and replacing its colour tints it.
    QPainter tint(&pixmap);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The pixmap now carries its ratio, so the painter counts logical pixels: size 24 at ratio 2
    // is 48 device pixels, divided back to 24.
    tint.fillRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size()) / devicePixelRatio), color);
    tint.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void paintIcon(QPainter &painter, const QRectF &target, const QString &name, const QColor &color)
{
    // Icons are rendered square, from the longer side rounded up: a 20.5 x 18 target asks for size
    // 21.
    const int size = qCeil(qMax(target.width(), target.height()));
    painter.drawPixmap(target, icon(name, size, color, ratioOf(painter)), QRectF());
}

QPixmap picture(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    const QString key = QStringLiteral("qv-picture:%1:%2x%3:%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        return cached;
    }
    QPixmap pixmap = render(path, size, devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize pictureSize(const QString &path)
{
    // Pictures are painted on every repaint; their documents are parsed once. Painting happens
    // on the user-interface thread only.
    static QHash<QString, QSize> sizes;
    const auto known = sizes.constFind(path);
    if (known != sizes.constEnd()) {
        return *known;
    }
    initKitResources();
    QSvgRenderer renderer(path);
    // An unreadable picture is remembered as an empty size, for which the paint functions below
    // draw nothing.
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize();
    sizes.insert(path, size);
    return size;
}

void paintPicture(QPainter &painter, const QRectF &target, const QString &path)
{
    const QSizeF natural = pictureSize(path);
    if (natural.isEmpty()) {
        return;
    }
    // A 200 x 100 picture in a 100 x 100 target becomes 100 x 50, with 25 left free above and
    // below.
    const QSizeF fitted = natural.scaled(target.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(0, 0), fitted);
    placed.moveCenter(target.center());
    painter.drawPixmap(placed, picture(path, fitted.toSize(), ratioOf(painter)), QRectF());
}

void paintCover(QPainter &painter, const QRectF &area, const QString &path, Qt::Alignment anchor)
{
    const QSizeF natural = pictureSize(path);
    if (natural.isEmpty() || area.isEmpty()) {
        return;
    }
    // A 200 x 100 picture over a 100 x 100 area stays 200 x 100, with 50 cut off on each side
    // unless the anchor moves it to an edge.
    const QSizeF covering = natural.scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    QRectF placed(QPointF(0, 0), covering);
    placed.moveCenter(area.center());
    if (anchor & Qt::AlignBottom) {
        placed.moveBottom(area.bottom());
    } else if (anchor & Qt::AlignTop) {
        placed.moveTop(area.top());
    }
    if (anchor & Qt::AlignLeft) {
        placed.moveLeft(area.left());
    } else if (anchor & Qt::AlignRight) {
        placed.moveRight(area.right());
    }
    painter.save();
    // Intersecting keeps the caller's own clip in force.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawPixmap(placed, picture(path, covering.toSize(), ratioOf(painter)), QRectF());
    painter.restore();
}
} // namespace QVAssets

#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The embedded pictures and the drawing of them. Pictures keep their own colours; icons are
// tinted to the colour asked for.
namespace QVAssets {
inline constexpr const char *logo = ":/assets/quelvane_logo.svg";
inline constexpr const char *logoWhiteOnDark = ":/assets/quelvane_logo_white_on_dark.svg";
inline constexpr const char *background = ":/assets/quelvane_background.svg";
inline constexpr const char *appIcon = ":/assets/icons/app_icon.svg";

QString iconPath(const QString &name);
bool hasIcon(const QString &name);

// `name` is one of QVIcons; the pixmap is size x size logical pixels at the given ratio.
QPixmap icon(const QString &name, int size, const QColor &color, qreal devicePixelRatio);
void paintIcon(QPainter &painter, const QRectF &target, const QString &name, const QColor &color);

QPixmap picture(const QString &path, const QSize &size, qreal devicePixelRatio);
// The picture's natural size (its SVG width and height).
QSize pictureSize(const QString &path);
// Scales the picture to fit `target`, keeping its proportions, centred.
void paintPicture(QPainter &painter, const QRectF &target, const QString &path);
// Scales the picture to cover `area`, keeping its proportions, placed by `anchor` and clipped.
void paintCover(QPainter &painter, const QRectF &area, const QString &path, Qt::Alignment anchor);
} // namespace QVAssets

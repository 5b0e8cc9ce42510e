/*
 * Shows an icon that spins from construction on. The widget owns a SpinAnimation, and paintEvent
 * passes its angle and the current colour to the static paint. That function does all the drawing
 * and reads no member, so other widgets can call it with an angle of their own.
 */
#include "quelvane_app/components/qv_loading_icon.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/spin_animation.h"

#include <QPainter>

QVLoadingIcon::QVLoadingIcon(int size, QColor color, QWidget *parent)
    : QWidget(parent), m_size(size), m_color(color), m_spin(new SpinAnimation(this))
{
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("Loading"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spin->setRunning(true);
}

void QVLoadingIcon::setIconSize(int size)
{
    m_size = size;
    setFixedSize(size, size);
    update();
}

void QVLoadingIcon::setColor(const QColor &color)
{
    m_color = color;
    update();
}

bool QVLoadingIcon::isSpinning() const
{
    return m_spin->isRunning();
}

QSize QVLoadingIcon::sizeHint() const
{
    return QSize(m_size, m_size);
}

void QVLoadingIcon::paint(QPainter &painter, const QRectF &rect, const QColor &color, qreal angle)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin moves to the centre before the rotation, or the icon would swing around the
    // painter's corner. For a 24 by 24 rect at 0,0 the origin becomes 12,12 and the icon spans -12
    // to 12.
    painter.translate(rect.center());
    painter.rotate(angle);
    const QRectF centred(-rect.width() / 2.0, -rect.height() / 2.0, rect.width(), rect.height());
    QVAssets::paintIcon(painter, centred, QString::fromLatin1(QVIcons::sync), color);
    painter.restore();
}

void QVLoadingIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(rect()), m_color, m_spin->angle());
}

#include "moc_qv_loading_icon.cpp"

/*
 * Paints one named icon over a fixed square and repaints when its name, size or colour changes.
 */
#include "quelvane_app/components/qv_icon.h"

#include "quelvane_app/components/qv_assets.h"

#include <QPainter>

QVIcon::QVIcon(const QString &name, int size, QColor color, QWidget *parent)
    : QWidget(parent), m_name(name), m_size(size), m_color(color)
{
    setFixedSize(size, size);
    // Mouse events pass to the widget beneath, so an icon laid on a clickable parent does not
    // swallow its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QVIcon::setIconName(const QString &name)
{
    m_name = name;
    update();
}

void QVIcon::setIconSize(int size)
{
    m_size = size;
    setFixedSize(size, size);
    update();
}

void QVIcon::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize QVIcon::sizeHint() const
{
    return QSize(m_size, m_size);
}

void QVIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QVAssets::paintIcon(painter, QRectF(rect()), m_name, m_color);
}

#include "moc_qv_icon.cpp"

/*
 * Shows a picture as a button: the constructor fixes the size from the picture's proportions,
 * painting fills that size, and the button base class supplies the clicks.
 */
#include "quelvane_app/components/frame/clickable_picture.h"

#include "quelvane_app/components/keyboard_activation.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_palette.h"

#include <QPainter>

ClickablePicture::ClickablePicture(const QString &picturePath, int width, QWidget *parent)
    : QAbstractButton(parent), m_path(picturePath)
{
    const QSize natural = QVAssets::pictureSize(picturePath);
    // A 400 by 200 picture at width 100 gets height 50. A picture without a width gives a square,
    // which avoids dividing by zero.
    const int height =
        natural.width() > 0 ? qRound(qreal(width) * natural.height() / natural.width()) : width;
    m_size = QSize(width, height);
    setFixedSize(m_size);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab only; a mouse click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
    trackKeyboardFocus(this);
    pressOnEnter(this);
}

QSize ClickablePicture::sizeHint() const
{
    return m_size;
}

void ClickablePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QVAssets::paintPicture(painter, QRectF(rect()), m_path);
    // Drawn after the picture so that the ring lies on top.
    if (showsFocusRing(this)) {
        paintFocusRing(painter, QRectF(rect()), 6.0, QVPalette::accent);
    }
}

#include "moc_clickable_picture.cpp"

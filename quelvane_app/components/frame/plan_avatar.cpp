/*
 * Draws the avatar from two stored strings, the initial and the plan label. setUser() replaces
 * both and asks for a repaint; the colours are looked up from the label at each paint.
 */
#include "quelvane_app/components/frame/plan_avatar.h"

#include "quelvane_app/components/frame/plan_gradient.h"
#include "quelvane_app/components/qv_fonts.h"

#include <QLinearGradient>
#include <QPainter>

// Until setUser() is called the initial is "U", the result for an empty name.
PlanAvatar::PlanAvatar(int size, QWidget *parent)
    : QWidget(parent), m_size(size), m_initial(avatarInitial({}))
{
    setFixedSize(size, size);
    // Clicks and hover pass through to the widget under the badge.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PlanAvatar::setUser(const QString &userName, const QString &planLabel)
{
    m_initial = avatarInitial(userName);
    m_planLabel = planLabel;
    update();
}

QSize PlanAvatar::sizeHint() const
{
    return QSize(m_size, m_size);
}

void PlanAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PlanGradient colours = planGradientForLabel(m_planLabel);
    const QRectF area(rect());
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, colours.start);
    gradient.setColorAt(1, colours.end);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(area);
    painter.setPen(Qt::white);
    // The letter scales with the badge: the default size of 40 gives a font size of 18.
    painter.setFont(qvFont(m_size * 0.45, QFont::Bold));
    painter.drawText(area, Qt::AlignCenter, m_initial);
}

#include "moc_plan_avatar.cpp"

/*
 * Paints a tick box with an optional label on top of the checked state that QAbstractButton keeps.
 * A click flips that state in the base class and is passed on as changed(), while changes made by
 * code stay silent. The screen's value is compared with the last one it gave, not with the tick,
 * so that a rebuild leaves the user's choice in place. Painting also records whether the label had
 * to be cut, and event() uses that to offer the whole text as a tool tip.
 */
#include "quelvane_app/components/qv_checkbox.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/whole_text_tool_tip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kBox = 18.0;
constexpr qreal kArea = 32.0; // the halo around the box, also the tap area without text
constexpr qreal kQvCheckboxBorder = 2.0;
constexpr qreal kQvCheckboxRadius = 3.0;
constexpr qreal kTextGap = 6.0;
constexpr qreal kQvCheckboxTextSize = 12.0;
} // namespace

QVCheckbox::QVCheckbox(bool initialValue, const QString &text, QWidget *parent)
    : QAbstractButton(parent), m_initialValue(initialValue)
{
    setCheckable(true);
    setChecked(initialValue);
    setText(text);
    setAccessibleName(text);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    trackKeyboardFocus(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Wired to clicked() rather than toggled(): setChecked() emits toggled() but not clicked(), so
    // putting the box back from code causes no changed().
    connect(this, &QAbstractButton::clicked, this, &QVCheckbox::changed);
}

void QVCheckbox::setInitialValue(bool value)
{
    // Example: the initial value is false and the user ticks the box. A rebuild with false returns
    // here and the tick stays; a rebuild with true goes on and sets the state.
    if (value == m_initialValue) {
        return;
    }
    m_initialValue = value;
    setChecked(value);
}

QSize QVCheckbox::sizeHint() const
{
    qreal width = kArea;
    if (!text().isEmpty()) {
        // The 2 spare pixels keep rounding from cutting a label that fits: a text 60 wide asks for
        // 32 + 6 + 60 + 2 = 100.
        width += kTextGap + QFontMetricsF(qvFont(kQvCheckboxTextSize)).horizontalAdvance(text()) + 2;
    }
    return QSize(qCeil(width), qCeil(kArea));
}

QSize QVCheckbox::minimumSizeHint() const
{
    // Leaves the label out, so a narrow layout may shrink the widget; paintEvent() then shortens
    // the text with an ellipsis.
    return QSize(qCeil(kArea), qCeil(kArea));
}

QRectF QVCheckbox::boxRect() const
{
    // (32 - 18) / 2 = 7 pixels on the left, which lets the 32 pixel halo start exactly at the
    // widget's edge.
    const qreal offset = (kArea - kBox) / 2.0;
    return QRectF(offset, (height() - kBox) / 2.0, kBox, kBox);
}

bool QVCheckbox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void QVCheckbox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    const bool enabled = isEnabled();
    const bool ticked = isChecked();

    if (enabled && (underMouse() || isDown())) {
        const QRectF halo(box.center().x() - kArea / 2.0, box.center().y() - kArea / 2.0, kArea, kArea);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            QVPalette::withOpacity(ticked ? QVPalette::accent : QVPalette::darkBlue, isDown() ? 0.16 : 0.08));
        painter.drawEllipse(halo);
    }

    const QColor fill = enabled ? QVPalette::accent : QVPalette::inactiveGrey;
    if (ticked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, kQvCheckboxRadius, kQvCheckboxRadius);
        QPainterPath tick;
        // The tick's points are offsets within the 18 pixel box and must be changed along with
        // kBox.
        tick.moveTo(box.left() + 4.2, box.top() + 9.4);
        tick.lineTo(box.left() + 7.6, box.top() + 12.6);
        tick.lineTo(box.left() + 13.8, box.top() + 5.8);
        QPen pen(QVPalette::white, 2.2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(enabled ? QVPalette::disabledGrey : QVPalette::inactiveGrey, kQvCheckboxBorder));
        painter.drawRoundedRect(box.adjusted(kQvCheckboxBorder / 2, kQvCheckboxBorder / 2,
                                             -kQvCheckboxBorder / 2, -kQvCheckboxBorder / 2),
                                kQvCheckboxRadius - 1, kQvCheckboxRadius - 1);
    }

    if (!text().isEmpty()) {
        painter.setFont(qvFont(kQvCheckboxTextSize));
        painter.setPen(enabled ? QVPalette::darkBlue : QVPalette::disabledGrey);
        const QRectF textRect(kArea + kTextGap, 0, width() - kArea - kTextGap, height());
        const QFontMetricsF metrics(painter.font());
        const QString shown = metrics.elidedText(text(), Qt::ElideRight, textRect.width());
        // Kept for event(), which runs between paints and does not measure the text itself.
        m_labelCut = shown != text();
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    if (showsFocusRing(this)) {
        // The radius grows by the same 3 pixels as the outline, so the ring's corners run parallel
        // to those of the box.
        paintFocusRing(painter, box.adjusted(-3, -3, 3, 3), kQvCheckboxRadius + 3, QVPalette::accent);
    }
}

bool QVCheckbox::event(QEvent *event)
{
    if (showWholeTextAsToolTip(this, event, text(), m_labelCut))
        return true;
    return QAbstractButton::event(event);
}

#include "moc_qv_checkbox.cpp"

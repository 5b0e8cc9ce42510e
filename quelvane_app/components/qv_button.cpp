/*
 * Sizes, draws and drives a push button whose look follows one of four types. Setters that affect
 * the size store a value and call applyGeometry, which turns the fields into a fixed height and a
 * fixed or flexible width; painting then reads the same fields. Text style, padding and icon size
 * are derived on demand from the type and the overrides, so measuring and painting agree.
 * isActive() gates the mouse, the keys, the cursor and the colours. An icon component, once set,
 * takes the place of both label and leading icon.
 */
#include "quelvane_app/components/qv_button.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/spin_animation.h"
#include "quelvane_app/components/whole_text_tool_tip.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr qreal kIconGap = 5.0;
constexpr int kDefaultHeight = 44;
constexpr int kDefaultSelectHeight = 40;
constexpr qreal kSelectRadius = 10.0;
constexpr qreal kSelectBorder = 2.0;

// The base that resolvedTextStyle merges the button's own style into, so a caller may override
// single fields and keep the rest.
QVTextStyle typeTextStyle(QVButtonType type)
{
    switch (type) {
    case QVButtonType::primary:
        return {18.0, QFont::Bold, QVPalette::white, false};
    case QVButtonType::secondary:
        return {18.0, QFont::Bold, QVPalette::darkBlue, false};
    case QVButtonType::select:
        return {13.0, QFont::DemiBold, QVPalette::darkBlue, false};
    case QVButtonType::link:
        return {14.0, QFont::Bold, QVPalette::linkBlue, true};
    }
    return {};
}
} // namespace

QVButton::QVButton(const QString &label, QVButtonType type, QWidget *parent)
    : QAbstractButton(parent), m_type(type), m_spin(new SpinAnimation(this))
{
    setText(label);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    trackKeyboardFocus(this);
    applyGeometry();
    refreshLook();
}

QVButton::~QVButton() = default;

void QVButton::setLabel(const QString &label)
{
    setText(label);
    applyGeometry();
}

void QVButton::setType(QVButtonType type)
{
    if (m_type == type) {
        return;
    }
    m_type = type;
    applyGeometry();
    refreshLook();
}

void QVButton::setLoading(bool loading)
{
    if (m_loading == loading) {
        return;
    }
    m_loading = loading;
    if (loading) {
        // A press held while loading starts is dropped, so the button is not left drawn as pressed
        // once it is active again.
        setDown(false);
    }
    m_spin->setRunning(loading);
    // The spinner takes the leading icon's place, so the content of a labelled button without an
    // icon grows: at text size 18 by 21.6 for the icon and 5 for the gap.
    applyGeometry();
    refreshLook();
}

void QVButton::setIconName(const QString &name)
{
    m_iconName = name;
    applyGeometry();
    update();
}

void QVButton::setIconComponent(QVIcon *icon)
{
    // The button owns its icon component and deletes the one it replaces; handing in the same one
    // again must not destroy it.
    if (m_iconComponent && m_iconComponent != icon) {
        delete m_iconComponent.data();
    }
    m_iconComponent = icon;
    if (icon) {
        icon->setParent(this);
        // Clicks on the child pass through to the button beneath it.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->show();
        // With neither a label nor a name of its own, the button would be nameless to a screen
        // reader.
        if (accessibleName().isEmpty() && text().isEmpty()) {
            setAccessibleName(icon->iconName());
        }
    }
    applyGeometry();
    update();
}

void QVButton::setTextAlignment(Qt::Alignment alignment)
{
    // Vertical bits are dropped, as both ways of painting the label centre it vertically.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

Qt::Alignment QVButton::textAlignment() const
{
    if (m_alignment) {
        return *m_alignment;
    }
    return m_type == QVButtonType::select ? Qt::AlignLeft : Qt::AlignHCenter;
}

void QVButton::setBackgroundColor(std::optional<QColor> color)
{
    m_background = color;
    update();
}

void QVButton::setBorder(std::optional<QColor> color, qreal width)
{
    m_borderColor = color;
    m_borderWidth = width;
    update();
}

void QVButton::setTextStyle(const QVTextStyle &style)
{
    m_textStyle = style;
    applyGeometry();
    update();
}

void QVButton::setButtonHeight(int height)
{
    m_height = height;
    applyGeometry();
}

int QVButton::buttonHeight() const
{
    if (m_height) {
        return *m_height;
    }
    switch (m_type) {
    case QVButtonType::link:
        return qCeil(QFontMetricsF(textFont()).height()) + 2;
    case QVButtonType::select:
        return kDefaultSelectHeight;
    default:
        return kDefaultHeight;
    }
}

void QVButton::setButtonWidth(std::optional<int> width)
{
    m_width = width;
    applyGeometry();
}

QVTextStyle QVButton::resolvedTextStyle() const
{
    return typeTextStyle(m_type).merged(m_textStyle);
}

QFont QVButton::textFont() const
{
    const QVTextStyle style = resolvedTextStyle();
    QFont font = qvFont(style.size.value_or(14.0), style.weight.value_or(QFont::Normal));
    font.setUnderline(style.underline.value_or(false));
    return font;
}

QColor QVButton::textColor() const
{
    if (!isActive()) {
        // These two types are filled grey while inactive, where grey text would vanish; the other
        // two have no fill.
        const bool onGreyFill = m_type == QVButtonType::primary || m_type == QVButtonType::secondary;
        return onGreyFill ? QVPalette::white : QVPalette::disabledGrey;
    }
    return resolvedTextStyle().color.value_or(QVPalette::white);
}

qreal QVButton::leadingIconSize() const
{
    return resolvedTextStyle().size.value_or(25.0 / 1.2) * 1.2;
}

bool QVButton::hasLeadingIcon() const
{
    return m_loading || !m_iconName.isEmpty();
}

QMarginsF QVButton::padding() const
{
    switch (m_type) {
    case QVButtonType::primary:
        return {20, 0, 20, 0};
    case QVButtonType::secondary:
        return {8, 4, 8, 4};
    case QVButtonType::select:
        return {12, 0, 12, 0};
    case QVButtonType::link:
        return {0, 0, 0, 0};
    }
    return {};
}

qreal QVButton::contentWidth() const
{
    if (m_iconComponent) {
        return m_iconComponent->sizeHint().width();
    }
    qreal width = QFontMetricsF(textFont()).horizontalAdvance(text());
    if (hasLeadingIcon()) {
        width += leadingIconSize() + (text().isEmpty() ? 0.0 : kIconGap);
    }
    return width;
}

std::optional<int> QVButton::fixedWidth() const
{
    // Two different cases end here: no width asked for, and fullWidth. applyGeometry tells them
    // apart again by m_width and lets the second expand.
    if (!m_width || *m_width == fullWidth)
        return std::nullopt;
    if (m_wrapsText)
        return *m_width;
    const QMarginsF pad = padding();
    // The width asked for is a lower bound: 100 on a primary button with content 90 wide becomes
    // 90 + 20 + 20 = 130. A wrapping label keeps the width as given, since it can fold instead.
    return qMax(*m_width, qCeil(contentWidth() + pad.left() + pad.right()));
}

QSize QVButton::sizeHint() const
{
    const QMarginsF pad = padding();
    const int width = qCeil(contentWidth() + pad.left() + pad.right());
    if (const auto fixed = fixedWidth()) {
        return QSize(*fixed, buttonHeight());
    }
    return QSize(width, buttonHeight());
}

QSize QVButton::minimumSizeHint() const
{
    if (const auto fixed = fixedWidth()) {
        return QSize(*fixed, buttonHeight());
    }
    // Long labels are elided rather than forcing the layout wider.
    return QSize(qMin(sizeHint().width(), 2 * buttonHeight()), buttonHeight());
}

// Pushes the size derived from the current fields into the widget. Whatever changes the label,
// type, font, icon or loading state must call it, because the height and width set here are not
// recomputed by themselves.
void QVButton::applyGeometry()
{
    setFixedHeight(buttonHeight());
    if (const auto fixed = fixedWidth()) {
        setFixedWidth(*fixed);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        // Undoes an earlier setFixedWidth, which had set both limits; otherwise a button that
        // loses its width would stay fixed.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(m_width ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    updateGeometry();
    if (m_iconComponent) {
        // Centres in the present size; resizeEvent repeats it when a layout later gives another.
        QRect box(QPoint(0, 0), m_iconComponent->sizeHint());
        box.moveCenter(rect().center());
        m_iconComponent->setGeometry(box);
    }
    update();
}

void QVButton::refreshLook()
{
    setCursor(isActive() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

bool QVButton::hitButton(const QPoint &pos) const
{
    // QAbstractButton asks this while handling the mouse, so an inactive button is neither pressed
    // nor clicked by it.
    return isActive() && QAbstractButton::hitButton(pos);
}

void QVButton::keyPressEvent(QKeyEvent *event)
{
    if (!isActive()) {
        event->ignore();
        return;
    }
    // Space is left to the base class. Auto-repeat is shut out so that holding Return clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool QVButton::focusNextPrevChild(bool next)
{
    // Qt moves the focus of a widget being disabled to the next control, as Tab would. A button
    // that is disabled only while it waits (Connect during "Waiting...") keeps it instead: the
    // next Space would otherwise tick whatever control follows. Tab still moves on, through
    // the parent, since a disabled widget passes its keys up.
    if (!isEnabled() && isVisible() && window()->focusWidget() == this) {
        return true;
    }
    return QAbstractButton::focusNextPrevChild(next);
}

void QVButton::changeEvent(QEvent *event)
{
    // Enabling and disabling, also through a parent, passes no setter of this class, so the cursor
    // and colours are refreshed from the event.
    if (event->type() == QEvent::EnabledChange) {
        refreshLook();
    }
    QAbstractButton::changeEvent(event);
}

void QVButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    if (m_iconComponent) {
        QRect box(QPoint(0, 0), m_iconComponent->sizeHint());
        box.moveCenter(rect().center());
        m_iconComponent->setGeometry(box);
    }
}

void QVButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(rect());
    paintBackground(painter, area);
    if (!m_iconComponent) {
        paintContent(painter, area.marginsRemoved(padding()));
    }
    // Drawn last, over background and label. For the filled and framed types the ring follows the
    // outline from paintBackground, so a change of radius there belongs here too.
    if (showsFocusRing(this)) {
        const qreal radius = m_type == QVButtonType::select ? kSelectRadius
                             : m_type == QVButtonType::link ? 4.0
                                                            : area.height() / 2.0;
        paintFocusRing(painter, area, radius,
                       m_type == QVButtonType::primary ? QVPalette::darkBlue : QVPalette::accent);
    }
}

// Paints in two layers: the fill or frame of the type, then a translucent overlay for pressed or
// hovered. A press wins over hover, and the overlay stays transparent while inactive, so an
// inactive button shows no reaction.
void QVButton::paintBackground(QPainter &painter, const QRectF &area) const
{
    const bool active = isActive();
    const qreal pillRadius = qMin<qreal>(buttonHeight(), area.height() / 2.0);
    QColor overlay = Qt::transparent;
    if (active && isDown()) {
        overlay = QVPalette::withOpacity(Qt::black, 0.12);
    } else if (active && underMouse()) {
        overlay = m_type == QVButtonType::primary ? QVPalette::withOpacity(Qt::white, 0.12)
                                                  : QVPalette::withOpacity(QVPalette::darkBlue, 0.06);
    }
    painter.setPen(Qt::NoPen);
    switch (m_type) {
    case QVButtonType::primary: {
        if (active) {
            QLinearGradient gradient(area.topLeft(), area.topRight());
            gradient.setColorAt(0.0, QVPalette::accent);
            gradient.setColorAt(1.0, QVPalette::secondAccent);
            painter.setBrush(gradient);
        } else {
            painter.setBrush(QVPalette::disabledGrey);
        }
        painter.drawRoundedRect(area, pillRadius, pillRadius);
        break;
    }
    case QVButtonType::secondary: {
        if (!active) {
            painter.setBrush(QVPalette::disabledGrey);
            painter.drawRoundedRect(area, pillRadius, pillRadius);
            break;
        }
        const qreal border = m_borderColor ? m_borderWidth : 1.0;
        // A pen straddles its path, so the path is moved in by half the border: at width 2 the
        // stroke covers 0 to 2 from the edge and is not cut off.
        const QRectF inner = area.adjusted(border / 2, border / 2, -border / 2, -border / 2);
        const qreal radius = qMin<qreal>(buttonHeight(), inner.height() / 2.0);
        painter.setBrush(m_background.value_or(Qt::transparent));
        // A pen of width 0 would still draw a hairline, so having no border needs Qt::NoPen.
        painter.setPen(border > 0 ? QPen(m_borderColor.value_or(QVPalette::darkBlue), border) : Qt::NoPen);
        painter.drawRoundedRect(inner, radius, radius);
        break;
    }
    case QVButtonType::select: {
        const QRectF inner =
            area.adjusted(kSelectBorder / 2, kSelectBorder / 2, -kSelectBorder / 2, -kSelectBorder / 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QVPalette::disabledGrey, kSelectBorder));
        painter.drawRoundedRect(inner, kSelectRadius, kSelectRadius);
        break;
    }
    case QVButtonType::link:
        // Links have no fill and no hover tint.
        return;
    }
    if (overlay.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(overlay);
        const qreal radius = m_type == QVButtonType::select ? kSelectRadius : pillRadius;
        painter.drawRoundedRect(area, radius, radius);
    }
}

// Lays out icon, gap and label as one run of known width and aligns that run as a whole. A
// wrapping label takes its own path once it is too wide for one line beside the icon.
void QVButton::paintContent(QPainter &painter, const QRectF &area) const
{
    const QFont font = textFont();
    const QFontMetricsF metrics(font);
    const QColor color = textColor();
    const qreal iconSize = hasLeadingIcon() ? leadingIconSize() : 0.0;
    const qreal iconPart = hasLeadingIcon() ? iconSize + (text().isEmpty() ? 0.0 : kIconGap) : 0.0;
    if (m_wrapsText && metrics.horizontalAdvance(text()) > area.width() - iconPart) {
        paintWrappedText(painter, area.adjusted(iconPart, 0, 0, 0), font, color);
        if (hasLeadingIcon()) {
            const QRectF iconRect(area.left(), area.center().y() - iconSize / 2.0, iconSize, iconSize);
            QVAssets::paintIcon(painter, iconRect, m_iconName, color);
        }
        return;
    }
    // The icon's share is taken off first and the room never goes below zero, so a narrow button
    // loses label before icon.
    const QString shown =
        metrics.elidedText(text(), Qt::ElideRight, qMax<qreal>(0.0, area.width() - iconPart));
    // Recorded while painting, because the room for the label is known here; event() hands it to
    // the tooltip helper.
    m_labelCut = shown != text();
    const qreal width = iconPart + metrics.horizontalAdvance(shown);

    const Qt::Alignment alignment = textAlignment();
    // In 160 of room, a run of 100 starts 30 in; left and right alignment move it to 0 or 60.
    qreal x = area.left() + (area.width() - width) / 2.0;
    if (alignment & Qt::AlignLeft) {
        x = area.left();
    } else if (alignment & Qt::AlignRight) {
        x = area.right() - width;
    }

    if (hasLeadingIcon()) {
        const QRectF iconRect(x, area.center().y() - iconSize / 2.0, iconSize, iconSize);
        if (m_loading) {
            QVLoadingIcon::paint(painter, iconRect, color, m_spin->angle());
        } else {
            QVAssets::paintIcon(painter, iconRect, m_iconName, color);
        }
    }
    painter.setFont(font);
    painter.setPen(color);
    const QRectF textRect(x + iconPart, area.top(), area.right() - x - iconPart + 1.0, area.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void QVButton::setWrapsText(bool wraps)
{
    m_wrapsText = wraps;
    update();
}

// The height does not grow with the number of lines, since buttonHeight ignores wrapping. A label
// that folds needs a height set through setButtonHeight that holds its lines.
void QVButton::paintWrappedText(QPainter &painter, const QRectF &area, const QFont &font,
                                const QColor &color) const
{
    painter.setFont(font);
    painter.setPen(color);
    const Qt::Alignment horizontal = textAlignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(area, horizontal | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

bool QVButton::event(QEvent *event)
{
    // The tooltip helper sees each event first; what it reports as handled does not reach
    // QAbstractButton.
    if (showWholeTextAsToolTip(this, event, text(), m_labelCut))
        return true;
    return QAbstractButton::event(event);
}

#include "moc_qv_button.cpp"

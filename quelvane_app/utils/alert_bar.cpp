/*
 * Shows one message as a child of a window, just above its bottom edge, until a timer runs out or
 * OK is pressed. The constructor starts the timer, watches the window through an event filter and
 * shows the bar, which is placed again when the window is resized. Hovering stops the countdown
 * and leaving starts it afresh, unless the bar is kept. Both the timer and OK end in dismiss().
 */
#include "quelvane_app/utils/alert_bar.h"

#include "quelvane_app/components/kit_texts.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_config/config.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kAlertBarMargin = 16;
constexpr int kMaximumWidth = 560;
constexpr qreal kAlertBarRadius = 10.0;
} // namespace

AlertBar::AlertBar(QWidget *window, const QString &text)
    : QWidget(window), m_label(new QLabel(text, this)),
      m_ok(new QVButton(kit_texts::ok(), QVButtonType::link, this)), m_background(QVPalette::topBarStart)
{
    setObjectName(QStringLiteral("alertBar"));
    setAccessibleName(text);
    setAttribute(Qt::WA_StyledBackground, false);

    m_label->setObjectName(QStringLiteral("alertBar.text"));
    m_label->setWordWrap(true);
    m_label->setFont(qvFont(14, QFont::Medium));
    m_label->setTextFormat(Qt::PlainText);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::white);
    m_label->setPalette(palette);

    m_ok->setObjectName(QStringLiteral("alertBar.okButton"));
    m_ok->setTextStyle(
        {.size = 14.0, .weight = QFont::ExtraBold, .color = QVPalette::accent, .underline = false});
    connect(m_ok, &QVButton::clicked, this, &AlertBar::dismiss);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(16);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_ok, 0, Qt::AlignVCenter);

    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &AlertBar::dismiss);
    m_duration = Config::timings().alertDuration;
    m_timeout.start(m_duration);

    // `window` must not be null. Placing the bar before show() makes it appear in its final
    // position, and raise() puts it above its siblings.
    window->installEventFilter(this);
    place();
    show();
    raise();
}

QString AlertBar::text() const
{
    return m_label->text();
}

void AlertBar::dismiss()
{
    m_timeout.stop();
    hide();
    // The filter has to go while parentWidget() still names the window, so before
    // setParent(nullptr). A second call finds no parent and skips this.
    if (parentWidget()) {
        parentWidget()->removeEventFilter(this);
    }
    // Leaves the window's children at once, so a following alert never finds this one.
    setParent(nullptr);
    // The call can come from a signal of the bar's own button or timer; deleting at once would
    // destroy the sender while it is still emitting.
    deleteLater();
}

// On a kept bar the value is only stored and no countdown starts.
void AlertBar::setDuration(std::chrono::milliseconds duration)
{
    m_duration = duration;
    if (!m_kept)
        m_timeout.start(m_duration);
}

void AlertBar::keepUntilDismissed()
{
    // Stopping the timer is not enough: the flag also keeps leaveEvent() and setDuration() from
    // starting it again.
    m_kept = true;
    m_timeout.stop();
}

void AlertBar::setBackground(const QColor &colour)
{
    m_background = colour;
    // The action stays readable on any shade.
    m_ok->setTextStyle(
        {.size = 14.0, .weight = QFont::ExtraBold, .color = QVPalette::white, .underline = false});
    update();
}

void AlertBar::place()
{
    QWidget *window = parentWidget();
    if (!window) {
        return;
    }
    // A window 1000 wide gives a bar of 560 at x = 220; one 400 wide gives 368 at x = 16. The
    // width is settled first because the wrapped text's height depends on it.
    const int width = qMin(kMaximumWidth, window->width() - 2 * kAlertBarMargin);
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    setGeometry((window->width() - width) / 2, window->height() - kAlertBarMargin - height, width, height);
}

bool AlertBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        place();
        raise();
    }
    // The event is only observed, and the window still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void AlertBar::enterEvent(QEnterEvent *event)
{
    // Someone reading the message keeps it on screen.
    m_timeout.stop();
    QWidget::enterEvent(event);
}

void AlertBar::leaveEvent(QEvent *event)
{
    if (!m_kept)
        m_timeout.start(m_duration);
    QWidget::leaveEvent(event);
}

void AlertBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRectF(rect()), kAlertBarRadius, kAlertBarRadius);
}

#include "moc_alert_bar.cpp"

/*
 * Wraps a button whose label, type and enabled state are asked from callbacks at each rebuild().
 * The first show starts synchronise(), which awaits the seconds source and then starts two timers.
 * The ticker lowers the count by one per step, down to 1, and the single-shot resync asks the
 * source again once the whole count has passed. If that moment comes while the widget is hidden,
 * the question waits for the next show.
 */
#include "quelvane_app/components/qv_countdown_button.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"

#include <QHBoxLayout>
#include <QPointer>

QVCountdownButton::QVCountdownButton(QWidget *parent)
    : QWidget(parent), m_button(new QVButton(QString(), {}, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button, 0, Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(m_button);

    // The timers are members as well as children: members are destroyed before QWidget deletes its
    // children and leave the child list then, so they are not deleted twice.
    m_ticker.setParent(this);
    m_resync.setParent(this);
    m_resync.setSingleShot(true);
    connect(&m_ticker, &QTimer::timeout, this, &QVCountdownButton::tick);
    connect(&m_resync, &QTimer::timeout, this, &QVCountdownButton::onResync);
    connect(m_button, &QVButton::clicked, this, &QVCountdownButton::clicked);
    rebuild();
}

// Does not ask the source at once; it is used at the next synchronise(). Set it before the first
// show, or the button first runs through a count of 1.
void QVCountdownButton::setSecondsSource(SecondsSource source)
{
    m_source = std::move(source);
}

void QVCountdownButton::setDisabledTest(std::function<bool()> test)
{
    m_disabledTest = std::move(test);
    rebuild();
}

void QVCountdownButton::setCountdownLabel(std::function<QString(int)> label)
{
    m_countdownLabel = std::move(label);
    rebuild();
}

void QVCountdownButton::setPlainLabel(std::function<QString()> label)
{
    m_plainLabel = std::move(label);
    rebuild();
}

void QVCountdownButton::setTypeSource(std::function<QVButtonType()> type)
{
    m_typeSource = std::move(type);
    rebuild();
}

void QVCountdownButton::setButtonHeight(int height)
{
    m_button->setButtonHeight(height);
    setFixedHeight(height);
}

void QVCountdownButton::setButtonWidth(std::optional<int> width)
{
    m_button->setButtonWidth(width);
    // The cast relies on the constructor having installed a QHBoxLayout.
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    // A full-width button must fill the row instead of sitting centred at its natural width.
    layout->setAlignment(m_button, width == QVButton::fullWidth ? Qt::Alignment() : Qt::AlignCenter);
    setSizePolicy(width == QVButton::fullWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                  QSizePolicy::Fixed);
}

void QVCountdownButton::rebuild()
{
    if (m_typeSource) {
        m_button->setType(m_typeSource());
    }
    // With an answer of 5 the countdown label shows for 5, 4, 3 and 2, and the plain label for 1.
    // Before the first answer the count is 0, which also gives the plain label. A missing callback
    // leaves the label empty.
    const bool counting = m_remaining >= 2;
    QString label;
    if (counting && m_countdownLabel) {
        label = m_countdownLabel(m_remaining);
    } else if (!counting && m_plainLabel) {
        label = m_plainLabel();
    }
    m_button->setLabel(label);
    m_button->setEnabled(!(m_disabledTest && m_disabledTest()));
}

void QVCountdownButton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows do not ask again unless a resync fell due while hidden; otherwise the running
    // count goes on.
    if (!m_started || m_resyncWhenShown) {
        m_started = true;
        m_resyncWhenShown = false;
        synchronise();
    }
}

QCoro::Task<> QVCountdownButton::synchronise()
{
    // Calls made while an answer is awaited are dropped, so two answers cannot restart the timers
    // against each other.
    if (m_synchronising) {
        co_return;
    }
    m_synchronising = true;
    QPointer<QVCountdownButton> self(this);
    std::optional<int> answer;
    if (m_source) {
        // A coroutine lambda reads its captures through its closure: this copy keeps the closure
        // alive even if the button goes away while the source is still answering.
        const SecondsSource source = m_source;
        try {
            answer = co_await source();
        } catch (const std::exception &e) {
            // A failure leaves the answer empty and so counts as 1: the source is asked again one
            // step later.
            logger().warning(std::string("Countdown seconds could not be read: ") + e.what());
        }
    }
    // The widget may be destroyed during the wait. The guard lives in the coroutine's own frame,
    // so it can be tested before any member is touched.
    if (!self) {
        co_return;
    }
    m_synchronising = false;
    // A count below one second would re-ask the source in a tight loop.
    m_remaining = qMax(1, answer.value_or(1));
    const auto step = Config::timings().countdownTick;
    m_ticker.start(step);
    // For 5 seconds this fires after five steps, while the ticker reaches 1 after four, so the
    // plain label stands for the last step.
    m_resync.start(step * m_remaining);
    rebuild();
    emit remainingSecondsChanged(m_remaining);
}

void QVCountdownButton::tick()
{
    // The ticker keeps running at 1 but changes nothing, until synchronise() sets a new count.
    if (m_remaining <= 1) {
        return;
    }
    --m_remaining;
    rebuild();
    emit remainingSecondsChanged(m_remaining);
}

void QVCountdownButton::onResync()
{
    // Hidden, the button stops asking: the single-shot timer is not restarted here, and
    // showEvent() picks up from the flag.
    if (!isVisible()) {
        m_resyncWhenShown = true;
        return;
    }
    synchronise();
}

#include "moc_qv_countdown_button.cpp"

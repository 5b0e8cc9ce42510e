/*
 * Keeps one of two buttons visible, depending on the route status. The plain button exists from
 * construction on; the countdown is created by the first render() that finds the route
 * reconnecting and dropped by the first that does not. Nothing here listens to the feature, so
 * render() has to be called after a state change. The countdown is given callbacks, through which
 * it gets its seconds, label, type and blocked state.
 */
#include "quelvane_app/screens/hop_section/connect_button_slot.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_i18n/translations.h"

namespace {
constexpr int kConnectButtonSlotButtonHeight = 44;

QCoro::Task<std::optional<int>> privacyRouteReconnectSeconds()
{
    const auto route = GlobalProvider::instance().getPrivacyRoute();
    // Without a privacy route there is no id to ask about, so the result is empty rather than zero
    // seconds.
    if (!route)
        co_return std::nullopt;
    co_return co_await GlobalProvider::instance().getAutoReconnectStatus(route->id);
}
} // namespace

// Holds a reference to the feature, not a copy, so the feature must outlive this slot and its
// click handlers.
ConnectButtonSlot::ConnectButtonSlot(const RouteFeature &feature, const QString &prefix, QWidget *screen,
                                     QWidget *content)
    : m_feature(feature), m_prefix(prefix), m_screen(screen),
      m_button(new QVButton(QString(), QVButtonType::primary, content))
{
    setContentsMargins(0, 0, 0, 0);
    m_button->setObjectName(m_prefix + QStringLiteral(".connectButton"));
    m_button->setButtonHeight(kConnectButtonSlotButtonHeight);
    m_button->setButtonWidth(QVButton::fullWidth);
    QObject::connect(m_button, &QVButton::clicked, this,
                     [this] { m_feature.connectOrDisconnect(m_screen, false); });
    addWidget(m_button);
}

void ConnectButtonSlot::render()
{
    if (isReconnecting(m_feature.status())) {
        // Later renders during the same reconnection reuse the button, so its callbacks and click
        // handler are connected once.
        if (!m_countdown) {
            m_countdown = new QVCountdownButton(m_button->parentWidget());
            m_countdown->setObjectName(m_prefix + QStringLiteral(".countdownButton"));
            m_countdown->setButtonHeight(kConnectButtonSlotButtonHeight);
            m_countdown->setButtonWidth(QVButton::fullWidth);
            m_countdown->setSecondsSource(&privacyRouteReconnectSeconds);
            m_countdown->setCountdownLabel([](int seconds) {
                return i18n::tr.anonymisation_platform.retrying_in_seconds(QString::number(seconds));
            });
            // Passed as a callback so that the label is read from the feature when needed, not
            // frozen at creation.
            m_countdown->setPlainLabel([this] { return m_feature.connectLabel(); });
            m_countdown->setTypeSource([this] {
                return m_feature.status() == UserRouteStatus::ROUTE_INACTIVE ? QVButtonType::primary
                                                                             : QVButtonType::secondary;
            });
            m_countdown->setDisabledTest([this] { return m_feature.connectBlocked(); });
            QObject::connect(m_countdown, &QVCountdownButton::clicked, this,
                             [this] { m_feature.connectOrDisconnect(m_screen, true); });
            addWidget(m_countdown);
        }
        m_button->hide();
        m_countdown->setToolTip(i18n::tr.ornet.route.click_to_stop_retrying_and_disconnect());
        m_countdown->setAccessibleDescription(m_countdown->toolTip());
        m_countdown->rebuild();
        return;
    }
    if (m_countdown) {
        // Gone once the route is no longer rebuilt, so that a later reconnection counts afresh.
        m_countdown->hide();
        // Deletion waits for the event loop, because this render may stem from the countdown's own
        // click. Hiding it first keeps both buttons from showing meanwhile.
        m_countdown->deleteLater();
        m_countdown = nullptr;
    }
    m_button->show();
    m_button->setLabel(m_feature.connectLabel());
    // Secondary when a press would end a running or waiting route, primary otherwise.
    m_button->setType(m_feature.isRunning() || m_feature.isWaitingToConnect() ? QVButtonType::secondary
                                                                              : QVButtonType::primary);
    m_button->setEnabled(!m_feature.connectBlocked());
}

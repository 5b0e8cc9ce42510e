/*
 * Draws one platform route as a table row and keeps it in step with the provider. The constructor
 * builds the cells once; renderRow() then rewrites their contents from the provider, looked up by
 * route key, so the row holds no copy of the route. While the route reconnects, renderConnect()
 * puts a countdown button in the place of the connect button. Button presses go back to the
 * provider as detached work, with deletion passing through a confirmation first.
 */
#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/screens/anonymization_platform/platform_dialogs.h"
#include "quelvane_app/screens/anonymization_platform/platform_hop_summary.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Used both for the fixed width of the name block and for shortening the name, so the two must
// stay equal.
constexpr int kNameWidth = 150;
constexpr int kCountdownWidth = 175;

} // namespace

PlatformRouteRow::PlatformRouteRow(RouteKey key, QWidget *screen, std::function<void(RouteKey)> onEdit)
    : RouteTableRow(AnonymizationPlatformProvider::instance(), std::to_string(key), screen,
                    [onEdit, key] { onEdit(key); },
                    {QStringLiteral("anonymisationPlatform"), "platform", {}}),
      m_key(key)
{
    // The cells are all built before render(), because renderRow() writes to them without null
    // checks.
    QWidget *statusBlock = buildStatusBlock();
    m_keyText = cellLabel();
    m_keyText->setObjectName(objectName(QStringLiteral("key")));
    m_keyText->setAlignment(Qt::AlignCenter);
    m_keyText->setText(QString::number(key));
    QWidget *nameBlock = buildNameBlock();
    m_destinationFilters = wrappingCell(objectName(QStringLiteral("destinationFilters")));
    m_hops = wrappingCell(objectName(QStringLiteral("hops")));
    m_actions = buildActions();
    // The order must match the table's columns: the check box first, then one cell for each of the
    // nine headings.
    setCells({m_checkbox, statusBlock, m_keyText, nameBlock, m_source, m_sourceFilter, m_destinationFilters,
              m_hops, m_actions, m_startOnBoot});
    render();
}

QWidget *PlatformRouteRow::buildStatusBlock()
{
    auto *block = new QWidget;
    // Comes first, since the indicator, status text and refresh parts are laid out right below.
    makeStatusParts(block);
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_indicator, 0, Qt::AlignVCenter);
    row->addWidget(m_statusText, 0, Qt::AlignVCenter);
    auto *refreshColumn = new QVBoxLayout;
    refreshColumn->setSpacing(0);
    refreshColumn->addWidget(m_refresh, 0, Qt::AlignHCenter);
    refreshColumn->addWidget(m_refreshPeriod, 0, Qt::AlignHCenter);
    row->addLayout(refreshColumn);
    return block;
}

QWidget *PlatformRouteRow::buildNameBlock()
{
    auto *block = new QWidget;
    block->setFixedWidth(kNameWidth);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_name = cellLabel();
    m_name->setObjectName(objectName(QStringLiteral("name")));
    column->addWidget(m_name);
    column->addWidget(makeReference());
    return block;
}

QWidget *PlatformRouteRow::buildActions()
{
    auto *block = new QWidget;
    QVBoxLayout *column = makeButtonColumn(block);
    // The connect button gets a layout of its own so that the countdown can later be added at the
    // same spot, above Edit and Delete.
    m_connectSlot = new QVBoxLayout;
    m_connectSlot->setContentsMargins(0, 0, 0, 0);
    m_connectSlot->addWidget(makeConnectButton(block));
    column->addLayout(m_connectSlot);
    column->addWidget(makeEditButton(block));
    m_delete = makeButton(QStringLiteral("delete"), block);
    connect(m_delete, &QVButton::clicked, this, &PlatformRouteRow::pressDelete);
    column->addWidget(m_delete);
    return block;
}

QString PlatformRouteRow::checkboxName() const
{
    return i18n::tr.anonymisation_platform.route_id() + QLatin1Char(' ') + QString::number(m_key);
}

void PlatformRouteRow::renderRow()
{
    const auto it = AnonymizationPlatformProvider::instance().routes().find(m_key);
    // The route can leave the provider while its row still exists; the row then keeps what it last
    // showed.
    if (it == AnonymizationPlatformProvider::instance().routes().end())
        return;
    const QuelvanePlatformRouteConstraint &entry = it->second;

    // A missing name and an empty one are treated alike.
    const QString name = QString::fromStdString(entry.filterName.value_or(""));
    const QString shownName = name.isEmpty() ? i18n::tr.ornet.route.no_name() : name;
    // A name wider than 150 pixels is cut with an ellipsis; the tooltip carries it in full.
    m_name->setText(QFontMetrics(m_name->font()).elidedText(shownName, Qt::ElideRight, kNameWidth));
    m_name->setToolTip(shownName);

    const auto filters = AnonymizationPlatformProvider::instance().shownDestinationFilter(m_key);
    m_destinationFilters->setText(filters.value_or(QString()));
    // Only a missing value triggers the request. An empty string counts as an answer, so a route
    // with an empty filter text does not ask again at every render.
    if (!filters)
        AnonymizationPlatformProvider::instance().requestDestinationFilterText(m_key, m_screen);
    m_hops->setText(platformHopSummary(entry.quelvaneRouteConstraint, runningRoute()));

    renderConnect();
    m_delete->setLabel(i18n::tr.common.delete_());
    // Delete follows the result of renderEditButton(), so the two buttons are judged by one
    // condition.
    m_delete->setEnabled(renderEditButton(true));
}

// Chooses between the connect button and the countdown. The countdown is made at the first render
// that finds the route reconnecting, is reused by later renders, and is dropped once the status
// changes.
void PlatformRouteRow::renderConnect()
{
    const UserRouteStatus status = AnonymizationPlatformProvider::instance().getRouteStatusByKey(m_key);
    if (isReconnecting(status)) {
        if (!m_countdown) {
            // The callbacks below copy the key instead of using the row, so they stay valid
            // whatever happens to it. They ask the provider afresh at each call.
            const RouteKey key = m_key;
            m_countdown = new QVCountdownButton(m_actions);
            m_countdown->setObjectName(objectName(QStringLiteral("countdown")));
            m_countdown->setButtonWidth(kCountdownWidth);
            m_countdown->setButtonHeight(kButtonHeight);
            // The count is looked up by route id, not by key; a route without an id yields no
            // seconds.
            m_countdown->setSecondsSource([key]() -> QCoro::Task<std::optional<int>> {
                const auto routeId = AnonymizationPlatformProvider::instance().getRouteId(key);
                if (!routeId)
                    co_return std::nullopt;
                co_return co_await GlobalProvider::instance().getAutoReconnectStatus(*routeId);
            });
            m_countdown->setCountdownLabel([](int seconds) {
                return i18n::tr.anonymisation_platform.retrying_in_seconds(QString::number(seconds));
            });
            m_countdown->setPlainLabel([key] {
                return connectButtonLabel(AnonymizationPlatformProvider::instance().getRouteStatusByKey(key),
                                          AnonymizationPlatformProvider::instance().isRouteWaiting(key));
            });
            m_countdown->setTypeSource([] { return QVButtonType::secondary; });
            m_countdown->setDisabledTest(
                [key] { return AnonymizationPlatformProvider::instance().isCheckboxSelected(key); });
            // This handler does use the row, which is why the row is the context object: the
            // connection ends when the row is destroyed.
            connect(m_countdown, &QVCountdownButton::clicked, this, [this] {
                startDetached(
                    AnonymizationPlatformProvider::instance().connectOrDisconnect(m_screen, m_key, true),
                    "Starting or stopping a platform route");
            });
            m_connectSlot->addWidget(m_countdown);
        }
        m_connect->hide();
        // Runs for a new and a reused countdown alike, so a change in the selection or label
        // reaches it.
        m_countdown->rebuild();
        return;
    }
    if (m_countdown) {
        // A later reconnection starts a fresh count.
        m_countdown->hide();
        // Deletion waits for the event loop, as this render may have been set off by the countdown
        // itself. Until then the guarded pointer would still be set, so it is cleared by hand;
        // otherwise a quick reconnection would reuse a dying button.
        m_countdown->deleteLater();
        m_countdown = nullptr;
    }
    m_connect->show();
    // Passes false for a ticked row, the same test that disables the countdown.
    renderConnectButton(!AnonymizationPlatformProvider::instance().isCheckboxSelected(m_key));
}

void PlatformRouteRow::pressDelete()
{
    // The confirmation stays open while the table goes on refreshing, so the callback takes the
    // key and a guarded screen pointer and never the row, which may be gone by then.
    const RouteKey key = m_key;
    QPointer<QWidget> screen = m_screen;
    showDeleteRouteConfirmation(m_screen, [key, screen] {
        startWithFailureAlert(screen, AnonymizationPlatformProvider::instance().deletePlatformRoute(key),
                              "Deleting a platform route");
    });
}

#include "moc_platform_route_row.cpp"

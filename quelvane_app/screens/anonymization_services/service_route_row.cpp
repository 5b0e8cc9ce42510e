/*
 * Builds the cells of one service row once and fills them from the services holder. The
 * constructor makes the status, info and action blocks, hands the cells over in column order and
 * then renders. Rendering and the Open button look the service up by its id each time instead of
 * keeping a pointer, and do nothing when the holder no longer has it. What the buttons allow
 * follows from the route's status and from whether the service is active.
 */
#include "quelvane_app/screens/anonymization_services/service_route_row.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/screens/anonymization_services/service_hop_summary.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kIndicatorSize = 15;
constexpr int kButtonTextSize = 15;
constexpr int kActionMargin = 10;

} // namespace

// The base takes an edit callback without arguments, so the lambda keeps its own copies of the key
// and of onEdit.
ServiceRouteRow::ServiceRouteRow(ServiceKey key, QWidget *screen,
                                 std::function<void(const ServiceKey &)> onEdit)
    : RouteTableRow(AnonymizationServiceProvider::instance(), key, screen, [onEdit, key] { onEdit(key); },
                    {QStringLiteral("anonymisationServices"), "service", qreal(kButtonTextSize)})
{
    QWidget *statusBlock = buildStatusBlock();
    m_keyText = cellLabel();
    m_keyText->setObjectName(objectName(QStringLiteral("key")));
    m_keyText->setAlignment(Qt::AlignCenter);
    // Keys with the same last four characters look alike in the cell; the tooltip with the full
    // key tells them apart.
    m_keyText->setText(shortServiceKey(id()));
    m_keyText->setToolTip(QString::fromStdString(id()));
    m_tenant = cellLabel();
    m_tenant->setObjectName(objectName(QStringLiteral("tenant")));
    QWidget *infoBlock = buildInfoBlock();
    m_tunnel = wrappingCell(objectName(QStringLiteral("tunnel")));
    m_privacy = wrappingCell(objectName(QStringLiteral("privacy")));
    QWidget *actions = buildActions();
    // These eleven cells must stay in the order of the widths and headings in ServiceRouteTable,
    // where the check box is the one column without a heading.
    setCells({m_checkbox, statusBlock, m_keyText, m_tenant, infoBlock, m_source, m_sourceFilter, m_tunnel,
              m_privacy, actions, m_startOnBoot});
    // Comes last, because renderRow uses the labels, the offline mark and the Open button made
    // above without testing them for null.
    render();
}

QWidget *ServiceRouteRow::buildStatusBlock()
{
    auto *block = new QWidget;
    // The indicator, status text, refresh control and refresh period belong to the base row; only
    // the offline mark is created here.
    makeStatusParts(block);
    m_offlineMark =
        new QVIcon(QString::fromLatin1(QVIcons::close), kIndicatorSize, QVPalette::offlineRed, block);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    // The indicator and the offline mark share one spot in the row: renderRow shows exactly one of
    // them.
    statusRow->addWidget(m_indicator, 0, Qt::AlignVCenter);
    statusRow->addWidget(m_offlineMark, 0, Qt::AlignVCenter);
    statusRow->addWidget(m_statusText, 0, Qt::AlignVCenter);
    statusRow->addStretch(1);
    column->addLayout(statusRow);
    column->addWidget(m_refresh, 0, Qt::AlignHCenter);
    column->addWidget(m_refreshPeriod, 0, Qt::AlignHCenter);
    return block;
}

QWidget *ServiceRouteRow::buildInfoBlock()
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_info = wrappingCell(objectName(QStringLiteral("info")));
    // Lets the user select the nickname and the local address and copy them.
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_info);
    column->addWidget(makeReference());
    return block;
}

QWidget *ServiceRouteRow::buildActions()
{
    auto *block = new QWidget;
    QVBoxLayout *column = makeButtonColumn(block, kActionMargin);
    column->addWidget(makeConnectButton(block));
    column->addWidget(makeEditButton(block));
    m_open = makeButton(QStringLiteral("open"), block);
    connect(m_open, &QVButton::clicked, this, &ServiceRouteRow::pressOpen);
    column->addWidget(m_open);
    return block;
}

QString ServiceRouteRow::checkboxName() const
{
    const QuelvaneAnonServiceConstraint *entry = AnonymizationServiceProvider::instance().route(id());
    return entry ? QString::fromStdString(entry->quelvaneServices.nickname) : QString();
}

// When the service has gone from the holder, the cells keep what they last showed.
void ServiceRouteRow::renderRow()
{
    const QuelvaneAnonServiceConstraint *entry = AnonymizationServiceProvider::instance().route(id());
    if (!entry)
        return;
    const QuelvaneTenantAccess &service = entry->quelvaneServices;
    const UserRouteStatus status = AnonymizationServiceProvider::instance().getRouteStatusByKey(id());
    // This check governs the refresh control, while service.active below governs the offline mark
    // and the connect and edit buttons.
    const bool usable = AnonymizationServiceProvider::instance().isServiceActive(id());
    const auto &services = i18n::tr.invisible_services;

    m_indicator->setVisible(service.active);
    m_offlineMark->setVisible(!service.active);
    // Only the offline text is written here; for an active service the label is left as it is.
    if (!service.active)
        m_statusText->setText(services.offline());
    m_refresh->setColor(usable ? QColor(Qt::black) : QVPalette::disabledGrey);
    // A refresh needs a route id as well as an active service.
    m_refresh->setEnabled(usable && AnonymizationServiceProvider::instance().getRouteId(id()).has_value());

    m_tenant->setText(QString::fromStdString(service.tenantName));
    m_info->setText(services.name_name(QString::fromStdString(service.nickname)) + QLatin1Char('\n') +
                    services.local_uri_uri(QString::fromStdString(service.localURI.toString())));
    // Only this column receives the running route, so its text can change when the route connects,
    // while the privacy column follows the constraint alone.
    m_tunnel->setText(serviceTunnelSummary(entry->tunnelRouteConstraint, runningRoute()));
    m_privacy->setText(servicePrivacySummary(entry->quelvaneRouteConstraint));

    const bool idle = status == UserRouteStatus::ROUTE_INACTIVE;
    // The argument is false only when the service is offline and its route is inactive. With the
    // service offline but the route in another status it is still true, so an existing route stays
    // within the user's control.
    renderConnectButton(!(idle && !service.active));
    renderEditButton(service.active);
    // A route in a status other than ROUTE_ACTIVE, one still connecting included, leaves Open
    // disabled and in the secondary style.
    const bool openable = status == UserRouteStatus::ROUTE_ACTIVE;
    m_open->setLabel(services.open());
    m_open->setType(openable ? QVButtonType::primary : QVButtonType::secondary);
    m_open->setEnabled(openable);
}

void ServiceRouteRow::pressOpen()
{
    const QuelvaneAnonServiceConstraint *entry = AnonymizationServiceProvider::instance().route(id());
    if (!entry)
        return;
    // The schemes are worked out at each click from the holder's current services, not from this
    // one alone, so a changed service list counts at once.
    LinkHandler::openWithFeedback(
        m_screen, entry->quelvaneServices.launchLink(),
        LinkHandler::serviceLinkSchemes(AnonymizationServiceProvider::instance().services()));
}

#include "moc_service_route_row.cpp"

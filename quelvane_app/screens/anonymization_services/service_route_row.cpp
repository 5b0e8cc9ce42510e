#include "quelvane_app/screens/anonymization_services/service_route_row.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/anonymization_services/service_hop_summary.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/data_sources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kIndicatorSize = 15;
constexpr int kStatusTextSize = 12;
constexpr int kRefreshIconSize = 18;
constexpr int kReferenceSize = 11;
constexpr int kCellTextSize = 12;
constexpr int kButtonWidth = 125;
constexpr int kButtonHeight = 30;
constexpr int kButtonTextSize = 15;
constexpr int kButtonGap = 5;
constexpr int kActionMargin = 10;
constexpr int kMarkSize = 30;

AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}

QLabel *cellLabel(qreal size = kCellTextSize, QColor colour = QVPalette::darkBlue)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(qvFont(size, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A text that takes its column's width and as many lines as it needs.
QLabel *wrappingCell(const QString &objectName)
{
    QLabel *label = cellLabel();
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QVButton *actionButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QVButton(QString(), QVButtonType::primary, parent);
    button->setObjectName(objectName);
    button->setButtonWidth(kButtonWidth);
    button->setButtonHeight(kButtonHeight);
    QVTextStyle style;
    style.size = kButtonTextSize;
    button->setTextStyle(style);
    return button;
}
} // namespace

ServiceRouteRow::ServiceRouteRow(ServiceKey key, QWidget *screen,
                                 std::function<void(const ServiceKey &)> onEdit)
    : m_key(std::move(key)), m_screen(screen), m_onEdit(std::move(onEdit))
{
    const QString prefix = QStringLiteral("anonymisationServices.row.%1.").arg(QString::fromStdString(m_key));
    m_checkbox = new QVCheckbox(false);
    m_checkbox->setObjectName(prefix + QStringLiteral("select"));
    connect(m_checkbox, &QVCheckbox::changed, this,
            [this](bool checked) { holder().selectCheckbox(m_key, checked); });

    m_statusBlock = buildStatusBlock();
    m_keyText = cellLabel();
    m_keyText->setObjectName(prefix + QStringLiteral("key"));
    m_keyText->setAlignment(Qt::AlignCenter);
    m_keyText->setText(shortServiceKey(m_key));
    m_keyText->setToolTip(QString::fromStdString(m_key));
    m_tenant = cellLabel();
    m_tenant->setObjectName(prefix + QStringLiteral("tenant"));

    m_infoBlock = new QWidget;
    auto *infoColumn = new QVBoxLayout(m_infoBlock);
    infoColumn->setContentsMargins(0, 0, 0, 0);
    infoColumn->setSpacing(2);
    m_info = wrappingCell(prefix + QStringLiteral("info"));
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    infoColumn->addWidget(m_info);
    m_reference = cellLabel(kReferenceSize, QVPalette::disabledGrey);
    m_reference->setObjectName(prefix + QStringLiteral("reference"));
    infoColumn->addWidget(m_reference);

    m_source = wrappingCell(prefix + QStringLiteral("source"));
    m_sourceFilter = wrappingCell(prefix + QStringLiteral("sourceFilter"));
    m_tunnel = wrappingCell(prefix + QStringLiteral("tunnel"));
    m_privacy = wrappingCell(prefix + QStringLiteral("privacy"));
    m_actions = buildActions();
    m_startOnBoot = new QWidget;
    auto *mark = new QHBoxLayout(m_startOnBoot);
    mark->setContentsMargins(0, 0, 0, 0);
    m_startOnBootMark =
        new QVIcon(QString::fromLatin1(QVIcons::check), kMarkSize, QVPalette::linkBlue, m_startOnBoot);
    m_startOnBootMark->setObjectName(prefix + QStringLiteral("startOnBoot"));
    mark->addWidget(m_startOnBootMark, 0, Qt::AlignCenter);
    render();
}

ServiceRouteRow::~ServiceRouteRow()
{
    // Widgets not yet placed in a table have no owner but this row.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_checkbox, m_statusBlock, m_keyText, m_tenant,
                                                            m_infoBlock, m_source, m_sourceFilter, m_tunnel,
                                                            m_privacy, m_actions, m_startOnBoot}) {
        if (widget && !widget->parent())
            delete widget;
    }
}

QWidget *ServiceRouteRow::buildStatusBlock()
{
    const QString prefix = QStringLiteral("anonymisationServices.row.%1.").arg(QString::fromStdString(m_key));
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kIndicatorSize, block);
    statusRow->addWidget(m_indicator, 0, Qt::AlignVCenter);
    m_offlineMark =
        new QVIcon(QString::fromLatin1(QVIcons::close), kIndicatorSize, QVPalette::offlineRed, block);
    statusRow->addWidget(m_offlineMark, 0, Qt::AlignVCenter);
    m_statusText = cellLabel(kStatusTextSize);
    m_statusText->setObjectName(prefix + QStringLiteral("status"));
    statusRow->addWidget(m_statusText, 0, Qt::AlignVCenter);
    statusRow->addStretch(1);
    column->addLayout(statusRow);
    m_refresh =
        new QVIconButton(QString::fromLatin1(QVIcons::sync), QString(), kRefreshIconSize, Qt::black, block);
    m_refresh->setObjectName(prefix + QStringLiteral("refresh"));
    connect(m_refresh, &QVIconButton::clicked, this, &ServiceRouteRow::pressRefresh);
    column->addWidget(m_refresh, 0, Qt::AlignHCenter);
    m_refreshPeriod = cellLabel(kStatusTextSize);
    m_refreshPeriod->setObjectName(prefix + QStringLiteral("refreshPeriod"));
    column->addWidget(m_refreshPeriod, 0, Qt::AlignHCenter);
    return block;
}

QWidget *ServiceRouteRow::buildActions()
{
    const QString prefix = QStringLiteral("anonymisationServices.row.%1.").arg(QString::fromStdString(m_key));
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, kActionMargin, 0, kActionMargin);
    column->setSpacing(kButtonGap);
    m_connect = actionButton(prefix + QStringLiteral("connect"), block);
    connect(m_connect, &QVButton::clicked, this, &ServiceRouteRow::pressConnect);
    column->addWidget(m_connect);
    m_edit = actionButton(prefix + QStringLiteral("edit"), block);
    connect(m_edit, &QVButton::clicked, this, [this] {
        if (m_onEdit)
            m_onEdit(m_key);
    });
    column->addWidget(m_edit);
    m_open = actionButton(prefix + QStringLiteral("open"), block);
    connect(m_open, &QVButton::clicked, this, &ServiceRouteRow::pressOpen);
    column->addWidget(m_open);
    return block;
}

QVDataTable::Row ServiceRouteRow::cells() const
{
    return {m_checkbox.data(),  m_statusBlock.data(), m_keyText.data(),      m_tenant.data(),
            m_infoBlock.data(), m_source.data(),      m_sourceFilter.data(), m_tunnel.data(),
            m_privacy.data(),   m_actions.data(),     m_startOnBoot.data()};
}

void ServiceRouteRow::render()
{
    const QuelvaneAnonServiceConstraint *entry = holder().route(m_key);
    if (!entry)
        return;
    const QuelvaneTenantAccess &service = entry->quelvaneServices;
    const UserRouteStatus status = holder().getRouteStatusByKey(m_key);
    const bool idle = status == UserRouteStatus::ROUTE_INACTIVE;
    const bool waiting = holder().isRouteWaiting(m_key);
    const bool usable = holder().isServiceActive(m_key);
    const auto &services = i18n::tr.invisible_services;

    m_checkbox->setInitialValue(holder().isCheckboxSelected(m_key));
    m_checkbox->setChecked(holder().isCheckboxSelected(m_key));
    m_checkbox->setEnabled(holder().canSelectCheckbox(m_key));
    m_checkbox->setAccessibleName(QString::fromStdString(service.nickname));

    m_indicator->setVisible(service.active);
    m_offlineMark->setVisible(!service.active);
    if (service.active) {
        m_indicator->setState(indicatorStateFor(status));
        m_statusText->setText(multiRouteStatusText(status));
    } else {
        m_statusText->setText(services.offline());
    }
    const std::optional<std::int64_t> routeId = holder().getRouteId(m_key);
    m_refresh->setAccessibleText(i18n::tr.anonymisation_platform.refresh_routes());
    m_refresh->setColor(usable ? QColor(Qt::black) : QVPalette::disabledGrey);
    m_refresh->setEnabled(usable && routeId.has_value());
    m_refreshPeriod->setText(refreshPeriodText(entry->refreshPeriod));

    m_tenant->setText(QString::fromStdString(service.tenantName));
    m_info->setText(services.name_name(QString::fromStdString(service.nickname)) + QLatin1Char('\n') +
                    services.local_uri_uri(QString::fromStdString(service.localURI.toString())));
    const QuelvaneRoute *running =
        entry->route ? GlobalProvider::instance().routeTable().find(entry->route->id) : nullptr;
    m_reference->setVisible(running != nullptr);
    if (running)
        m_reference->setText(i18n::tr.anonymisation_platform.active_reference_id() + QStringLiteral(": ") +
                             QString::number(running->id));
    m_source->setText(QString::fromStdString(dataSourceStringToDisplay(entry->dataSource)));
    m_sourceFilter->setText(QString::fromStdString(entry->dataSourceFilter));
    m_tunnel->setText(serviceTunnelSummary(entry->tunnelRouteConstraint, running));
    m_privacy->setText(servicePrivacySummary(entry->quelvaneRouteConstraint));

    m_connect->setLabel(connectButtonLabel(status, waiting));
    m_connect->setType(idle ? QVButtonType::primary : QVButtonType::secondary);
    m_connect->setEnabled(!waiting && status != UserRouteStatus::PENDING_STOP && !(idle && !service.active));
    // A row that waits for its first status is being started: its settings cannot change now.
    const bool editable = idle && service.active && !waiting;
    m_edit->setLabel(i18n::tr.common.edit());
    m_edit->setType(editable ? QVButtonType::primary : QVButtonType::secondary);
    m_edit->setEnabled(editable);
    const bool openable = status == UserRouteStatus::ROUTE_ACTIVE;
    m_open->setLabel(services.open());
    m_open->setType(openable ? QVButtonType::primary : QVButtonType::secondary);
    m_open->setEnabled(openable);
    m_startOnBootMark->setVisible(entry->startOnBoot);
}

void ServiceRouteRow::pressConnect()
{
    startDetached(holder().connectOrDisconnect(m_key, m_screen), "Starting or stopping a service route");
}

void ServiceRouteRow::pressOpen()
{
    const QuelvaneAnonServiceConstraint *entry = holder().route(m_key);
    if (!entry)
        return;
    LinkHandler::openWithFeedback(m_screen, entry->quelvaneServices.launchLink(),
                                  LinkHandler::serviceLinkSchemes(holder().services()));
}

void ServiceRouteRow::pressRefresh()
{
    const auto routeId = holder().getRouteId(m_key);
    if (!routeId)
        return;
    startWithFailureAlert(m_screen, RPCClient::instance().restartApServiceRoute(*routeId),
                          "Refreshing a service route");
}

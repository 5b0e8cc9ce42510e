#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/anonymization_platform/platform_dialogs.h"
#include "quelvane_app/screens/anonymization_platform/platform_hop_summary.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/data_sources.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kIndicatorSize = 15;
constexpr int kStatusTextSize = 12;
constexpr int kRefreshIconSize = 18;
constexpr int kNameWidth = 150;
constexpr int kReferenceSize = 11;
constexpr int kCellTextSize = 12;
constexpr int kButtonWidth = 125;
constexpr int kCountdownWidth = 175;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 5;
constexpr int kMarkSize = 30;

AnonymizationPlatformProvider &holder()
{
    return AnonymizationPlatformProvider::instance();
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
    return button;
}
} // namespace

PlatformRouteRow::PlatformRouteRow(RouteKey key, QWidget *screen, std::function<void(RouteKey)> onEdit)
    : m_key(key), m_screen(screen), m_onEdit(std::move(onEdit))
{
    const QString prefix = QStringLiteral("anonymisationPlatform.row.%1.").arg(key);
    m_checkbox = new QVCheckbox(false);
    m_checkbox->setObjectName(prefix + QStringLiteral("select"));
    connect(m_checkbox, &QVCheckbox::changed, this,
            [this](bool checked) { holder().selectCheckbox(m_key, checked); });

    m_statusBlock = buildStatusBlock();
    m_keyText = cellLabel();
    m_keyText->setObjectName(prefix + QStringLiteral("key"));
    m_keyText->setAlignment(Qt::AlignCenter);
    m_keyText->setText(QString::number(key));
    m_nameBlock = buildNameBlock();
    m_source = wrappingCell(prefix + QStringLiteral("source"));
    m_sourceFilter = wrappingCell(prefix + QStringLiteral("sourceFilter"));
    m_destinationFilters = wrappingCell(prefix + QStringLiteral("destinationFilters"));
    m_hops = wrappingCell(prefix + QStringLiteral("hops"));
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

PlatformRouteRow::~PlatformRouteRow()
{
    // Widgets not yet placed in a table have no owner but this row.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_checkbox, m_statusBlock, m_keyText, m_nameBlock,
                                                            m_source, m_sourceFilter, m_destinationFilters,
                                                            m_hops, m_actions, m_startOnBoot}) {
        if (widget && !widget->parent())
            delete widget;
    }
}

QWidget *PlatformRouteRow::buildStatusBlock()
{
    auto *block = new QWidget;
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kIndicatorSize, block);
    row->addWidget(m_indicator, 0, Qt::AlignVCenter);
    m_statusText = cellLabel(kStatusTextSize);
    m_statusText->setObjectName(QStringLiteral("anonymisationPlatform.row.%1.status").arg(m_key));
    row->addWidget(m_statusText, 0, Qt::AlignVCenter);
    auto *refreshColumn = new QVBoxLayout;
    refreshColumn->setSpacing(0);
    m_refresh =
        new QVIconButton(QString::fromLatin1(QVIcons::sync), QString(), kRefreshIconSize, Qt::black, block);
    m_refresh->setObjectName(QStringLiteral("anonymisationPlatform.row.%1.refresh").arg(m_key));
    connect(m_refresh, &QVIconButton::clicked, this, &PlatformRouteRow::pressRefresh);
    refreshColumn->addWidget(m_refresh, 0, Qt::AlignHCenter);
    m_refreshPeriod = cellLabel(kStatusTextSize);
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
    m_name->setObjectName(QStringLiteral("anonymisationPlatform.row.%1.name").arg(m_key));
    column->addWidget(m_name);
    m_reference = cellLabel(kReferenceSize, QVPalette::disabledGrey);
    m_reference->setObjectName(QStringLiteral("anonymisationPlatform.row.%1.reference").arg(m_key));
    column->addWidget(m_reference);
    return block;
}

QWidget *PlatformRouteRow::buildActions()
{
    auto *block = new QWidget;
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kButtonGap);
    m_connectSlot = new QVBoxLayout;
    m_connectSlot->setContentsMargins(0, 0, 0, 0);
    m_connect = actionButton(QStringLiteral("anonymisationPlatform.row.%1.connect").arg(m_key), block);
    connect(m_connect, &QVButton::clicked, this, &PlatformRouteRow::pressConnect);
    m_connectSlot->addWidget(m_connect);
    column->addLayout(m_connectSlot);
    m_edit = actionButton(QStringLiteral("anonymisationPlatform.row.%1.edit").arg(m_key), block);
    connect(m_edit, &QVButton::clicked, this, &PlatformRouteRow::pressEdit);
    column->addWidget(m_edit);
    m_delete = actionButton(QStringLiteral("anonymisationPlatform.row.%1.delete").arg(m_key), block);
    connect(m_delete, &QVButton::clicked, this, &PlatformRouteRow::pressDelete);
    column->addWidget(m_delete);
    return block;
}

QVDataTable::Row PlatformRouteRow::cells() const
{
    return {m_checkbox.data(),           m_statusBlock.data(), m_keyText.data(),
            m_nameBlock.data(),          m_source.data(),      m_sourceFilter.data(),
            m_destinationFilters.data(), m_hops.data(),        m_actions.data(),
            m_startOnBoot.data()};
}

void PlatformRouteRow::render()
{
    const auto it = holder().routes().find(m_key);
    if (it == holder().routes().end())
        return;
    const QuelvanePlatformRouteConstraint &entry = it->second;
    const UserRouteStatus status = holder().getRouteStatusByKey(m_key);
    const bool idle = status == UserRouteStatus::ROUTE_INACTIVE;
    const bool waiting = holder().isRouteWaiting(m_key);
    const auto &texts = i18n::tr.anonymisation_platform;

    m_checkbox->setInitialValue(holder().isCheckboxSelected(m_key));
    m_checkbox->setChecked(holder().isCheckboxSelected(m_key));
    m_checkbox->setEnabled(holder().canSelectCheckbox(m_key));
    m_checkbox->setAccessibleName(texts.route_id() + QLatin1Char(' ') + QString::number(m_key));

    m_indicator->setState(indicatorStateFor(status));
    m_statusText->setText(multiRouteStatusText(status));
    m_refresh->setAccessibleText(texts.refresh_routes());
    m_refreshPeriod->setText(refreshPeriodText(entry.refreshPeriod));

    const QString name = QString::fromStdString(entry.filterName.value_or(""));
    const QString shownName = name.isEmpty() ? i18n::tr.ornet.route.no_name() : name;
    m_name->setText(QFontMetrics(m_name->font()).elidedText(shownName, Qt::ElideRight, kNameWidth));
    m_name->setToolTip(shownName);
    const QuelvaneRoute *running =
        entry.route ? GlobalProvider::instance().routeTable().find(entry.route->id) : nullptr;
    m_reference->setVisible(running != nullptr);
    if (running)
        m_reference->setText(texts.active_reference_id() + QStringLiteral(": ") +
                             QString::number(running->id));

    m_source->setText(QString::fromStdString(dataSourceStringToDisplay(entry.dataSource)));
    m_sourceFilter->setText(QString::fromStdString(entry.dataSourceFilter));
    const auto filters = holder().shownDestinationFilter(m_key);
    m_destinationFilters->setText(filters.value_or(QString()));
    if (!filters)
        holder().requestDestinationFilterText(m_key, m_screen);
    m_hops->setText(platformHopSummary(entry.quelvaneRouteConstraint, running));

    renderConnect();
    // A row that waits for its first status is being started: it cannot change now.
    const bool changeable = idle && !waiting;
    m_edit->setLabel(i18n::tr.common.edit());
    m_edit->setType(changeable ? QVButtonType::primary : QVButtonType::secondary);
    m_edit->setEnabled(changeable);
    m_delete->setLabel(i18n::tr.common.delete_());
    m_delete->setEnabled(changeable);
    m_startOnBootMark->setVisible(entry.startOnBoot);
}

void PlatformRouteRow::renderConnect()
{
    const UserRouteStatus status = holder().getRouteStatusByKey(m_key);
    const bool waiting = holder().isRouteWaiting(m_key);
    const bool selected = holder().isCheckboxSelected(m_key);
    if (isReconnecting(status)) {
        if (!m_countdown) {
            const RouteKey key = m_key;
            m_countdown = new QVCountdownButton(m_actions);
            m_countdown->setObjectName(QStringLiteral("anonymisationPlatform.row.%1.countdown").arg(key));
            m_countdown->setButtonWidth(kCountdownWidth);
            m_countdown->setButtonHeight(kButtonHeight);
            m_countdown->setSecondsSource([key]() -> QCoro::Task<std::optional<int>> {
                const auto routeId = holder().getRouteId(key);
                if (!routeId)
                    co_return std::nullopt;
                co_return co_await GlobalProvider::instance().getAutoReconnectStatus(*routeId);
            });
            m_countdown->setCountdownLabel([](int seconds) {
                return i18n::tr.anonymisation_platform.retrying_in_seconds(QString::number(seconds));
            });
            m_countdown->setPlainLabel([key] {
                return connectButtonLabel(holder().getRouteStatusByKey(key), holder().isRouteWaiting(key));
            });
            m_countdown->setTypeSource([] { return QVButtonType::secondary; });
            m_countdown->setDisabledTest([key] { return holder().isCheckboxSelected(key); });
            connect(m_countdown, &QVCountdownButton::clicked, this, &PlatformRouteRow::pressConnect);
            m_connectSlot->addWidget(m_countdown);
        }
        m_connect->hide();
        m_countdown->rebuild();
        return;
    }
    if (m_countdown) {
        // A later reconnection starts a fresh count.
        m_countdown->hide();
        m_countdown->deleteLater();
        m_countdown = nullptr;
    }
    m_connect->show();
    m_connect->setLabel(connectButtonLabel(status, waiting));
    m_connect->setType(status == UserRouteStatus::ROUTE_INACTIVE ? QVButtonType::primary
                                                                 : QVButtonType::secondary);
    m_connect->setEnabled(status != UserRouteStatus::PENDING_STOP && !selected && !waiting);
}

void PlatformRouteRow::pressConnect()
{
    startDetached(holder().connectOrDisconnect(m_screen, m_key, true),
                  "Starting or stopping a platform route");
}

void PlatformRouteRow::pressEdit()
{
    if (m_onEdit)
        m_onEdit(m_key);
}

void PlatformRouteRow::pressDelete()
{
    const RouteKey key = m_key;
    QPointer<QWidget> screen = m_screen;
    showDeleteRouteConfirmation(m_screen, [key, screen] {
        startWithFailureAlert(screen, holder().deletePlatformRoute(key), "Deleting a platform route");
    });
}

void PlatformRouteRow::pressRefresh()
{
    const auto routeId = holder().getRouteId(m_key);
    if (!routeId)
        return;
    startWithFailureAlert(m_screen, RPCClient::instance().restartRoute(*routeId),
                          "Refreshing a platform route");
}

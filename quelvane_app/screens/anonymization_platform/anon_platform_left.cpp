#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_app/screens/main_page/session_expired_view.h"
#include "quelvane_app/screens/main_page/switch_refusals.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSideMargin = 40;
constexpr int kTopSpace = 40;
constexpr int kTitleGap = 20;
constexpr int kTitleSize = 26;
constexpr int kMessageSize = 18;
constexpr int kMultiRouteWidth = 225;
constexpr int kRowButtonHeight = 30;
constexpr int kActionWidth = 130;
constexpr int kActionGap = 20;
constexpr int kActionTextSize = 14;
constexpr int kBodySize = 13;

AnonymizationPlatformProvider &holder()
{
    return AnonymizationPlatformProvider::instance();
}

QVButton *actionButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QVButton(QString(), QVButtonType::primary, parent);
    button->setObjectName(objectName);
    button->setButtonWidth(kActionWidth);
    button->setButtonHeight(kRowButtonHeight);
    QVTextStyle style;
    style.size = kActionTextSize;
    button->setTextStyle(style);
    return button;
}

QCoro::Task<void> startOrStopSelection(QPointer<QWidget> screen)
{
    co_await holder().connectOrDisconnectMutlipleRoutes(screen);
    holder().clearcheckBox();
    AnonPlatformRouteTable::setSelectAll(false);
    holder().notifyListeners();
}
} // namespace

AnonPlatformLeft::AnonPlatformLeft(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("anonymisationPlatform.panel"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("anonymisationPlatform.scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(buildContent());
    stack->addWidget(m_scroll);

    m_expired = new SessionExpiredView(
        QStringLiteral("anonymisationPlatform"),
        [] { return AnonymizationPlatformProvider::instance().stopAllRoutes(); }, this);
    stack->addWidget(m_expired);

    m_messageText = panelText(this, kMessageSize, QFont::Bold, QVPalette::errorRed);
    m_messageText->setObjectName(QStringLiteral("anonymisationPlatform.message"));
    m_messageText->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_messageText);

    for (Provider *source : std::initializer_list<Provider *>{
             &holder(), &GlobalProvider::instance(), &AuthProvider::instance(),
             &TokenValidityProvider::instance(), &InvisibleAccessProvider::instance()})
        connect(source, &Provider::changed, this, &AnonPlatformLeft::render);
    render();
}

QWidget *AnonPlatformLeft::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("anonymisationPlatform.column"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, kTopSpace, kSideMargin, kSideMargin);
    column->setSpacing(0);
    m_title = panelText(content, kTitleSize, QFont::Bold);
    m_title->setObjectName(QStringLiteral("anonymisationPlatform.title"));
    column->addWidget(m_title);
    column->addSpacing(kTitleGap);
    column->addWidget(buildTopRow(content));
    column->addSpacing(10);
    m_emptyBlock = buildEmptyBlock(content);
    column->addWidget(m_emptyBlock);
    m_table = new AnonPlatformRouteTable(
        this, [this](std::int64_t key) { openEditor(key); }, content);
    column->addWidget(m_table, 1);
    return content;
}

QWidget *AnonPlatformLeft::buildTopRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_multiRoute = new QVButton(QString(), QVButtonType::primary, row);
    m_multiRoute->setObjectName(QStringLiteral("anonymisationPlatform.multiRouteButton"));
    m_multiRoute->setButtonWidth(kMultiRouteWidth);
    m_multiRoute->setButtonHeight(kRowButtonHeight);
    connect(m_multiRoute, &QVButton::clicked, this, &AnonPlatformLeft::pressMultiRoute);
    layout->addWidget(m_multiRoute);
    layout->addSpacing(20);

    m_activeRoutes = panelText(row, kBodySize, QFont::DemiBold);
    m_activeRoutes->setObjectName(QStringLiteral("anonymisationPlatform.activeRoutes"));
    m_activeRoutes->setWordWrap(false);
    layout->addWidget(m_activeRoutes);
    layout->addStretch(1);

    auto *switches = new QWidget(row);
    // As wide as the labels when there is room; narrower, they are cut and show whole on hover.
    switches->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *switchRow = new QHBoxLayout(switches);
    switchRow->setContentsMargins(0, 0, 0, 0);
    m_autoRetry = new QVCheckbox(false, QString(), switches);
    m_autoRetry->setObjectName(QStringLiteral("anonymisationPlatform.autoRetry"));
    connect(m_autoRetry, &QVCheckbox::changed, this, &AnonPlatformLeft::toggleAutoRetry);
    switchRow->addWidget(m_autoRetry);
    m_killSwitch = new QVCheckbox(false, QString(), switches);
    m_killSwitch->setObjectName(QStringLiteral("anonymisationPlatform.killSwitch"));
    connect(m_killSwitch, &QVCheckbox::changed, this, &AnonPlatformLeft::toggleKillSwitch);
    switchRow->addWidget(m_killSwitch);
    layout->addWidget(switches);
    layout->addSpacing(kActionGap);

    m_create = actionButton(QStringLiteral("anonymisationPlatform.create"), row);
    connect(m_create, &QVButton::clicked, this, [this] { openEditor(std::nullopt); });
    layout->addWidget(m_create);
    layout->addSpacing(kActionGap);
    m_import = actionButton(QStringLiteral("anonymisationPlatform.import"), row);
    connect(m_import, &QVButton::clicked, this, [this] {
        startWithFailureAlert(this, holder().selectConfigFile(this), "Importing platform routes");
    });
    layout->addWidget(m_import);
    layout->addSpacing(kActionGap);
    m_export = actionButton(QStringLiteral("anonymisationPlatform.export"), row);
    connect(m_export, &QVButton::clicked, this, [this] {
        startWithFailureAlert(this, holder().exportConfigFile(this), "Exporting platform routes");
    });
    layout->addWidget(m_export);
    return row;
}

QWidget *AnonPlatformLeft::buildEmptyBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("anonymisationPlatform.empty"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_emptyText = panelText(block, kBodySize, QFont::Medium);
    m_emptyText->setObjectName(QStringLiteral("anonymisationPlatform.emptyNote"));
    column->addWidget(m_emptyText);
    m_emptyOutline = new QVDataTable(block);
    m_emptyOutline->setObjectName(QStringLiteral("anonymisationPlatform.emptyOutline"));
    m_emptyOutline->setSortable(false);
    m_emptyOutline->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(m_emptyOutline, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return block;
}

void AnonPlatformLeft::setMessage(const std::optional<QString> &message)
{
    if (message == m_message)
        return;
    m_message = message;
    render();
}

void AnonPlatformLeft::render()
{
    const bool expired = TokenValidityProvider::instance().changed();
    m_expired->setVisible(expired);
    m_messageText->setVisible(!expired && m_message.has_value());
    m_scroll->setVisible(!expired && !m_message);
    if (expired || m_message) {
        m_messageText->setText(m_message.value_or(QString()));
        return;
    }
    m_title->setText(i18n::tr.ornet.titles.anonymisation_platform_access());
    renderTopRow();
    const bool empty = holder().routes().empty();
    m_emptyBlock->setVisible(empty);
    if (empty) {
        m_emptyText->setText(
            i18n::tr.anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa());
        QVDataTable::Row outline;
        for (const QString &heading : AnonPlatformRouteTable::headings())
            outline << heading;
        m_emptyOutline->setHeader(outline);
        m_emptyOutline->setRows({QVDataTable::Row(outline.size(), QString())});
    }
    m_table->setVisible(!empty);
    m_table->render();
}

void AnonPlatformLeft::renderTopRow()
{
    const MultirouteSelectionStatus status = holder().getButtonMessage();
    m_multiRoute->setVisible(holder().isMultipleRoutesSelected());
    m_multiRoute->setLabel(multiRouteButtonLabel(status));
    m_multiRoute->setType(isConnectState(status) ? QVButtonType::primary : QVButtonType::secondary);

    const int active = GlobalProvider::instance().getTotalActiveRoutes();
    m_activeRoutes->setText(active > 0
                                ? i18n::tr.anonymisation_platform.total_number_of_active_routes_activeroutes(
                                      QString::number(active))
                                : QString());
    // Only while routes run: empty, it would hold room the switches need.
    m_activeRoutes->setVisible(active > 0);

    const auto &texts = i18n::tr.invisible_access;
    m_autoRetry->setText(texts.auto_retry_on_connection_lost_npreserve_connectivity());
    m_autoRetry->setAccessibleName(m_autoRetry->text());
    m_autoRetry->setInitialValue(holder().autoRetry());
    m_autoRetry->setChecked(holder().autoRetry());
    m_killSwitch->setText(texts.kill_switch_mode_npreserve_anonymity());
    m_killSwitch->setAccessibleName(m_killSwitch->text());
    m_killSwitch->setInitialValue(holder().killSwitch());
    m_killSwitch->setChecked(holder().killSwitch());

    const auto &platform = i18n::tr.anonymisation_platform;
    m_create->setLabel(platform.create());
    m_import->setLabel(platform.import());
    m_export->setLabel(platform.export_());
}

void AnonPlatformLeft::pressMultiRoute()
{
    startWithFailureAlert(this, startOrStopSelection(this),
                          "Starting or stopping the selected platform routes");
}

void AnonPlatformLeft::toggleAutoRetry(bool checked)
{
    if (const auto refusal =
            autoRetryRefusal(holder().isAnyRoutesActive(), AuthProvider::instance().currentAccount())) {
        m_autoRetry->setChecked(!checked);
        showAlert(this, *refusal);
        return;
    }
    startWithFailureAlert(this, holder().setAutoRetry(checked), "Changing auto retry");
}

void AnonPlatformLeft::toggleKillSwitch(bool checked)
{
    if (const auto refusal = killSwitchRefusal(holder().isAnyRoutesActive(), holder().autoRetry(),
                                               AuthProvider::instance().currentAccount(), false)) {
        m_killSwitch->setChecked(!checked);
        showAlert(this, *refusal);
        return;
    }
    startWithFailureAlert(this, holder().setKillSwitch(checked), "Changing the kill switch");
}

void AnonPlatformLeft::openEditor(std::optional<std::int64_t> key)
{
    auto *editor = new AnonPlatformAdvanced(key, this);
    editor->open();
}

void AnonPlatformLeft::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/service_route_table.h"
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
constexpr int kBodySize = 13;
constexpr int kLoadingSize = 50;

AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}

QCoro::Task<void> startOrStopSelection(QWidget *caller)
{
    const QPointer<QWidget> screen(caller);
    co_await holder().connectOrDisconnectMutlipleRoutes(screen);
    holder().clearcheckBox();
    ServiceRouteTable::setSelectAll(false);
    holder().notifyListeners();
}
} // namespace

AnonymizationServiceLeft::AnonymizationServiceLeft(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("anonymisationServices.panel"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("anonymisationServices.scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(buildContent());
    stack->addWidget(m_scroll);

    m_expired = new SessionExpiredView(
        QStringLiteral("anonymisationServices"),
        [] { return AnonymizationServiceProvider::instance().stopAllRoutes(); }, this);
    stack->addWidget(m_expired);

    m_messageText = panelText(this, kMessageSize, QFont::Bold, QVPalette::errorRed);
    m_messageText->setObjectName(QStringLiteral("anonymisationServices.message"));
    m_messageText->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_messageText);

    m_loading = new QVLoadingIcon(kLoadingSize, QVPalette::darkBlue, this);
    m_loading->setObjectName(QStringLiteral("anonymisationServices.loading"));
    stack->addWidget(m_loading, 1, Qt::AlignCenter);

    for (Provider *source : std::initializer_list<Provider *>{
             &holder(), &GlobalProvider::instance(), &AuthProvider::instance(),
             &TokenValidityProvider::instance(), &InvisibleAccessProvider::instance()})
        connect(source, &Provider::changed, this, &AnonymizationServiceLeft::render);
    render();
}

QWidget *AnonymizationServiceLeft::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("anonymisationServices.column"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, kTopSpace, kSideMargin, kSideMargin);
    column->setSpacing(0);
    m_title = panelText(content, kTitleSize, QFont::Bold);
    m_title->setObjectName(QStringLiteral("anonymisationServices.title"));
    column->addWidget(m_title);
    column->addSpacing(kTitleGap);
    column->addWidget(buildTopRow(content));
    column->addSpacing(10);
    m_emptyBlock = buildEmptyBlock(content);
    column->addWidget(m_emptyBlock);
    m_table = new ServiceRouteTable(
        this, [this](const std::string &key) { openEditor(key); }, content);
    column->addWidget(m_table, 1);
    return content;
}

QWidget *AnonymizationServiceLeft::buildTopRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_multiRoute = new QVButton(QString(), QVButtonType::primary, row);
    m_multiRoute->setObjectName(QStringLiteral("anonymisationServices.multiRouteButton"));
    m_multiRoute->setButtonWidth(kMultiRouteWidth);
    m_multiRoute->setButtonHeight(kRowButtonHeight);
    connect(m_multiRoute, &QVButton::clicked, this, &AnonymizationServiceLeft::pressMultiRoute);
    layout->addWidget(m_multiRoute);
    layout->addSpacing(20);

    m_activeRoutes = panelText(row, kBodySize, QFont::DemiBold);
    m_activeRoutes->setObjectName(QStringLiteral("anonymisationServices.activeRoutes"));
    m_activeRoutes->setWordWrap(false);
    layout->addWidget(m_activeRoutes);
    layout->addStretch(1);

    auto *switches = new QWidget(row);
    // As wide as the labels when there is room; narrower, they are cut and show whole on hover.
    switches->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *switchRow = new QHBoxLayout(switches);
    switchRow->setContentsMargins(0, 0, 0, 0);
    m_autoRetry = new QVCheckbox(false, QString(), switches);
    m_autoRetry->setObjectName(QStringLiteral("anonymisationServices.autoRetry"));
    connect(m_autoRetry, &QVCheckbox::changed, this, &AnonymizationServiceLeft::toggleAutoRetry);
    switchRow->addWidget(m_autoRetry);
    layout->addWidget(switches);
    return row;
}

QWidget *AnonymizationServiceLeft::buildEmptyBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("anonymisationServices.empty"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    m_emptyText = panelText(block, kBodySize, QFont::Medium);
    m_emptyText->setObjectName(QStringLiteral("anonymisationServices.emptyNote"));
    column->addWidget(m_emptyText);
    m_emptyOutline = new QVDataTable(block);
    m_emptyOutline->setObjectName(QStringLiteral("anonymisationServices.emptyOutline"));
    m_emptyOutline->setSortable(false);
    m_emptyOutline->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(m_emptyOutline, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return block;
}

void AnonymizationServiceLeft::setMessage(const std::optional<QString> &message)
{
    if (message == m_message)
        return;
    m_message = message;
    render();
}

void AnonymizationServiceLeft::render()
{
    const bool expired = TokenValidityProvider::instance().changed();
    const bool loading = !expired && !m_message && !holder().ready();
    m_expired->setVisible(expired);
    m_messageText->setVisible(!expired && m_message.has_value());
    m_loading->setVisible(loading);
    m_scroll->setVisible(!expired && !m_message && !loading);
    if (expired || m_message || loading) {
        m_messageText->setText(m_message.value_or(QString()));
        return;
    }
    m_title->setText(i18n::tr.ornet.titles.anonymisation_platform_services());
    renderTopRow();
    const bool empty = holder().routes().empty();
    m_emptyBlock->setVisible(empty);
    if (empty) {
        m_emptyText->setText(
            i18n::tr.invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser());
        QVDataTable::Row outline;
        for (const QString &heading : ServiceRouteTable::headings())
            outline << heading;
        m_emptyOutline->setHeader(outline);
        m_emptyOutline->setRows({QVDataTable::Row(outline.size(), QString())});
    }
    m_table->setVisible(!empty);
    m_table->render();
}

void AnonymizationServiceLeft::renderTopRow()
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

    m_autoRetry->setText(i18n::tr.invisible_access.auto_retry_on_connection_lost_npreserve_connectivity());
    m_autoRetry->setAccessibleName(m_autoRetry->text());
    m_autoRetry->setInitialValue(holder().autoRetry());
    m_autoRetry->setChecked(holder().autoRetry());
}

void AnonymizationServiceLeft::pressMultiRoute()
{
    startWithFailureAlert(this, startOrStopSelection(this),
                          "Starting or stopping the selected service routes");
}

void AnonymizationServiceLeft::toggleAutoRetry(bool checked)
{
    if (const auto refusal =
            autoRetryRefusal(holder().isAnyRoutesActive(), AuthProvider::instance().currentAccount())) {
        m_autoRetry->setChecked(!checked);
        showAlert(this, *refusal);
        return;
    }
    startWithFailureAlert(this, holder().setAutoRetry(checked), "Changing auto retry");
}

AnonymiseServiceAdvanced *AnonymizationServiceLeft::openEditor(const std::string &key)
{
    auto *editor = new AnonymiseServiceAdvanced(key, this);
    editor->open();
    return editor;
}

void AnonymizationServiceLeft::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"

#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_entity.h"
#include "quelvane_runtime/log_desktop.h"

#include <QVBoxLayout>

namespace {
AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}

// The stored table first (the one the page asked for when shown): rows built from the services
// keep the settings stored with them, and a late table cannot replace them.
QCoro::Task<void> fetchPage(bool awaitTable, bool showLoading)
{
    if (awaitTable)
        co_await holder().fetchRouteConstraints();
    co_await holder().fetchData(showLoading);
    logger().info("updated service list");
}
} // namespace

AnonymisationServicePage::AnonymisationServicePage(QWidget *parent)
    : QWidget(parent), m_left(new AnonymizationServiceLeft(this))
{
    setObjectName(QStringLiteral("anonymisationServices.page"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);

    m_driver = new PageRefreshDriver(this, AppRoute::anonymizationServices, [this] {
        const bool awaitTable = !m_tableAwaited;
        m_tableAwaited = true;
        return fetchPage(awaitTable, m_driver->fetchShowsLoading());
    });
    m_driver->setOnDisposed([] { holder().clearReadyState(); });
    connect(&AuthProvider::instance(), &Provider::changed, this, &AnonymisationServicePage::render);
    render();
}

std::optional<QString> AnonymisationServicePage::pageMessage()
{
    const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
    if (!account || account->planType == QuelvanePlanType::Duskel)
        return std::nullopt;
    return i18n::tr.warning.please_upgrade_to_plan_to_access_this_feature(QStringLiteral("Duskel"));
}

void AnonymisationServicePage::render()
{
    m_left->setMessage(pageMessage());
}

void AnonymisationServicePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_tableRequested) {
        m_tableRequested = true;
        // With refreshing off nothing else loads the table before the services.
        startDetached(holder().fetchRouteConstraints(), "Loading the service routes");
    }
}

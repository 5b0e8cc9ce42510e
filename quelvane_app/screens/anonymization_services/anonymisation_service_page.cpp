#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"

#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_runtime/log_desktop.h"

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
    : RouteTablePage(holder(), QStringLiteral("anonymisationServices"), "service", parent)
{
    start(new AnonymizationServiceLeft(this), AppRoute::anonymizationServices, [this] {
        const bool awaitTable = !m_tableAwaited;
        m_tableAwaited = true;
        return fetchPage(awaitTable, refreshDriver()->fetchShowsLoading());
    });
    refreshDriver()->setOnDisposed([] { holder().clearReadyState(); });
}

AnonymizationServiceLeft *AnonymisationServicePage::panel() const
{
    return static_cast<AnonymizationServiceLeft *>(panelWidget());
}

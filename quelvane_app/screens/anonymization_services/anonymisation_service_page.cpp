#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"

#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_runtime/log_desktop.h"

namespace {
// The stored table first (the one the page asked for when shown): rows built from the services
// keep the settings stored with them, and a late table cannot replace them.
QCoro::Task<void> fetchPage(bool awaitTable, bool showLoading)
{
    if (awaitTable)
        co_await AnonymizationServiceProvider::instance().fetchRouteConstraints();
    co_await AnonymizationServiceProvider::instance().fetchData(showLoading);
    logger().info("updated service list");
}
} // namespace

AnonymisationServicePage::AnonymisationServicePage(QWidget *parent)
    : RouteTablePage(AnonymizationServiceProvider::instance(), QStringLiteral("anonymisationServices"),
                     "service", parent)
{
    start(new AnonymizationServiceLeft(this), AppRoute::anonymizationServices, [this] {
        const bool awaitTable = !m_tableAwaited;
        m_tableAwaited = true;
        return fetchPage(awaitTable, refreshDriver()->fetchShowsLoading());
    });
    refreshDriver()->setOnDisposed([] { AnonymizationServiceProvider::instance().clearReadyState(); });
}

AnonymizationServiceLeft *AnonymisationServicePage::panel() const
{
    return static_cast<AnonymizationServiceLeft *>(panelWidget());
}

#include "moc_anonymisation_service_page.cpp"

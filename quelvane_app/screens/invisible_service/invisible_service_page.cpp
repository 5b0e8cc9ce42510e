/*
 * Ties the services panel to a refresh driver. The driver decides when to fetch and whether the
 * fetch shows loading; its callbacks set or clear the panel's error text, and the panel itself
 * follows the service holder.
 */
#include "quelvane_app/screens/invisible_service/invisible_service_page.h"

#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/invisible_service/inv_serv_left.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_runtime/log_desktop.h"

#include <QVBoxLayout>

namespace {
// The flag is taken by value, so the coroutine keeps its own copy and does not depend on the page
// across the co_await.
QCoro::Task<void> fetchServices(bool showLoading)
{
    logger().info("updated service list");
    co_await InvisibleServiceProvider::instance().fetchData(showLoading);
}
} // namespace

InvisibleServicePage::InvisibleServicePage(QWidget *parent) : QWidget(parent), m_left(new InvServLeft(this))
{
    setObjectName(QStringLiteral("invisibleServices.page"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);

    m_driver = new PageRefreshDriver(this, AppRoute::invisibleServices,
                                     [this] { return fetchServices(m_driver->fetchShowsLoading()); });
    m_driver->setOnFetched([this] { m_left->setErrorText(std::nullopt); });
    m_driver->setOnFailed([this] { m_left->setErrorText(PageRefreshDriver::unknownErrorText()); });
    m_driver->setOnDisposed([] { InvisibleServiceProvider::instance().clearReadyState(); });
}

#include "moc_invisible_service_page.cpp"

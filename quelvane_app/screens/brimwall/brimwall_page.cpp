/*
 * Connects the Brimwall panel to its provider in two ways. A refresh driver fetches the live data,
 * and its outcome sets or clears the error text that the page keeps and passes to the panel. The
 * stored route definition is requested separately, on the first show event.
 */
#include "quelvane_app/screens/brimwall/brimwall_page.h"

#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/brimwall/brimwall_left.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"

#include <QVBoxLayout>

BrimwallPage::BrimwallPage(QWidget *parent) : QWidget(parent), m_left(new BrimwallLeft(this))
{
    setObjectName(QStringLiteral("brimwall.page"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);

    m_driver = new PageRefreshDriver(this, AppRoute::brimwall,
                                     [] { return BrimwallProvider::instance().fetchData(); });
    m_driver->setOnFetched([this] { setErrorText(std::nullopt); });
    m_driver->setOnFailed([this] { setErrorText(PageRefreshDriver::unknownErrorText()); });
    m_driver->setOnDisposed([] { BrimwallProvider::instance().clearReadyState(); });
}

void BrimwallPage::setErrorText(std::optional<QString> text)
{
    m_errorText = std::move(text);
    m_left->setErrorText(m_errorText);
}

void BrimwallPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again on each return to the page. The flag is set before the request
    // starts, so a failed load is not repeated by a later show.
    if (!m_definitionRequested) {
        m_definitionRequested = true;
        startDetached(BrimwallProvider::instance().fetchRouteConstraints(),
                      "Loading the Brimwall definition");
    }
}

#include "moc_brimwall_page.cpp"

#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_entity.h"

#include <QVBoxLayout>

AnonymisationPlatformPage::AnonymisationPlatformPage(QWidget *parent)
    : QWidget(parent), m_left(new AnonPlatformLeft(this))
{
    setObjectName(QStringLiteral("anonymisationPlatform.page"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_left);

    m_driver = new PageRefreshDriver(this, AppRoute::anonymizationPlatform,
                                     [] { return AnonymizationPlatformProvider::instance().fetchData(); });
    // The table keeps its last content when a refresh fails; the driver has logged why.
    m_driver->setOnDisposed([] {
        startDetached(InvisibleAccessProvider::instance().clearReadyState(), "Clearing Invisible Access");
    });
    connect(&AuthProvider::instance(), &Provider::changed, this, &AnonymisationPlatformPage::render);
    render();
}

std::optional<QString> AnonymisationPlatformPage::pageMessage()
{
    const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
    if (!account || account->planType == QuelvanePlanType::Duskel)
        return std::nullopt;
    return i18n::tr.warning.please_upgrade_to_plan_to_access_this_feature(QStringLiteral("Duskel"));
}

void AnonymisationPlatformPage::render()
{
    m_left->setMessage(pageMessage());
}

void AnonymisationPlatformPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_tableRequested) {
        m_tableRequested = true;
        startDetached(AnonymizationPlatformProvider::instance().fetchRouteConstraints(),
                      "Loading the platform routes");
    }
}

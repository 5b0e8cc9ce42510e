/*
 * Hosts a route table's panel and decides when its data is loaded and whether a plan note replaces
 * it. start() must run before the page is rendered, because it sets the panel that render() writes
 * to. From then on each account change recomputes the note, and the first show event requests the
 * table once, beside the refresh driver's own fetches.
 */
#include "quelvane_app/screens/route_table/route_table_page.h"

#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_app/screens/route_table/route_table_panel.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_entity.h"

#include <QVBoxLayout>

RouteTablePage::RouteTablePage(RouteTableHolder &holder, const QString &prefix, std::string noun,
                               QWidget *parent)
    : QWidget(parent), m_holder(holder), m_noun(std::move(noun))
{
    setObjectName(prefix + QStringLiteral(".page"));
}

void RouteTablePage::start(RouteTablePanel *panel, AppRoute screen, PageRefreshDriver::Fetch fetch)
{
    m_panel = panel;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    m_driver = new PageRefreshDriver(this, screen, std::move(fetch));
    // An account change, such as a new plan or a sign-out, puts up or takes away the note without
    // the page being reopened.
    connect(&AuthProvider::instance(), &Provider::changed, this, &RouteTablePage::render);
    render();
}

std::optional<QString> RouteTablePage::pageMessage()
{
    const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
    // The null test comes first because the plan is read through the pointer.
    if (!account || account->planType == QuelvanePlanType::Duskel)
        return std::nullopt;
    return i18n::tr.warning.please_upgrade_to_plan_to_access_this_feature(QStringLiteral("Duskel"));
}

void RouteTablePage::render()
{
    m_panel->setMessage(pageMessage());
}

void RouteTablePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the page is hidden and shown, so the flag limits this
    // request to the first one.
    if (!m_tableRequested) {
        m_tableRequested = true;
        // With refreshing off nothing else loads the table before the page's own fetches.
        const std::string what = "Loading the " + m_noun + " routes";
        startDetached(m_holder.fetchRouteConstraints(), what.c_str());
    }
}

#include "moc_route_table_page.cpp"

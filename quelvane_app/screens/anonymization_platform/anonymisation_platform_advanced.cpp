#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_advanced.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"

namespace {
AnonymizationPlatformProvider &holder()
{
    return AnonymizationPlatformProvider::instance();
}
} // namespace

AnonymisationPlatformAdvanced::AnonymisationPlatformAdvanced(std::optional<std::int64_t> routeKey,
                                                             QWidget *parent)
    : RouteConstraintCustomization(parent), m_routeKey(routeKey)
{
    setObjectName(QStringLiteral("anonymisationPlatform.editor.hops"));
    build();
    connect(&holder(), &Provider::changed, this, &RouteConstraintCustomization::render);
}

QString AnonymisationPlatformAdvanced::getNodeDisplayConstraint(NodeRole role) const
{
    const auto address = connectedAddress(role);
    std::optional<QString> current;
    if (address)
        current = currentHopWithCountry(role, *address);
    return hopTextWithCountry(holder().editRouteConstraint().hop(role), current);
}

void AnonymisationPlatformAdvanced::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    holder().setTempNodeConstraint(role, choice);
}

bool AnonymisationPlatformAdvanced::isRouteRunning() const
{
    return m_routeKey && holder().getRouteStatusByKey(*m_routeKey) != UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> AnonymisationPlatformAdvanced::connectedAddress(NodeRole role) const
{
    if (!m_routeKey)
        return std::nullopt;
    return holder().getConnectedNodeIP(role, *m_routeKey);
}

bool AnonymisationPlatformAdvanced::hopsLocked() const
{
    return isRouteRunning();
}

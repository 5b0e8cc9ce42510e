#include "quelvane_app/screens/anonymization_services/service_hop_customization.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/providers/anonymization_service_provider.h"

namespace {
AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}
} // namespace

ServiceHopCustomization::ServiceHopCustomization(std::string serviceKey, RouteConstraintType type,
                                                 QWidget *parent)
    : RouteConstraintCustomization(parent), m_serviceKey(std::move(serviceKey)), m_type(type)
{
    setObjectName(type == RouteConstraintType::tunnel
                      ? QStringLiteral("anonymisationServices.editor.tunnelHops")
                      : QStringLiteral("anonymisationServices.editor.privacyHops"));
    build();
    connect(&holder(), &Provider::changed, this, &RouteConstraintCustomization::render);
}

QString ServiceHopCustomization::getNodeDisplayConstraint(NodeRole role) const
{
    std::optional<QString> current;
    if (const auto address = connectedAddress(role))
        current = currentHopWithCountry(role, *address);
    return hopTextWithCountry(holder().getNodeConstraint(role, m_type), current);
}

void ServiceHopCustomization::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    holder().setTempNodeConstraint(role, choice, m_type);
}

bool ServiceHopCustomization::isRouteRunning() const
{
    return holder().getRouteStatusByKey(m_serviceKey) != UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> ServiceHopCustomization::connectedAddress(NodeRole role) const
{
    return holder().getConnectedNodeIP(role, m_serviceKey);
}

bool ServiceHopCustomization::hopsLocked() const
{
    return isRouteRunning();
}

bool ServiceHopCustomization::showsRole(NodeRole role) const
{
    return m_type == RouteConstraintType::privacy || role != NodeRole::holo;
}

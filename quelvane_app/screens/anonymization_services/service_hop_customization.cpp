/*
 * Binds the shared hop editor to the services holder and one service key, and names the widget by
 * route part so that the tunnel and the privacy hops can be told apart.
 */
#include "quelvane_app/screens/anonymization_services/service_hop_customization.h"

#include "quelvane_app/providers/anonymization_service_provider.h"

ServiceHopCustomization::ServiceHopCustomization(std::string serviceKey, RouteConstraintType type,
                                                 QWidget *parent)
    : RouteTableHopEditor(AnonymizationServiceProvider::instance(), std::move(serviceKey), type, parent)
{
    setObjectName(type == RouteConstraintType::tunnel
                      ? QStringLiteral("anonymisationServices.editor.tunnelHops")
                      : QStringLiteral("anonymisationServices.editor.privacyHops"));
}

#include "moc_service_hop_customization.cpp"

/*
 * Sets up the hop editor for platform routes: a numeric route key becomes the text id the base
 * class works with, and a missing key stays missing, as for a new route.
 */
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_advanced.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"

AnonymisationPlatformAdvanced::AnonymisationPlatformAdvanced(std::optional<std::int64_t> routeKey,
                                                             QWidget *parent)
    : RouteTableHopEditor(AnonymizationPlatformProvider::instance(),
                          routeKey ? std::optional(std::to_string(*routeKey)) : std::nullopt,
                          RouteConstraintType::privacy, parent)
{
    setObjectName(QStringLiteral("anonymisationPlatform.editor.hops"));
}

#include "moc_anonymisation_platform_advanced.cpp"

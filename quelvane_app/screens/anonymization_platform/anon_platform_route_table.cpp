/*
 * Plugs the platform's routes into the shared route table by giving the base class the provider,
 * headings, widths, select-all flag and a row factory. Route keys are numbers here but text in the
 * base, so the factory parses the id and row() formats the key.
 */
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"
#include "quelvane_i18n/translations.h"

namespace {
// Columns 1 to 4 and 10 are as wide as their content; 5 to 9 share what is left.
const QList<int> kWidths = {48, 160, 90, 170, 0, 0, 0, 0, 0, 170};
} // namespace

AnonPlatformRouteTable::AnonPlatformRouteTable(QWidget *screen, std::function<void(RouteKey)> onEdit,
                                               QWidget *parent)
    : RouteTableWidget(AnonymizationPlatformProvider::instance(),
                       {QStringLiteral("anonymisationPlatform"), &AnonPlatformRouteTable::headings, kWidths,
                        &s_selectAll,
                        [screen, onEdit](const RowId &id) {
                            return std::make_unique<PlatformRouteRow>(std::stoll(id), screen, onEdit);
                        }},
                       parent)
{
}

QStringList AnonPlatformRouteTable::headings()
{
    const auto &texts = i18n::tr.anonymisation_platform;
    // The check box column has no heading, so nine texts stand against ten widths.
    return {QLatin1Char(' ') + texts.status() + QStringLiteral("\n ") + texts.refresh_routes(),
            texts.route_id(),
            texts.name(),
            texts.source(),
            texts.source_filters(),
            texts.destination_filters(),
            texts.quelvane_route(),
            i18n::tr.common.actions(),
            i18n::tr.common.start_on_apps_boot()};
}

PlatformRouteRow *AnonPlatformRouteTable::row(RouteKey key) const
{
    // The factory above makes only this row type, so the cast holds, and a null result stays null.
    return static_cast<PlatformRouteRow *>(RouteTableWidget::row(std::to_string(key)));
}

#include "moc_anon_platform_route_table.cpp"

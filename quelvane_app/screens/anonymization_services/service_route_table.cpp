/*
 * Sets up the shared table widget for services: name, headings, column widths, the select-all flag
 * shared by the whole process, and a factory that makes a ServiceRouteRow for a row id. There are
 * eleven widths but ten headings, because the check box column has no text.
 */
#include "quelvane_app/screens/anonymization_services/service_route_table.h"

#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/screens/anonymization_services/service_route_row.h"
#include "quelvane_i18n/translations.h"

namespace {
// Columns 1 to 4 and 10 are as wide as their content; 5 to 9 share what is left; 11 keeps the
// table's default.
const QList<int> kServiceRouteTableWidths = {48, 175, 80, 140, 0, 0, 0, 0, 0, 150, 110};
} // namespace

ServiceRouteTable::ServiceRouteTable(QWidget *screen, std::function<void(const ServiceKey &)> onEdit,
                                     QWidget *parent)
    : RouteTableWidget(AnonymizationServiceProvider::instance(),
                       {QStringLiteral("anonymisationServices"), &ServiceRouteTable::headings,
                        kServiceRouteTableWidths, &s_selectAll,
                        [screen, onEdit](const RowId &id) {
                            // The factory can run long after this constructor has returned, so it
                            // holds onEdit by value; screen is a plain pointer and must still be
                            // valid whenever a row is made.
                            return std::make_unique<ServiceRouteRow>(id, screen, onEdit);
                        }},
                       parent)
{
}

QStringList ServiceRouteTable::headings()
{
    const auto &texts = i18n::tr.anonymisation_platform;
    // Status and refresh share one two-line heading, as each row stacks them in one block.
    return {QStringLiteral("  ") + texts.status() + QStringLiteral("\n ") + texts.refresh_routes(),
            texts.route_id(),
            texts.tenant(),
            i18n::tr.invisible_services.service_info(),
            texts.source(),
            texts.source_filters(),
            texts.quelvane_tunnel_route(),
            texts.quelvane_privacy_route(),
            i18n::tr.common.actions(),
            i18n::tr.common.start_on_apps_boot()};
}

ServiceRouteRow *ServiceRouteTable::row(const ServiceKey &key) const
{
    // The unchecked cast holds because the factory above makes nothing but ServiceRouteRow; a null
    // pointer stays null.
    return static_cast<ServiceRouteRow *>(RouteTableWidget::row(key));
}

#include "moc_service_route_table.cpp"

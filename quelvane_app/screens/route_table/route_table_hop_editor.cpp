/*
 * Connects the five-hop editor to one route of a route table. Choices are read from and written to
 * the RouteTableHolder under this editor's constraint type, and the holder's change signal redraws
 * the hops. The optional row decides whether there is a running route to show and to lock the hops
 * for.
 */
#include "quelvane_app/screens/route_table/route_table_hop_editor.h"

#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_app/screens/route_constraint/hop_display_text.h"

RouteTableHopEditor::RouteTableHopEditor(RouteTableHolder &holder, std::optional<std::string> row,
                                         RouteConstraintType type, QWidget *parent)
    : RouteConstraintCustomization(parent), m_holder(holder), m_row(std::move(row)), m_type(type)
{
    // Called here and not in the base constructor, because the overrides below are reachable only
    // once this class's own construction has begun, and they need the members set above.
    build();
    connect(&m_holder, &Provider::changed, this, &RouteConstraintCustomization::render);
}

QString RouteTableHopEditor::getNodeDisplayConstraint(NodeRole role) const
{
    std::optional<QString> current;
    // Without a connected address `current` stays empty, and the text is made from the stored
    // choice alone.
    if (const auto address = connectedAddress(role))
        current = currentHopWithCountry(role, *address);
    return hopTextWithCountry(m_holder.getNodeConstraint(role, m_type), current);
}

void RouteTableHopEditor::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    m_holder.setTempNodeConstraint(role, choice, m_type);
}

bool RouteTableHopEditor::isRouteRunning() const
{
    // Any status but ROUTE_INACTIVE counts as running. A route still being created has no row and
    // is therefore never locked.
    return m_row && m_holder.rowStatus(*m_row) != UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> RouteTableHopEditor::connectedAddress(NodeRole role) const
{
    if (!m_row)
        return std::nullopt;
    return m_holder.rowConnectedNodeIP(role, *m_row);
}

bool RouteTableHopEditor::showsRole(NodeRole role) const
{
    return m_type == RouteConstraintType::privacy || role != NodeRole::holo;
}

#include "moc_route_table_hop_editor.cpp"

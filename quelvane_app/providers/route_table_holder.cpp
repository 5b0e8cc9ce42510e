/*
 * Keeps the settings of a route table that do not depend on how its rows are keyed: auto retry,
 * the kill switch and the route editor's choices. The two switches are sent through the feature's
 * sendAutoRetryParams before listeners are told, while the editor's choices only change fields
 * here. A reset ends the running work and forgets which routes were started.
 */
#include "quelvane_app/providers/route_table_holder.h"

#include "quelvane_app/providers/route_start_records.h"

RouteTableHolder::RouteTableHolder(Rules rules) : m_rules(std::move(rules)) {}

QCoro::Task<void> RouteTableHolder::setAutoRetry(bool value)
{
    m_autoRetry = value;
    if (!value) {
        // Auto retry never stays off with the kill switch on: the switch goes first.
        m_killSwitch = false;
        co_await sendAutoRetryParams(retryParams(false, false), AutoRetrySettingType::killSwitchOnly);
    }
    // When switching off, this is the second message, sent once the kill switch message has
    // completed.
    co_await sendAutoRetryParams(retryParams(value, false), AutoRetrySettingType::autoRetryOnly);
    notifyListeners();
}

QCoro::Task<void> RouteTableHolder::setKillSwitch(bool value)
{
    m_killSwitch = value;
    co_await sendAutoRetryParams(retryParams(false, value), AutoRetrySettingType::killSwitchOnly);
    notifyListeners();
}

const QuelvaneNodeConstraint &RouteTableHolder::getNodeConstraint(NodeRole role,
                                                                  RouteConstraintType type) const
{
    return type == RouteConstraintType::tunnel ? m_editTunnelConstraint.hop(role)
                                               : m_editPrivacyConstraint.hop(role);
}

void RouteTableHolder::setDataSourceConstarint(const std::string &display)
{
    m_dataSource = display;
    notifyListeners();
}

void RouteTableHolder::setDataSourceFilterField(const QString &text)
{
    // The only editor setter here that does not notify listeners.
    m_dataSourceFilterField = text;
}

void RouteTableHolder::setRefreshPeriod(const std::string &period)
{
    m_refreshPeriod = period;
    notifyListeners();
}

void RouteTableHolder::setStartOnBoot(bool value)
{
    m_startOnBoot = value;
    notifyListeners();
}

void RouteTableHolder::setTempNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice,
                                             RouteConstraintType type)
{
    (type == RouteConstraintType::tunnel ? m_editTunnelConstraint : m_editPrivacyConstraint).hop(role) =
        choice;
    notifyListeners();
}

void RouteTableHolder::reset()
{
    FeatureProvider::reset();
    // Route ids are the service's: after a new link they may name other routes.
    m_startedRoutes.clear();
    // Cancelling the stagger makes its wait answer false, which ends a multi-route loop before its
    // next row.
    m_dataFetch.cancel();
    m_tableFetch.cancel();
    m_stagger.cancel();
}

#include "moc_route_table_holder.cpp"

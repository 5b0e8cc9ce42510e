#pragma once

#include <map>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "quelvane_app/providers/provider.h"
#include "quelvane_models/quelvane_route.h"

// What every feature holder with routes of its own offers the shell: its route-start
// waiting flags (keyed by the feature's own route key), its reaction to a route status
// change, and reloading its data.
class FeatureProvider : public Provider {
    Q_OBJECT

public:
    bool isAnyWaitingToConnect() const;
    bool isWaitingToConnect(const std::string &key) const;
    void setWaitingToConnect(const std::string &key, bool waiting);

    virtual QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route);
    virtual QCoro::Task<void> fetchRouteConstraints();
    virtual QCoro::Task<void> fetchData();
    virtual void reset();

protected:
    std::map<std::string, bool> m_waiting;
};

class InvisibleServiceProvider : public FeatureProvider {
    Q_OBJECT
public:
    static InvisibleServiceProvider &instance();
};

class AnonymizationServiceProvider : public FeatureProvider {
    Q_OBJECT
public:
    static AnonymizationServiceProvider &instance();
};

class BrimwallProvider : public FeatureProvider {
    Q_OBJECT
public:
    static BrimwallProvider &instance();
};

class WebAuthenticationProvider : public Provider {
    Q_OBJECT
public:
    static WebAuthenticationProvider &instance();
};

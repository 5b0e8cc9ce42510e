#pragma once

#include <QCoro/QCoroTask>

#include "quelvane_app/providers/provider.h"
#include "quelvane_runtime/cancellable_wait.h"

class QWidget;

// Reacts to the service's token-status events: signs the user out when the token is no
// longer valid (unless a feature that may run without one is active), or reloads the
// account and the feature data when the plan changed.
class TokenValidityProvider : public Provider {
    Q_OBJECT

public:
    static TokenValidityProvider &instance();

    bool changed() const { return m_changed; }
    void setChanged(bool changed);

    QCoro::Task<void> checkTokenAndPlanValidity(QWidget *screen);
    QCoro::Task<bool> bypassTokenCheck();
    QCoro::Task<void> signout();
    QCoro::Task<void> fetchAnonymisePlatformData();

    // Gives the service a moment to report the routes a sign-out stopped: true once the moment has
    // passed, false when reset() ended it first.
    QCoro::Task<bool> letStopsBeReported();
    // Ends a wait in progress (the client restarts its session).
    void reset();

private:
    QCoro::Task<void> reactToInvalidToken(QWidget *screen);
    QCoro::Task<void> reactToPlanChange(QWidget *screen);

    bool m_changed = false;
    CancellableWait m_stopReports;
};

// The sign-out sequence shared by the user menu and the token reaction.
QCoro::Task<void> signOutAndShowSignIn();

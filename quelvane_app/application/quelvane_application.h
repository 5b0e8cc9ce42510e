#pragma once

#include "quelvane_app/providers/app_route.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/rpc_events.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

// Boot and reboot of the whole client, and the two reactions to service events that need
// the root view. It owns nothing else: all state lives in the state holders.
class QuelvaneApplication {
public:
    static QuelvaneApplication &instance();

    // Never fails to its caller: every failure is handled inside. A newer boot supersedes
    // one still running. A boot that has not finished within the boot deadline fails as a
    // service that did not answer in time, and the client is reset at once.
    QCoro::Task<void> boot(QWidget *context);
    // Opens the link to the service ahead of the first boot, which takes it over instead of
    // opening one itself. The client waits a moment after opening its pipes before it writes;
    // opened ahead, that wait passes while the window is built. Nothing is asked of the service
    // before the boot asks it, so the service sees the same boot. Does nothing in web mode, where
    // nothing of the service is reached before a local user has signed in.
    void openLinkAhead();
    // Reboots after the reboot delay unless a boot starts meanwhile; a later call restarts the wait.
    void delayedReboot();
    void reboot();
    void setAppCrash();
    QCoro::Task<void> handleDataConsumptionNotify(ConsumptionThreshold threshold, double monthlyPercentUsed);
    QCoro::Task<void> handleTokenAndPlanValidity();

    QWidget *context() const { return m_context; }
    bool isBooting() const { return m_booting; }
    // The text of a data-consumption alert.
    static QString dataConsumptionText(ConsumptionThreshold threshold, double monthlyPercentUsed);

private:
    QuelvaneApplication();
    QCoro::Task<void> runBoot(int generation);
    // Starts the client on a new transport, or on the link opened ahead when there is one.
    QCoro::Task<void> openLink();
    void handleBootFailure(std::exception_ptr error);
    void onBootDeadline();
    bool superseded(int generation) const { return generation != m_generation; }

    QPointer<QWidget> m_context;
    int m_generation = 0;
    bool m_booting = false;
    QTimer m_bootDeadline;
    QTimer m_rebootTimer;
    int m_rebootGeneration = 0;
    // The screen shown when the link to the service was lost, for the boot that follows.
    std::optional<AppRoute> m_returnTo;
    // The link opened ahead, until a boot takes it over.
    std::optional<QCoro::Task<void>> m_linkAhead;
};

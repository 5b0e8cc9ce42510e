/*
 * Chains RPCClient calls into the steps taken when a session begins or ends. The token's kind
 * decides which account is fetched, the account gives the plan to report, and signing out undoes
 * these settings in a fixed order. The client is held by reference across waits, so it must
 * outlive the tasks.
 */
#include "quelvane_app/rpc_client/session_steps.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_models/quelvane_device_info.h"
#include "quelvane_models/quelvane_user.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/utils.h"

#include <exception>

namespace {

// Catches its own failures because nobody awaits the task, so an exception would otherwise go
// unnoticed.
QCoro::Task<void> forgetAccessRoute(RPCClient &client)
{
    try {
        co_await client.setAccessRoute(SetPlatformConstraintCommand::delete_, std::nullopt);
    } catch (const std::exception &e) {
        logger().error(std::string("Cannot clear the access route: ") + e.what());
    }
}

AutoRetryParams bothSwitchesOff()
{
    AutoRetryParams params;
    params.autoRetry = false;
    params.killSwitch = false;
    return params;
}

} // namespace

QCoro::Task<std::shared_ptr<QuelvaneEntity>> accountForToken(RPCClient &client, std::string token)
{
    switch (checkTokenType(token)) {
    case TokenType::userToken:
        co_return std::make_shared<QuelvaneUser>(co_await client.getCurrentUser());
    case TokenType::deviceToken:
        co_return std::make_shared<QuelvaneDeviceInfo>(co_await client.getCurrentDevice());
    default:
        // Any other kind of token yields a null pointer without a request being sent.
        co_return std::shared_ptr<QuelvaneEntity>();
    }
}

QCoro::Task<void> tellPlan(RPCClient &client, const QuelvaneEntity *account)
{
    std::optional<QuelvanePlan> plan;
    if (account)
        plan = QuelvanePlan{account->planType};
    co_await client.setQuelvanePlan(plan);
}

QCoro::Task<void> signOutAtService(RPCClient &client, std::function<void()> sessionEnded)
{
    co_await client.userSignout();
    // Calling a QCoro coroutine already starts it, so the request goes out without co_await and a
    // slow answer does not delay the steps below.
    forgetAccessRoute(client);
    if (sessionEnded)
        sessionEnded();
    const std::optional<QuelvanePlan> noPlan;
    co_await client.setQuelvanePlan(noPlan);
    const AutoRetryParams off = bothSwitchesOff();
    co_await client.setInvAccessAutoRetryParams(off, AutoRetrySettingType::setBoth);
}

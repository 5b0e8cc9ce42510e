/*
 * Resolves the service's token to an account and renders that account as one text line or as a
 * JSON object. requireSignedIn runs signedInAccount and turns its null result into a
 * CommandFailure, so code after it can dereference the account. Both renderers find out by
 * dynamic_cast whether the entity is a user or a device.
 */
#include "quelvane_cli/signed_in_account.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/rpc_client/session_steps.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_models/quelvane_device_info.h"
#include "quelvane_models/quelvane_user.h"
#include "quelvane_shared/exceptions.h"

QCoro::Task<std::shared_ptr<QuelvaneEntity>> signedInAccount(RPCClient &client)
{
    const std::optional<std::string> token = co_await client.getToken();
    // A missing token and an empty one both count as signed out, and no account is asked for.
    if (!token || token->empty())
        co_return std::shared_ptr<QuelvaneEntity>();
    try {
        // The await must stay inside the try: an exception from the task surfaces here, and the
        // handler below would miss it if the task were awaited elsewhere.
        co_return co_await accountForToken(client, *token);
    } catch (const QuelvaneAPIException &e) {
        // Only ERR_AUTH_REQUIRED is read as signed out. Other API errors go on to the caller, so a
        // failed request is not mistaken for a missing sign-in.
        if (e.error != QuelvaneAPIError::ERR_AUTH_REQUIRED)
            throw;
    }
    co_return std::shared_ptr<QuelvaneEntity>();
}

QCoro::Task<std::shared_ptr<QuelvaneEntity>> requireSignedIn(RPCClient &client)
{
    auto account = co_await signedInAccount(client);
    if (!account)
        throw CommandFailure(ExitCode::notSignedIn, "Not signed in: quelvane login EMAIL signs in");
    co_return account;
}

std::string accountText(const QuelvaneEntity &account)
{
    std::string text = account.name;
    if (const auto *user = dynamic_cast<const QuelvaneUser *>(&account))
        text += " <" + user->email + ">";
    else if (const auto *device = dynamic_cast<const QuelvaneDeviceInfo *>(&account))
        text += " (a device of " + device->tenant + ")";
    return text + ", plan " + account.fullPlanName();
}

Json accountJson(const QuelvaneEntity &account)
{
    Json json = Json::object();
    const auto *user = dynamic_cast<const QuelvaneUser *>(&account);
    // Whatever is not a QuelvaneUser is reported as a device; the tenant follows only if the
    // second cast succeeds.
    json["kind"] = user ? "user" : "device";
    json["id"] = account.id;
    json["name"] = account.name;
    if (user)
        json["email"] = user->email;
    else if (const auto *device = dynamic_cast<const QuelvaneDeviceInfo *>(&account))
        json["tenant"] = device->tenant;
    json["plan"] = account.fullPlanName();
    json["planType"] = toString(account.planType);
    return json;
}

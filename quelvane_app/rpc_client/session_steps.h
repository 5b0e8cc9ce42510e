#pragma once

#include "quelvane_models/quelvane_entity.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <string>

class RPCClient;

// The steps of the session that the window and the command line take alike, in the order the
// service expects them.

// The account behind a token: a user for "qvu", a device for "qvd", none for any other kind.
QCoro::Task<std::shared_ptr<QuelvaneEntity>> accountForToken(RPCClient &client, std::string token);

// Tells the service the plan of `account`, or no plan without one. The account is read before
// anything is sent: it need not outlive the call.
QCoro::Task<void> tellPlan(RPCClient &client, const QuelvaneEntity *account);

// Signing out: the session ends (waited for), the Invisible Access route is forgotten (not waited
// for; a failure is only logged), `sessionEnded` runs, the plan is cleared and auto retry and the
// kill switch are switched off. A failure of a waited step ends it there.
QCoro::Task<void> signOutAtService(RPCClient &client, std::function<void()> sessionEnded);

#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_models/quelvane_entity.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <string>

class RPCClient;

// The signed-in user or device, found as the window finds it when it starts: the service's token,
// then the account behind it. None when nobody is signed in, the token is of no known kind, or the
// platform no longer accepts it.
QCoro::Task<std::shared_ptr<QuelvaneEntity>> signedInAccount(RPCClient &client);
// The same for a command that needs one: throws CommandFailure(ExitCode::notSignedIn) without.
QCoro::Task<std::shared_ptr<QuelvaneEntity>> requireSignedIn(RPCClient &client);

// "Alice Moreau <alice@quelvane.example>, plan Duskel-monthly".
std::string accountText(const QuelvaneEntity &account);
// {"kind": "user" or "device", "id", "name", "email" or "tenant", "plan", "planType"}.
Json accountJson(const QuelvaneEntity &account);

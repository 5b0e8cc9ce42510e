#pragma once

#include "quelvane_app/rpc_client/rpc_client.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <string>
#include <vector>

// One client operation on the wire: what it writes and what a scripted answer becomes.
struct WireCase {
    std::string label;
    std::string procedure;
    std::string answer;  // the answer's "data"
    std::string request; // the "data" the client must write, keys in order
    std::function<QCoro::Task<std::string>(RPCClient &)> call; // the result as text
    std::string result; // or "parse <key>" when the answer breaks the record's rules
};

// Every procedure the client sends, at least once.
const std::vector<WireCase> &wireCases();

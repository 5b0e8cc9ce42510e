#pragma once

#include "quelvane_shared/rpc_procedure_name.h"

#include <chrono>

// How long the client waits for the answer to a procedure before it gives the request up.
std::chrono::milliseconds requestDeadlineFor(RPCProcedureName name);

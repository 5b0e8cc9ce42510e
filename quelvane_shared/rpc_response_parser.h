#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_shared/rpc_procedure.h"

#include <memory>

// Builds the response record of the named procedure from an answer's "data"; throws
// JsonParseError when the data breaks the record's rules.
std::unique_ptr<IProcedureResponse> parseRPCResponse(RPCProcedureName name, const Json &data);

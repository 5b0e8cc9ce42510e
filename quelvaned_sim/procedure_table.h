#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_shared/rpc_procedure_name.h"

#include <functional>
#include <map>

// A successful answer: the response's "data", and work that must follow the answer on the
// link (route status events come after the answer that announced the route).
struct Reply {
    Reply(Json data = Json::object(), std::function<void()> afterSend = {})
        : data(std::move(data)), afterSend(std::move(afterSend))
    {
    }
    Json data;
    std::function<void()> afterSend;
};

// A procedure's handler reads the request's "data" and answers, or throws SimError (or
// JsonParseError for a request that breaks the procedure's form).
using ProcedureHandler = std::function<Reply(const Json &data)>;

class ProcedureTable {
public:
    void add(RPCProcedureName name, ProcedureHandler handler) { m_handlers[name] = std::move(handler); }
    const ProcedureHandler *find(RPCProcedureName name) const
    {
        const auto it = m_handlers.find(name);
        return it == m_handlers.end() ? nullptr : &it->second;
    }

private:
    std::map<RPCProcedureName, ProcedureHandler> m_handlers;
};

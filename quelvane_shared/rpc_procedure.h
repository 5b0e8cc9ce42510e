#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_shared/rpc_procedure_name.h"

// A request the client sends: its procedure name and its "data" object.
class IProcedureRequest {
public:
    virtual ~IProcedureRequest() = default;
    virtual RPCProcedureName name() const = 0;
    virtual Json toJson() const = 0;
};

// A response record keeps the "data" object it was built from.
class IProcedureResponse {
public:
    virtual ~IProcedureResponse() = default;
    const Json &data() const { return m_data; }

protected:
    void setData(Json data) { m_data = std::move(data); }

private:
    Json m_data;
};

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
    IProcedureResponse() = default;
    IProcedureResponse(const IProcedureResponse &) = default;
    // Moves keep the kept data's tree where it is: a node list or a log runs to megabytes.
    IProcedureResponse(IProcedureResponse &&) noexcept = default;
    IProcedureResponse &operator=(const IProcedureResponse &) = default;
    IProcedureResponse &operator=(IProcedureResponse &&) noexcept = default;
    virtual ~IProcedureResponse() = default;
    const Json &data() const { return m_data; }
    // Lets go of the kept data once the record's own fields are all that is needed.
    void dropData() { m_data = Json(); }

protected:
    void setData(Json data) { m_data = std::move(data); }

private:
    Json m_data;
};

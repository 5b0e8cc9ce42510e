#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_shared/rpc_procedure.h"

// Building blocks shared by the request and response records of the procedure catalogue.

// A request whose "data" is an empty object.
template <RPCProcedureName N> class PEmptyRequest : public IProcedureRequest {
public:
    RPCProcedureName name() const override { return N; }
    Json toJson() const override { return Json::object(); }
};

// A response record with the bookkeeping every answer needs: the raw "data" is kept.
class PResponse : public IProcedureResponse {
protected:
    // Keeps `data` (an empty object when the answer had none) and returns it.
    const Json &keep(const Json &data);
    // Same, for answers whose fields the record reads: "data" must then be an object.
    const Json &keepObject(const Json &data);
};

// An answer that carries nothing the client reads.
template <RPCProcedureName N> class PEmptyResponse : public PResponse {
public:
    static PEmptyResponse fromJson(const Json &data)
    {
        PEmptyResponse response;
        response.keep(data);
        return response;
    }
};

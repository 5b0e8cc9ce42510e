/*
 * Two templates, parametrised by procedure name, serve the get and set calls of three feature
 * areas. A set request sends the settings with a setting type and gets an empty response; a get
 * request sends an empty object, and its answer must hold the settings. The aliases at the end
 * bind the templates to the procedures, so another area needs its two procedure names and four
 * more aliases.
 */
#pragma once

#include "quelvane_models/auto_retry_params.h"
#include "quelvane_shared/procedure_records.h"

// Each feature area stores its own auto-retry settings through a get/set pair of one form.

template <RPCProcedureName N> class PAutoRetryParamsSetRequest : public IProcedureRequest {
public:
    PAutoRetryParamsSetRequest(AutoRetryParams params, AutoRetrySettingType settingType)
        : params(params), settingType(settingType)
    {
    }
    RPCProcedureName name() const override { return N; }
    Json toJson() const override
    {
        // The settings travel under the same member name here and in the answer to a get.
        return Json{{"settingType", toString(settingType)}, {"autoRetryParams", params.toJson()}};
    }
    AutoRetryParams params;
    AutoRetrySettingType settingType;
};

// N is not used in the body. It gives each procedure a response type of its own, so one area's
// answer cannot be passed where another's is expected.
template <RPCProcedureName N> class PAutoRetryParamsResponse : public PResponse {
public:
    AutoRetryParams params;
    static PAutoRetryParamsResponse fromJson(const Json &data)
    {
        PAutoRetryParamsResponse response;
        // The settings have to be present: no default is put in their place.
        response.params = AutoRetryParams::fromJson(
            json_reader::requireObjectMember(response.keepObject(data), "autoRetryParams"));
        return response;
    }
};

// Anonymisation Platform
using PSetAutoRetryParamsRequest = PAutoRetryParamsSetRequest<RPCProcedureName::set_auto_retry_params>;
using PSetAutoRetryParamsResponse = PEmptyResponse<RPCProcedureName::set_auto_retry_params>;
using PGetAutoRetryParamsRequest = PEmptyRequest<RPCProcedureName::get_auto_retry_params>;
using PGetAutoRetryParamsResponse = PAutoRetryParamsResponse<RPCProcedureName::get_auto_retry_params>;

// Anonymisation Services
using PSetAPServiceAutoRetryParamsRequest =
    PAutoRetryParamsSetRequest<RPCProcedureName::set_ap_service_auto_retry_params>;
using PSetAPServiceAutoRetryParamsResponse =
    PEmptyResponse<RPCProcedureName::set_ap_service_auto_retry_params>;
using PGetAPServiceAutoRetryParamsRequest = PEmptyRequest<RPCProcedureName::get_ap_service_auto_retry_params>;
using PGetAPServiceAutoRetryParamsResponse =
    PAutoRetryParamsResponse<RPCProcedureName::get_ap_service_auto_retry_params>;

// Invisible Access
using PSetInvAccessAutoRetryParamsRequest =
    PAutoRetryParamsSetRequest<RPCProcedureName::set_inv_access_auto_retry>;
using PSetInvAccessAutoRetryParamsResponse = PEmptyResponse<RPCProcedureName::set_inv_access_auto_retry>;
using PGetInvAccessAutoRetryParamsRequest = PEmptyRequest<RPCProcedureName::get_inv_access_auto_retry>;
using PGetInvAccessAutoRetryParamsResponse =
    PAutoRetryParamsResponse<RPCProcedureName::get_inv_access_auto_retry>;

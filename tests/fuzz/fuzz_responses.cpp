// The records of every answer and event the client reads. The first byte picks the procedure (or,
// past the last procedure, one of the events), the rest is the answer's "data". A record may
// refuse its JSON only with JsonParseError, which the client turns into a typed failure of the
// one request; any other exception would escape the request and the event dispatch.
#include "tests/fuzz/fuzz_target.h"

#include "tests/fuzz/parsed_json.h"

#include "quelvane_models/json_parse_error.h"
#include "quelvane_shared/rpc_events.h"
#include "quelvane_shared/rpc_procedure_name.h"
#include "quelvane_shared/rpc_procedures.h"
#include "quelvane_shared/rpc_response_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto json = fuzzing::parsedJson(fuzzing::text(data + 1, size - 1));
    if (!json)
        return 0;
    const std::size_t pick = data[0] % (kRPCProcedureCount + 3);
    try {
        if (pick < kRPCProcedureCount)
            (void)parseRPCResponse(allRPCProcedureNames()[pick], *json);
        else if (pick == kRPCProcedureCount)
            (void)UserRouteEventArgs::fromJson(*json);
        else if (pick == kRPCProcedureCount + 1)
            (void)TokenManagerEventArgs::fromJson(*json);
        else
            (void)DataConsumptionEventArgs::fromJson(*json);
    } catch (const JsonParseError &) {
        // refused as the contract says
    } catch (const std::exception &e) {
        fuzzing::fail(std::string("a record threw something other than JsonParseError: ") + e.what());
    }
    return 0;
}

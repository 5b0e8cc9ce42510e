// One line from the service, read as an envelope: never an exception, whatever the line holds.
#include "tests/fuzz/fuzz_target.h"

#include "quelvane_shared/rpc_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string line = fuzzing::text(data, size);
    try {
        const RPCLineReading reading = RPCResponseWrapper::read(line);
        (void)topLevelRequestId(line);
        if (reading.envelope) {
            // A readable envelope writes itself back into one that reads the same.
            const auto again = RPCResponseWrapper::fromJson(reading.envelope->toJson());
            if (!again || again->reqId != reading.envelope->reqId || again->type != reading.envelope->type ||
                again->data != reading.envelope->data || again->errorClass != reading.envelope->errorClass)
                fuzzing::fail("an envelope does not survive being written back");
        } else if (reading.problem.empty()) {
            fuzzing::fail("an unreadable line without a reason");
        }
    } catch (const std::exception &e) {
        fuzzing::fail(std::string("reading an envelope threw: ") + e.what());
    }
    return 0;
}

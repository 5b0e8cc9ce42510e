// Procedures that read and print destination filter rules.
#include "quelvaned_sim/dest_filter.h"
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"

#include <stdexcept>

namespace {

using namespace json_reader;
using P = RPCProcedureName;

// An empty line counts as blank too, as find_first_not_of then finds nothing. "\r" is included so
// that lines split from text with Windows line ends are recognised.
bool isBlank(const std::string &line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace

void registerFilterProcedures(ProcedureTable &table, SimContext &)
{
    table.add(P::get_parse_dest_filter, [](const Json &data) {
        const auto size = requireInt(data, "destination_filters_size");
        const Json &lines = requireArray(data, "destination_filters");
        // An empty text travels as one empty line with the count 0.
        if (size != static_cast<std::int64_t>(lines.size()) && !(size == 0 && lines.size() <= 1))
            throw SimError::sdk(QuelvaneSDKError::internal_error,
                                "destination_filters_size does not match the lines");
        Json list = Json::array();
        int number = 0;
        for (const auto &line : lines) {
            ++number;
            if (!line.is_string())
                throw JsonParseError("destination_filters", "expected a list of strings");
            if (isBlank(line.get<std::string>()))
                continue;
            // parseRule reports problems as std::invalid_argument; they are turned into a SimError
            // here with the line number added. The first bad line ends the request, and no partial
            // list is returned.
            try {
                list.push_back(dest_filter::parseRule(line.get<std::string>()));
            } catch (const std::invalid_argument &e) {
                throw SimError::sdk(QuelvaneSDKError::internal_error,
                                    "Line " + std::to_string(number) + ": " + e.what());
            }
        }
        return Reply{Json{{"list", list}}};
    });
    table.add(P::do_serialise_dest_filter, [](const Json &data) {
        Json lines = Json::array();
        // Despite its key, "protocols" holds whole structured rules, each with protocols,
        // addresses and ports. One text line is produced per rule, in the same order, and an
        // invalid rule fails the entire request.
        for (const auto &rule : requireArray(data, "protocols")) {
            try {
                lines.push_back(dest_filter::serialiseRule(rule));
            } catch (const std::invalid_argument &e) {
                throw SimError::sdk(QuelvaneSDKError::internal_error,
                                    std::string("Invalid destination filter: ") + e.what());
            }
        }
        return Reply{Json{{"list", lines}}};
    });
}

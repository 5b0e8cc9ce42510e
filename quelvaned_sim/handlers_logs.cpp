// Procedures of the action log and the traffic logs.
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"
#include "quelvaned_sim/traffic_recorder.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace json_reader;
using P = RPCProcedureName;

} // namespace

void registerLogProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_action_log, [&ctx](const Json &) {
        return Reply{Json{{"actionLogs", ctx.state.actionLogs}}};
    });
    table.add(P::get_action_log_file_path, [&ctx](const Json &) {
        return Reply{Json{{"actionLogFilePath", ctx.state.actionLogFilePath}}};
    });
    // The path is stored only after it proves absolute, can be created and is writable, so a
    // refused request keeps the previous directory.
    table.add(P::set_action_log_file_path, [&ctx](const Json &data) {
        const QString path = QString::fromStdString(requireString(data, "actionLogFilePath"));
        if (!QDir::isAbsolutePath(path))
            throw SimError::sdk(QuelvaneSDKError::io_error, "The log directory must be an absolute path");
        // Cleaning removes redundant parts, so "/var/log/../tmp/" is checked, stored and reported
        // as "/var/tmp".
        const QString clean = QDir::cleanPath(path);
        // mkpath creates missing parent directories too and also succeeds when the directory
        // already exists, so setting the current path again is accepted. It must run before the
        // writability test, which fails for a directory that does not exist.
        if (!QDir().mkpath(clean) || !QFileInfo(clean).isWritable())
            throw SimError::sdk(QuelvaneSDKError::io_error, "Cannot write to " + clean.toStdString());
        ctx.state.actionLogFilePath = clean.toStdString();
        ctx.markDirty();
        ctx.log.info("Action log directory: " + ctx.state.actionLogFilePath);
        return Reply{};
    });
    table.add(P::get_traffic_logs, [&ctx](const Json &data) {
        const auto start = requireInt(data, "timestampStart");
        const auto end = requireInt(data, "timestampEnd");
        // The two limits are passed on as given, neither swapped nor clamped; query decides what a
        // reversed range yields.
        return Reply{Json{{"trafficLogs", ctx.traffic.query(start, end)}}};
    });
}

// quelvane status: the link, the account and the Invisible Access route.
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/invisible_access_report.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/signed_in_account.h"
#include "quelvane_runtime/pipe_platform.h"

// Reports the same facts twice along the way, as text through out.line and as one JSON document at
// the end. Both return paths hand over a document with the same three keys.
QCoro::Task<int> runStatus(CommandContext context)
{
    const OutputPrinter &out = context.out;
    const std::string pipes = pipe_platform::pipeDirectory();
    Json service = Json::object();
    service["linked"] = true;
    service["pipeDirectory"] = pipes;
    service["revision"] = context.service.ciCommitSHA;
    // Wrapping both branches in Json gives the conditional one type, and keeps the key present as
    // null when there is no start-up failure.
    service["preBootError"] =
        context.service.preBootError ? Json(*context.service.preBootError) : Json(nullptr);
    out.line("Service: linked (pipes in " + pipes + ", revision " + context.service.ciCommitSHA + ")");
    if (context.service.preBootError)
        out.line("  It reports a start-up failure: " + *context.service.preBootError);

    // Uses signedInAccount and not requireSignedIn, because here being signed out is a result to
    // report, not an exception. An API error that it rethrows leaves this function before any
    // document is written.
    const auto account = co_await signedInAccount(context.client);
    if (!account) {
        out.line("Account: not signed in");
        out.document(Json{{"service", service}, {"account", nullptr}, {"invisibleAccess", nullptr}});
        // The report is complete, yet the exit code still lets a script tell signed out from
        // signed in.
        co_return static_cast<int>(ExitCode::notSignedIn);
    }
    out.line("Account: " + accountText(*account));
    const InvisibleAccessReport report = co_await readInvisibleAccess(context.client, *account);
    for (const std::string &line : report.lines())
        out.line(line);
    out.document(
        Json{{"service", service}, {"account", accountJson(*account)}, {"invisibleAccess", report.toJson()}});
    co_return static_cast<int>(ExitCode::done);
}

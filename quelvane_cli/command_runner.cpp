/*
 * Carries one command through opening the link, dispatching to the command's function and closing
 * the link. An exception from the first two steps is kept, translated by outcomeOf into an exit
 * status and a message, then logged and printed. Success and failure both continue to the same
 * close, after which the status is returned.
 */
#include "quelvane_cli/command_runner.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/command_line.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/service_link.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <exception>
#include <utility>

namespace {

// The context is copied into the coroutine, but its members are references. They stay valid
// because runCommand awaits this call while `service` and `context` are in scope.
QCoro::Task<int> dispatch(CommandContext context)
{
    switch (context.line.command) {
    case CommandLine::Command::status:
        co_return co_await runStatus(context);
    case CommandLine::Command::connect:
        co_return co_await runConnect(context);
    case CommandLine::Command::disconnect:
        co_return co_await runDisconnect(context);
    case CommandLine::Command::nodes:
        co_return co_await runNodes(context);
    case CommandLine::Command::login:
        co_return co_await runLogin(context);
    case CommandLine::Command::logout:
        co_return co_await runLogout(context);
    case CommandLine::Command::none:
        break;
    }
    throw CommandFailure(ExitCode::usage, "a command is missing");
}

// The exit status and message of a command that failed.
std::pair<ExitCode, std::string> outcomeOf(const std::exception_ptr &error, const ServiceLink &link)
{
    // The link is asked first: a failure it recognises as its own ends with noService, whatever
    // the type of the exception.
    if (auto why = link.linkFailure(error))
        return {ExitCode::noService, *why};
    try {
        // Rethrowing is the way to get at the type of a stored exception. Handlers are tried from
        // top to bottom, so the general ones have to stay last.
        std::rethrow_exception(error);
    } catch (const CommandFailure &e) {
        return {e.code, e.what()};
    } catch (const QuelvaneAPIException &e) {
        // The platform no longer takes the session: the user must sign in again.
        if (e.error == QuelvaneAPIError::ERR_AUTH_REQUIRED)
            return {ExitCode::notSignedIn, e.message};
        return {ExitCode::refused, e.message};
    } catch (const QuelvaneSDKException &e) {
        return {ExitCode::refused, e.message};
    } catch (const QuelvaneServiceError &e) {
        return {ExitCode::refused, e.error};
    } catch (const std::exception &e) {
        return {ExitCode::refused, std::string("Unexpected failure: ") + e.what()};
    } catch (...) {
        return {ExitCode::refused, "Unexpected failure"};
    }
}

} // namespace

// Both parameters are references that the coroutine keeps across suspensions, so the caller's
// objects must live until the task has finished.
QCoro::Task<int> runCommand(const CommandLine &line, const OutputPrinter &out)
{
    ServiceLink link;
    int code = static_cast<int>(ExitCode::done);
    std::exception_ptr failure;
    try {
        const ServiceInfo service = co_await link.open();
        // status shows it in its answer.
        if (service.preBootError && line.command != CommandLine::Command::status)
            out.notice("quelvaned reports a start-up failure: " + *service.preBootError);
        const CommandContext context{line, out, RPCClient::instance(), service};
        code = co_await dispatch(context);
    } catch (...) {
        // `co_await` is not allowed inside a handler, so the exception is stored and the closing
        // of the link is awaited further down.
        failure = std::current_exception();
    }
    if (failure) {
        const auto [exitCode, message] = outcomeOf(failure, link);
        logger().info("The command failed: " + message);
        out.failure(exitCode, message);
        code = static_cast<int>(exitCode);
    }
    co_await link.close();
    co_return code;
}

/*
 * Opens the client's link for one command, checks that the service answers and is of the same
 * build, and turns link trouble into messages for the user. open() connects, then sends a first
 * request under a timer; when the timer fires it resets the client, which makes the waiting
 * request fail. Two flags tell the causes apart: m_gaveUpWaiting for the timer, and m_lost, set by
 * the client's link-lost handler and read by linkFailure(). RPCClient is a single shared instance,
 * so the destructor takes the handler off it again.
 */
#include "quelvane_cli/service_link.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_config/config.h"
#include "quelvane_models/json_parse_error.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_shared/exceptions.h"

namespace {

const std::string kCannotConnect = "Cannot connect to quelvaned service";

// Names the pipe directory in each message, since that is what the user has to look at. The uid is
// added only when the error carries one.
std::string connectFailure(const RPCTransportConnectError &error)
{
    switch (error.reason) {
    case RPCTransportConnectError::Reason::noService:
        return kCannotConnect + ": no service hosts the pipes in " + pipe_platform::pipeDirectory() +
               ". Is quelvaned running?";
    case RPCTransportConnectError::Reason::refusedPeer:
        return kCannotConnect + ": the pipes in " + pipe_platform::pipeDirectory() +
               " belong to another user" +
               (error.peerUid ? " (uid " + std::to_string(*error.peerUid) + ")" : std::string()) +
               ", so they are not used";
    // Leaves the switch for the general message below, which also serves a reason that has no case
    // of its own.
    case RPCTransportConnectError::Reason::other:
        break;
    }
    return kCannotConnect + ": the pipes in " + pipe_platform::pipeDirectory() + " cannot be opened (error " +
           std::to_string(error.errorNumber) + ")";
}

} // namespace

ServiceLink::ServiceLink()
{
    m_firstAnswer.setSingleShot(true);
    QObject::connect(&m_firstAnswer, &QTimer::timeout, [this] {
        // The waiting request fails as on a lost link; open() tells why.
        m_gaveUpWaiting = true;
        RPCClient::instance().reset();
    });
}

ServiceLink::~ServiceLink()
{
    RPCClient::instance().setLinkLostHandler({});
}

QCoro::Task<ServiceInfo> ServiceLink::open()
{
    RPCClient &client = RPCClient::instance();
    // The handler holds its own share of the flag and not `this`, so it stays valid however long
    // the client keeps it.
    client.setLinkLostHandler([lost = m_lost] { *lost = true; });
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    const std::shared_ptr<RPCTransport> transport = getRPCTransportCurrentPlatform();
    try {
        co_await client.start(transport);
    } catch (const RPCTransportConnectError &e) {
        throw CommandFailure(ExitCode::noService, connectFailure(e));
    }
    m_firstAnswer.start(kFirstAnswerWait);
    std::optional<ServiceInfo> info;
    std::exception_ptr failure;
    try {
        info = co_await client.getServiceInfo();
    } catch (...) {
        // Kept instead of handled here, so that the timer is stopped on both paths and its flag is
        // looked at before the error itself.
        failure = std::current_exception();
    }
    m_firstAnswer.stop();
    // Must come before the test of `failure`: the reset also makes the request fail, and that
    // would be reported as another fault than the wait of 5000 / 1000 = 5 seconds.
    if (m_gaveUpWaiting) {
        throw CommandFailure(ExitCode::noService, "quelvaned has not answered within " +
                                                      std::to_string(kFirstAnswerWait.count() / 1000) +
                                                      " seconds");
    }
    if (failure) {
        // Only link trouble becomes noService; any other error goes on to the caller unchanged.
        if (auto why = linkFailure(failure))
            throw CommandFailure(ExitCode::noService, *why);
        std::rethrow_exception(failure);
    }
    // `info` is set here, since every failed request has left above. The revisions must match
    // exactly, so an empty one from the service is refused as well and shown as "not given".
    if (info->ciCommitSHA != Config::CI_COMMIT_SHA()) {
        throw CommandFailure(ExitCode::noService,
                             "quelvaned is of another build: its revision is " +
                                 (info->ciCommitSHA.empty() ? std::string("not given") : info->ciCommitSHA) +
                                 ", this program's " + Config::CI_COMMIT_SHA() +
                                 ". You may need to restart the quelvaned service.");
    }
    co_return *info;
}

QCoro::Task<void> ServiceLink::close()
{
    m_firstAnswer.stop();
    co_await RPCClient::instance().stop();
}

// Rethrows the stored exception only to sort it by type; nothing leaves this method. `error` must
// hold an exception, as rethrowing a null pointer is undefined.
std::optional<std::string> ServiceLink::linkFailure(const std::exception_ptr &error) const
{
    try {
        std::rethrow_exception(error);
    } catch (const QuelvaneRequestTimeout &) {
        return std::string("quelvaned did not answer in time");
    } catch (const QuelvaneUnreadableAnswer &) {
        return std::string("quelvaned answered something this program cannot read");
    } catch (const JsonParseError &) {
        return std::string("quelvaned answered something this program cannot read");
    } catch (const QuelvaneServiceError &) {
        // A service error may be a plain refusal or the result of a broken link; only the flag set
        // by the link-lost handler tells them apart. Without it the answer is none, and the caller
        // treats the error as the command's own.
        if (*m_lost)
            return std::string("Lost connection to quelvaned service (maybe it crashed)");
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

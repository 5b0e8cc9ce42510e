// Procedures of the user's session and account.
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"

namespace {

using namespace json_reader;
using P = RPCProcedureName;

// Tells the outcome from the shape of the answer: "value" means the sign-in is complete, "mfaId"
// that a code is still awaited. An answer with neither logs nothing. Call it after the session
// call that made the answer, because actor() is read from the session at that moment.
void logSignIn(SimContext &ctx, const Json &answer, const std::string &how)
{
    if (answer.contains("value"))
        ctx.log.info("Signed in " + ctx.session.actor() + " (" + how + ")");
    else if (answer.contains("mfaId"))
        ctx.log.info("Sign-in waits for a one-time code (" + how + ")");
}

} // namespace

// These handlers unpack the parameters and leave the work to ctx.session; the three that can
// complete a sign-in share logSignIn(). They hold ctx by reference, so it must outlive the table.
void registerSessionProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::do_platform_user_login, [&ctx](const Json &data) {
        // A sign-in that throws leaves this handler at once, so logSignIn() sees answers and not
        // failures.
        Json answer =
            ctx.session.passwordSignIn(requireString(data, "email"), requireString(data, "password"));
        logSignIn(ctx, answer, "password");
        return Reply{answer};
    });
    table.add(P::do_platform_user_response_mfa, [&ctx](const Json &data) {
        Json answer = ctx.session.answerMfa(requireString(data, "mfaId"), requireString(data, "mfaType"),
                                            requireString(data, "mfaResponse"));
        logSignIn(ctx, answer, "one-time code");
        return Reply{answer};
    });
    table.add(P::do_platform_user_sso_login, [&ctx](const Json &data) {
        // No sign-in is logged here, as this step just begins the exchange;
        // do_platform_user_sso_get_token asks for its result by session ID and logs it.
        return Reply{ctx.session.startSso(requireString(data, "email"), ctx.ssoRedirectBase())};
    });
    table.add(P::do_platform_user_sso_get_token, [&ctx](const Json &data) {
        Json answer = ctx.session.pollSso(requireString(data, "sessionID"));
        logSignIn(ctx, answer, "single sign-on");
        return Reply{answer};
    });
    table.add(P::do_platform_user_logout, [&ctx](const Json &) {
        // The name must be taken before signOut(), since afterwards the session no longer stands
        // for this user.
        const std::string who = ctx.session.actor();
        ctx.session.signOut();
        ctx.log.info("Signed out " + who);
        return Reply{};
    });
    table.add(P::set_token, [&ctx](const Json &data) {
        // The token is set first, so that the name in the log line is read from the session that
        // already holds it.
        ctx.session.setToken(requireString(data, "token"));
        ctx.log.info("Token set for " + ctx.session.actor());
        return Reply{};
    });
    table.add(P::get_token, [&ctx](const Json &) {
        // A session without a token answers null under the same key, not an error.
        const auto token = ctx.session.token();
        return Reply{Json{{"token", token ? Json(*token) : Json(nullptr)}}};
    });
    table.add(P::get_platform_user_info, [&ctx](const Json &) { return Reply{ctx.session.userInfo()}; });
    table.add(P::get_device_current, [&ctx](const Json &) { return Reply{ctx.session.deviceInfo()}; });
    table.add(P::set_quelvane_plan, [&ctx](const Json &data) {
        // The plan may be absent, but if it is there it must be a string. The result is dropped
        // because the call is made for the exception it throws on a wrong type.
        if (!isAbsent(data, "plan"))
            requireString(data, "plan");
        // The whole parameter object is kept, not just its "plan" member.
        ctx.state.announcedPlan = data;
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::get_release_version_info, [&ctx](const Json &) { return Reply{ctx.scenario.releases}; });
    table.add(P::get_user_services_accesses, [&ctx](const Json &) {
        // The list depends on the account, so requireAccount() is used here and not a lookup that
        // may give none.
        return Reply{Json{{"list", ctx.scenario.servicesFor(ctx.session.requireAccount())}}};
    });
}

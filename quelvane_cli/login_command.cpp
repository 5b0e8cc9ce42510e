// quelvane login EMAIL: the sign-in card's password flow, with the one-time code step when the
// account asks for it, then the account reloaded and its plan told to the service, as the window
// does once the card succeeds.
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/rpc_client/session_steps.h"
#include "quelvane_cli/command_line.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/password_prompt.h"
#include "quelvane_cli/signed_in_account.h"
#include "quelvane_i18n/error_texts.h"

#include <QString>

namespace {

// Goes through QString, which reads the bytes as UTF-8 and strips white space at both ends; white
// space inside stays.
std::string trimmed(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

} // namespace

// Runs in a fixed order: refuse if signed in, ask for the password, sign in, answer the one-time
// code step if there is one, load the account, tell the plan. Each refusal is a CommandFailure
// carrying the exit code, so the success lines at the end are reached only when every step has
// passed.
QCoro::Task<int> runLogin(CommandContext context)
{
    RPCClient &client = context.client;
    const std::string email = trimmed(context.line.email);
    const auto already = co_await signedInAccount(client);
    // Tested before the prompt, so nobody types a password for a sign-in that will be refused.
    if (already) {
        throw CommandFailure(ExitCode::refused, "Already signed in as " + accountText(*already) +
                                                    ": quelvane logout signs out first");
    }

    const std::optional<std::string> password = readSecret("Password for " + email + ": ");
    // End of input and an empty line are treated alike. The password is not trimmed as the email
    // is, since spaces may belong to it.
    if (!password || password->empty())
        throw CommandFailure(ExitCode::usage, "No password was given");
    const PlatformSigninResponse answer = co_await client.userSignin(email, *password);
    // An mfaId in the answer means that the sign-in still waits for a code; the id ties the code
    // to this attempt.
    if (answer.mfaId) {
        const std::optional<std::string> typed = readAnswer("One-time code: ");
        // No answer at all and an answer of only spaces both end up as an empty code and fail the
        // same way.
        const std::string code = typed ? trimmed(*typed) : std::string();
        if (code.empty())
            throw CommandFailure(ExitCode::usage, "No one-time code was given");
        co_await client.userResponseMFA(*answer.mfaId, code);
    }

    // Asked for only after the code step. Without a token `account` stays null and shares the
    // failure below with a token that yields no account.
    const std::optional<std::string> token = co_await client.getToken();
    std::shared_ptr<QuelvaneEntity> account;
    if (token)
        account = co_await accountForToken(client, *token);
    if (!account)
        throw CommandFailure(ExitCode::refused, i18n_errors::unknownErrorPleaseTryAgain());
    co_await tellPlan(client, account.get());
    context.out.line("Signed in as " + accountText(*account));
    context.out.document(Json{{"account", accountJson(*account)}});
    co_return static_cast<int>(ExitCode::done);
}

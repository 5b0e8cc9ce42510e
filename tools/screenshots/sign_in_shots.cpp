/*
 * Drives the sign-in card through two failures, a wrong one-time code and a link that no browser
 * opens, and photographs each. The card must be showing the code form on entry; its Back button
 * leads to the password form, where the second case starts.
 */
#include "sign_in_shots.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/screens/auth/auth_card.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_forms.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "shot_support.h"

#include <QUrl>

void takeCodeAndLinkShots(AuthCard *card, Shots &shots)
{
    card->mfaForm()->code->setText(QStringLiteral("000000"));
    card->mfaForm()->submitButton()->click();
    // The error arrives from the service, so the click alone is not enough and the flow is polled.
    waitUntil([card] { return card->flow()->error().has_value(); })
        ? shots.take(QStringLiteral("sign_in_code_wrong"))
        : shots.fail("wrong code");
    card->mfaForm()->back->click();

    // A desktop without a browser: the console page is offered for copying instead.
    setDesktopUrlOpener([](const QUrl &) { return false; });
    card->passwordForm()->forgotPassword->click();
    // Cleared right after the click, so that links opened later in the run do not meet the
    // refusing opener.
    setDesktopUrlOpener({});
    // No wait is needed: click() runs its handlers before it returns.
    if (auto *dialog = card->window()->findChild<QVModal *>(QStringLiteral("unopenedLinkDialog"))) {
        shots.takeWith(QStringLiteral("link_cannot_open"), dialog);
        dialog->close();
    } else {
        shots.fail("link that cannot open");
    }
}

/*
 * Looks the step's text up in the translation catalogue on each call and keeps no copy, so a
 * caller must ask again after a language change.
 */
#include "quelvane_app/application/boot_step.h"

#include "quelvane_i18n/translations.h"

QString bootStepText(BootStep step)
{
    const auto &texts = i18n::tr.ornet.boot;
    switch (step) {
    case BootStep::connecting:
        return texts.connecting_to_the_service();
    case BootStep::readingConfiguration:
        return texts.reading_the_service_configuration();
    case BootStep::checkingIdentity:
        return texts.checking_the_service_identity();
    case BootStep::checkingSession:
        return texts.checking_your_session();
    case BootStep::checkingVersion:
        return texts.checking_for_a_new_version();
    case BootStep::loadingAccount:
        return texts.loading_your_account();
    case BootStep::none:
        break;
    }
    // Reached for none and for any value outside the enum.
    return {};
}

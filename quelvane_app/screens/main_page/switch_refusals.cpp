/*
 * Answers whether a switch may change through a chain of early returns, ending in none when no
 * test objects. The result has the form that toggleSwitch takes as its refusal. The order of the
 * tests decides which text the user sees, and a null account fails the plan tests.
 */
#include "quelvane_app/screens/main_page/switch_refusals.h"

#include "quelvane_app/screens/main_page/plan_groups.h"
#include "quelvane_i18n/translations.h"

std::optional<QString> autoRetryRefusal(bool routeRunning, const QuelvaneEntity *account)
{
    if (routeRunning)
        return i18n::tr.error.please_firstly_disconnect();
    if (!isMonraOrHigher(account))
        return i18n::tr.invisible_access.this_feature_requires_monra_or_higher_plan();
    return std::nullopt;
}

std::optional<QString> killSwitchRefusal(bool routeRunning, bool autoRetryOn, const QuelvaneEntity *account,
                                         bool needsVireth)
{
    if (routeRunning)
        return i18n::tr.error.please_firstly_disconnect();
    if (!autoRetryOn)
        return i18n::tr.invisible_access.kill_switch_requires_auto_reconnect_to_be_enabled();
    // Exactly one of the two plan tests applies: a Monra account is refused here when
    // `needsVireth` is set, but passes the next test when it is not.
    if (needsVireth && !isVirethOrHigher(account))
        return i18n::tr.invisible_access.this_feature_requires_vireth_or_higher_plan();
    if (!needsVireth && !isMonraOrHigher(account))
        return i18n::tr.invisible_access.this_feature_requires_monra_or_higher_plan();
    return std::nullopt;
}

std::optional<QString> startOnBootRefusal(bool routeRunning, const QuelvaneEntity *account)
{
    if (routeRunning)
        return i18n::tr.error.please_firstly_disconnect();
    if (!isMonraOrHigher(account))
        return i18n::tr.invisible_access.this_feature_requires_monra_or_higher_plan();
    return std::nullopt;
}

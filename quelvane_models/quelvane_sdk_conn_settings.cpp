/*
 * Reads the two connection flags through isTrue and writes both back under the same keys.
 */
#include "quelvane_models/quelvane_sdk_conn_settings.h"

QuelvaneSDKConnSettings QuelvaneSDKConnSettings::fromJson(const Json &json)
{
    return {json_reader::isTrue(json, "autoReconnect"), json_reader::isTrue(json, "killSwitch")};
}

Json QuelvaneSDKConnSettings::toJson() const
{
    return Json{{"autoReconnect", autoReconnect}, {"killSwitch", killSwitch}};
}

#include "quelvane_app/components/kit_texts.h"

#include "quelvane_i18n/translations.h"

namespace kit_texts {
QString ok()
{
    return i18n::tr.common.ok();
}
QString cancel()
{
    return i18n::tr.common.cancel();
}
QString pleaseFirstlyDisconnect()
{
    return i18n::tr.error.please_firstly_disconnect();
}
// The catalogue has no entry for these yet; assistive tools read them, the screen never shows them.
QString showPassword()
{
    return i18n::tr.ornet.app.show_password();
}
QString hidePassword()
{
    return i18n::tr.ornet.app.hide_password();
}
} // namespace kit_texts

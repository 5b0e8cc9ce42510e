#include "quelvane_app/components/kit_texts.h"

namespace kit_texts {
QString ok()
{
    return QStringLiteral("OK");
}
QString cancel()
{
    return QStringLiteral("Cancel");
}
QString pleaseFirstlyDisconnect()
{
    return QStringLiteral("Please firstly disconnect");
}
QString showPassword()
{
    return QStringLiteral("Show password");
}
QString hidePassword()
{
    return QStringLiteral("Hide password");
}
} // namespace kit_texts

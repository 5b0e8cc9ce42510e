/*
 * Turns refresh periods into display text; the list and std::string forms both go through the
 * QString one.
 */
#include "quelvane_app/utils/refresh_period_text.h"

#include "quelvane_i18n/translations.h"

QString refreshPeriodText(const QString &period)
{
    // The match is case-sensitive: "off" would be shown unchanged.
    if (period.isEmpty() || period == QLatin1String("Off"))
        return i18n::tr.ornet.route.off();
    return period;
}

QStringList refreshPeriodTexts(const QStringList &periods)
{
    QStringList texts;
    for (const QString &period : periods)
        texts << refreshPeriodText(period);
    return texts;
}

QString refreshPeriodText(const std::string &period)
{
    return refreshPeriodText(QString::fromStdString(period));
}

#pragma once

#include <QString>
#include <QStringList>
#include <string>

// How a route's refresh period is shown: "Off" (also for an empty period) in the current language,
// a duration such as "5m" as it is.
QString refreshPeriodText(const std::string &period);
QString refreshPeriodText(const QString &period);
// The shown texts of a list of periods, in the same order.
QStringList refreshPeriodTexts(const QStringList &periods);

#pragma once

#include "quelvane_models/action_log.h"

#include <QString>
#include <QStringList>
#include <optional>

// The texts the details of one action-log entry are written with.
namespace log_details_text {

// The snapshot's name, or "Route #<id>" when it has none.
QString routeName(const RouteSnapshot &route);
// "Connected" for routeConnected: the action's name without "route", in the current language.
QString actionName(LogAction action);
// "true" or "false" for a flag, in the current language.
QString flag(bool value);
// "[{protocols: x, addresses: y, ports: z}, ...]"
QString destinationFilters(const std::vector<QuelvanePlatformDestinationConstraints> &filters);
// The route's JSON form line by line: objects with their members indented by two blanks,
// lists by their length only ("name: [3 items]"), anything else as "name: value".
QStringList routeLines(const QuelvaneRoute &route);
// "DATA SOURCE" for "data_source".
QString settingTitle(const std::string &setting);
// A changed value's text; a missing value reads "null".
QString changeValue(const std::optional<Json> &value);

} // namespace log_details_text

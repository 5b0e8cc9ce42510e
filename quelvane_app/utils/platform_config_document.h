#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_models/quelvane_platform_route_constraint.h"

#include <QByteArray>
#include <cstdint>
#include <map>

// The configuration document of platform routes: a JSON array, one element per route in its
// stored form with its route link, written and read as UTF-8 text.

// The array of a document's text; a leading byte-order mark is skipped. Throws
// std::invalid_argument for text that is not UTF-8 JSON or not an array.
Json readPlatformConfigDocument(const QByteArray &text);

// The document of the given routes, in key order, every member kept (nulls included).
QByteArray writePlatformConfigDocument(const std::map<std::int64_t, QuelvanePlatformRouteConstraint> &routes);

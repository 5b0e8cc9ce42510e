/*
 * Converts between the text of a configuration document and its JSON array, leaving the elements
 * unchecked on reading.
 */
#include "quelvane_app/utils/platform_config_document.h"

#include <stdexcept>
#include <string>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
} // namespace

Json readPlatformConfigDocument(const QByteArray &text)
{
    QByteArray body = text;
    if (body.startsWith(kByteOrderMark))
        body.remove(0, 3);
    Json document;
    try {
        // The reader refuses text that is not valid UTF-8.
        document = Json::parse(body.constBegin(), body.constEnd());
    } catch (const Json::exception &e) {
        // Turned into the type also thrown for a non-array, so callers handle one exception type.
        throw std::invalid_argument(std::string("not a JSON text: ") + e.what());
    }
    // Valid JSON such as {} is still refused.
    if (!document.is_array())
        throw std::invalid_argument("a configuration document is an array of routes");
    return document;
}

QByteArray writePlatformConfigDocument(const std::map<std::int64_t, QuelvanePlatformRouteConstraint> &routes)
{
    Json document = Json::array();
    // The map's key only sets the order; it is not written itself.
    for (const auto &[key, route] : routes)
        document.push_back(route.toJson(true));
    const std::string text = document.dump(2) + "\n";
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

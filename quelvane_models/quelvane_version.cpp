/*
 * Reads release records and reduces each dotted tag to one number that can be compared. This
 * client's own version goes through the same reader, so both kinds of number are made alike. A tag
 * that cannot be read is logged and gives 0 instead of throwing.
 */
#include "quelvane_models/quelvane_version.h"

#include "quelvane_config/config.h"
#include "quelvane_models/json_text.h"
#include "quelvane_runtime/log_desktop.h"

#include <optional>
#include <vector>

using namespace json_reader;

namespace {

// Empty pieces are kept: "1..3" gives "1", "" and "3", and an empty text gives one empty piece.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// Present keys must hold text: only a missing one reads as "".
std::string textOrEmpty(const Json &json, const std::string &key)
{
    return findMember(json, key) ? requireString(json, key) : std::string();
}

} // namespace

std::int64_t QuelvaneVersion::numberFromTag(const std::string &tag)
{
    const auto parts = split(tag, '.');
    std::optional<std::int64_t> major, minor, patch;
    if (parts.size() >= 3) {
        major = parseDecimalInteger(parts[0]);
        minor = parseDecimalInteger(parts[1]);
        patch = parseDecimalInteger(parts[2]);
    }
    if (!major || !minor || !patch) {
        logger().error("Unknown version number from platform API: " + tag);
        return 0;
    }
    // "2.13.4" gives 2000000 + 13000 + 4 = 2013004. The numbers sort like the versions as long as
    // minor and patch stay below 1000.
    return *major * 1000000 + *minor * 1000 + *patch;
}

QuelvaneVersion QuelvaneVersion::fromJson(const Json &json)
{
    requireObject(json, "version");
    QuelvaneVersion version;
    version.tag = requireString(json, "tag");
    version.url = textOrEmpty(json, "url");
    version.platform = textOrEmpty(json, "platform");
    version.note = textOrEmpty(json, "note");
    version.status = textOrEmpty(json, "status");
    version.id = textOrEmpty(json, "_id");
    version.number = numberFromTag(version.tag);
    return version;
}

Json QuelvaneVersion::toJson() const
{
    return Json{{"tag", tag},   {"url", url}, {"platform", platform},
                {"note", note}, {"id", id},   {"status", status}};
}

QuelvaneVersion currentAppVersion()
{
    // Only the tag is required by fromJson, so the other text fields come out as "".
    return QuelvaneVersion::fromJson(Json{{"tag", Config::APP_VERSION()}});
}

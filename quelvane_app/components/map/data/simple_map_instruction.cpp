/*
 * Turns one country entry of the map document into a path scaled to the canvas, with its name,
 * code and bounds. Each command string starts with a letter that selects the step, and the path is
 * built in array order. Wrong types and unknown commands throw JsonParseError, while malformed
 * coordinates throw std::invalid_argument, so a caller has to expect both.
 */
#include "quelvane_app/components/map/data/simple_map_instruction.h"

#include "quelvane_app/components/map/data/map_number.h"

#include <stdexcept>
#include <string_view>

namespace {

// On an 800 by 400 canvas "0.25,0.5" becomes (200, 200). The split is at the first comma, so a
// second one ends up in the y text and fails there.
QPointF scaledPoint(std::string_view coordinates, const QSizeF &canvasSize)
{
    const auto comma = coordinates.find(',');
    if (comma == std::string_view::npos)
        throw std::invalid_argument("Invalid double");
    return {parseMapNumber(coordinates.substr(0, comma)) * canvasSize.width(),
            parseMapNumber(coordinates.substr(comma + 1)) * canvasSize.height()};
}

} // namespace

QPainterPath SimpleMapInstruction::pathFromCommands(const Json &commands, const QSizeF &canvasSize)
{
    if (!commands.is_array())
        throw JsonParseError("i", "expected an array");
    QPainterPath path;
    // Islands inside lakes and enclaves are holes of the surrounding outline.
    path.setFillRule(Qt::OddEvenFill);
    for (const Json &command : commands) {
        if (!command.is_string())
            throw JsonParseError("i", "expected drawing commands as strings");
        const std::string &text = command.get_ref<const std::string &>();
        // substr(1) on an empty string would throw std::out_of_range; this way it falls to the
        // unknown-command error.
        const std::string_view rest = std::string_view(text).substr(text.empty() ? 0 : 1);
        switch (text.empty() ? '\0' : text.front()) {
        case 'm':
            path.moveTo(scaledPoint(rest, canvasSize));
            break;
        case 'l':
            path.lineTo(scaledPoint(rest, canvasSize));
            break;
        case 'c':
            path.closeSubpath();
            break;
        default:
            throw JsonParseError("i", "unknown drawing command \"" + text + "\"");
        }
    }
    return path;
}

SimpleMapInstruction SimpleMapInstruction::fromJson(const Json &json, const QSizeF &canvasSize)
{
    json_reader::requireObject(json, "i");
    QPainterPath path = pathFromCommands(json_reader::requireArray(json, "i"), canvasSize);
    // Taken before the path is moved into the result.
    const QRectF bounds = path.boundingRect();
    return SimpleMapInstruction{.name = json_reader::requireString(json, "n"),
                                .code = json_reader::requireString(json, "u"),
                                .path = std::move(path),
                                .bounds = bounds};
}

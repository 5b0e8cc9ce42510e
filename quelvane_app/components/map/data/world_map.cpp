/*
 * Loads the map document from the compiled-in resource and decodes it once for the whole process.
 * The map size is read before the countries, because their outlines are scaled by it. Callers
 * share one static document, whether decoding began in the background or on their own call.
 */
#include "quelvane_app/components/map/data/world_map.h"

#include <QFile>
#include <QThreadPool>
#include <stdexcept>

// Outside any namespace, as the resource initialiser requires.
static void initWorldMapResource()
{
    // A resource linked in from a static library is not registered unless this runs.
    Q_INIT_RESOURCE(world_map);
}

WorldMapDocument WorldMapDocument::fromJson(const Json &json)
{
    json_reader::requireObject(json, "world map");
    const Json &bounds = json_reader::requireObjectMember(json, "g");
    WorldMapDocument document;
    document.name = json_reader::requireString(json, "n");
    document.attributes =
        MapAttributes{.mapWidth = json_reader::requireNumber(json, "w"),
                      .mapHeight = json_reader::requireNumber(json, "h"),
                      .topLeft = LatLong::fromString(json_reader::requireString(bounds, "a")),
                      .bottomRight = LatLong::fromString(json_reader::requireString(bounds, "b"))};
    const QSizeF canvasSize(document.attributes.mapWidth, document.attributes.mapHeight);
    const Json &instructions = json_reader::requireArray(json, "i");
    document.instructions.reserve(instructions.size());
    for (const Json &instruction : instructions)
        document.instructions.push_back(SimpleMapInstruction::fromJson(instruction, canvasSize));
    return document;
}

QByteArray SMapWorld::instructionsMercatorJSON()
{
    initWorldMapResource();
    QFile file(QStringLiteral(":/map/world_map.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The world map document is missing from the resources");
    return file.readAll();
}

const WorldMapDocument &SMapWorld::document()
{
    // Initialisation of a local static is thread-safe: a second caller waits for the first. If
    // decoding throws, the static stays uninitialised and the next call tries again.
    static const WorldMapDocument decoded = [] {
        const QByteArray text = instructionsMercatorJSON();
        return WorldMapDocument::fromJson(Json::parse(text.begin(), text.end()));
    }();
    return decoded;
}

void SMapWorld::decodeAhead()
{
    QThreadPool::globalInstance()->start([] {
        // Exceptions must not leave a function run by the pool.
        try {
            document();
        } catch (const std::exception &) {
            // The window's own call reports it.
        }
    });
}

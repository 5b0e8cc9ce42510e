#pragma once

#include "quelvane_app/components/map/data/simple_map_instruction.h"
#include "quelvane_app/components/map/map_attributes.h"

#include <QByteArray>
#include <string>
#include <vector>

// The decoded world map document: the map's coordinate space and its countries in drawing
// order.
struct WorldMapDocument {
    std::string name;
    MapAttributes attributes;
    std::vector<SimpleMapInstruction> instructions;

    static WorldMapDocument fromJson(const Json &json);
};

// The world map document compiled into the client.
class SMapWorld {
public:
    static QByteArray instructionsMercatorJSON();
    // Decoded on first use, then shared.
    static const WorldMapDocument &document();
    // Starts decoding on a thread of the process's pool, for a window that is about to show the
    // map: document() then finds it done, or waits for it. A failure there is left for
    // document() to meet again.
    static void decodeAhead();
};

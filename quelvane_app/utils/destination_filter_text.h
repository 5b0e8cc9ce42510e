#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The editor's destination filter text as the service takes it: split at every line break,
// lines sent as they are (not trimmed, empty ones kept). The count is 0 for an empty text,
// whose list then holds one empty line.
struct DestinationFilterLines {
    std::int64_t count = 0;
    std::vector<std::string> lines;
};
DestinationFilterLines destinationFilterLines(const QString &text);

// One printed rule ("tcp; any ;!80") in the user's words: "Protocol: tcp; Address: any; Port: !80",
// pieces trimmed, labels in the current language. Throws std::invalid_argument for a line of
// fewer than three pieces.
QString destinationFilterDisplayLine(const std::string &line);

#pragma once

#include <QByteArray>

// A platform configuration document with two routes (ids 1 and 2, "Route 1" and "Route 2", local
// traffic capture, any TCP destination), stored through the import as a user would bring them.
QByteArray twoPlatformRoutesDocument();

#pragma once

#include "quelvane_app/main_app/tray_status.h"

#include <QIcon>

// The tray's pictures: the client's icon with a badge in its lower right corner that tells the
// states apart by colour and by shape, for eyes that do not see the colours: a grey bar
// (disconnected), three amber dots (under way), a green tick (connected), a red exclamation
// mark (stopped without the user asking).
QIcon trayIconFor(TrayState state);

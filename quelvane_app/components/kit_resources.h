#pragma once

// Makes the embedded artwork and fonts (":/assets/...") available; safe to call many times.
void initKitResources();

#pragma once

class MainAppOnDesktop;
class Shots;
class SimProcess;

// The Invisible Access screen of a signed-in window, in English and in German: idle in the
// narrow window, idle beside the map, with the node editor open, and connected with the route's
// hops on the map; then a dropped route retrying behind the kill switch, and the alert of a route
// lost without auto retry. Leaves the window narrow, disconnected and in English.
void takeInvisibleAccessShots(MainAppOnDesktop *window, Shots &shots, const SimProcess &sim);

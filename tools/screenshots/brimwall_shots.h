#pragma once

class MainAppOnDesktop;
class Shots;

// The Brimwall screen of a signed-in window, in English and in German: off with an interface and
// the router traffic chosen, and on with its route connected and the node editor open. Leaves the
// gateway off and the window in English.
void takeBrimwallShots(MainAppOnDesktop *window, Shots &shots);

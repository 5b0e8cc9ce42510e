#pragma once

class MainAppOnDesktop;
class Shots;
class SimProcess;

// The web sign-in page and the administrator's authentication settings, in English and German.
// Leaves the window signed in with web mode off again.
void takeWebModeShots(MainAppOnDesktop *window, Shots &shots, const SimProcess &sim);

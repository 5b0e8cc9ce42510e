#pragma once

class MainAppOnDesktop;
class Shots;

// The application settings of a signed-in window, in English and in German, and the private DNS
// warning. Leaves the dialogs closed.
void takeSettingsShots(MainAppOnDesktop *window, Shots &shots);

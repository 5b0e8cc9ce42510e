#pragma once

class MainAppOnDesktop;
class Shots;

// The "By node IP" list of the Holonode with its filter in use, in English ("united") and in
// German ("vereinigte", the countries' German names). The Invisible Access screen of a signed-in
// window is shown; the editor and the dialogs are closed again.
void takeNodeFilterShots(MainAppOnDesktop *window, Shots &shots);

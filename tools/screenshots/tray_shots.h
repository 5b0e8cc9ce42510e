#pragma once

class MainAppOnDesktop;
class Shots;

// The tray's menu as it opens under its icon, with the four pictures of the icon beside it
// (disconnected, under way, connected, stopped without the user asking), in English and in
// German. The window needs a tray icon: the tool decides that the offscreen desktop has a tray.
void takeTrayShots(MainAppOnDesktop *window, Shots &shots);

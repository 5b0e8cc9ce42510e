#pragma once

class MainAppOnDesktop;
class Shots;

// The Anonymisation Platform screen of a signed-in window, in English and in German: the empty
// table, a table with a running and idle routes, and the route editor of a stored route. Leaves
// the routes stopped and the window in English.
void takePlatformShots(MainAppOnDesktop *window, Shots &shots);

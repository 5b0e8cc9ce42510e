#pragma once

class MainAppOnDesktop;
class Shots;

// The Invisible Services screen of a signed-in window, in English and in German: the account's
// services with one connected and some offline, and the details of one service. Leaves the routes
// stopped and the window in English.
void takeInvisibleServicesShots(MainAppOnDesktop *window, Shots &shots);

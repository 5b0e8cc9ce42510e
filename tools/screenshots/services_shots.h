#pragma once

class MainAppOnDesktop;
class Shots;

// The Anonymisation Services screen of a signed-in window, in English and in German: the service
// table with a running route and an offline service, and the route editor of one service with its
// tunnel part open. Leaves the routes stopped and the window in English.
void takeServicesShots(MainAppOnDesktop *window, Shots &shots);

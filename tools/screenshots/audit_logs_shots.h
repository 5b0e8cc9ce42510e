#pragma once

class MainAppOnDesktop;
class Shots;

// The audit-log window (both tabs and the details of one action) and the service log viewer, in
// English and in German, after Invisible Access has connected and disconnected once. Leaves the
// route stopped and the window in English.
void takeAuditLogShots(MainAppOnDesktop *window, Shots &shots);

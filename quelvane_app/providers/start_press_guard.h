#pragma once

#include <QElapsedTimer>
#include <map>
#include <string>

// The second press of a double click lands on the button that the first press has just turned
// into "Connecting..." or "Disconnect"; taken as a press of its own it would stop the route the
// user asked for. A press on a connect button within the desktop's double-click interval after
// the press that started that button's route is therefore ignored; a deliberate later press
// still stops. Keys tell apart the buttons of one holder (rows, cards); "" serves a holder with
// one button.
class StartPressGuard {
public:
    // The press for `key` is about to start a route.
    void noteStart(const std::string &key = {});
    // The press for `key` follows its start press within the double-click interval: it is
    // logged, and the caller ignores it.
    bool swallowsRepeat(const std::string &key = {}) const;
    void clear() { m_starts.clear(); }

    // The desktop's double-click interval.
    static int intervalMs();

private:
    std::map<std::string, QElapsedTimer> m_starts;
};

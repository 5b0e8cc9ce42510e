#pragma once

#include "quelvaned_sim/sim_state.h"

#include <QString>

// The one state file of the service. Writes replace the file atomically (a crash mid-write
// leaves the previous file intact); a file that cannot be read is kept aside and the
// service starts fresh.
class StateStore {
public:
    explicit StateStore(QString directory);

    struct Loaded {
        SimState state;
        bool fresh = false;
        QString setAsidePath; // where an unreadable file was moved, or empty
        QString problem;      // why it was unreadable
    };

    QString filePath() const;
    Loaded load(const Scenario &scenario) const;
    // False with `error` set when the file could not be written; the old file then stays.
    bool save(const SimState &state, QString *error = nullptr) const;

private:
    QString m_directory;
};

#pragma once

#include "quelvane_models/json_reader.h"

#include <QLocalServer>
#include <QString>
#include <string>
#include <vector>

class QuelvanedSim;

// The control socket: a Unix socket in the pipe directory, open to its owner only, taking
// one JSON command per connection and answering one JSON line.
class ControlServer {
public:
    explicit ControlServer(QuelvanedSim &sim);
    ~ControlServer();

    static QString socketPath();
    bool listen(QString *error);

private:
    void onConnection();

    QuelvanedSim &m_sim;
    QLocalServer m_server;
};

// Runs one control command ({"command": name, ...arguments}); answers {"ok": true,
// "result": ...} or {"ok": false, "error": text}.
Json runControlCommand(QuelvanedSim &sim, const Json &command);
// The names of the commands runControlCommand knows.
std::vector<std::string> controlCommandNames();

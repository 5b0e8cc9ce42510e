#pragma once

#include "quelvane_models/service_info.h"

#include <QCoro/QCoroTask>

struct CommandLine;
class OutputPrinter;
class RPCClient;

// One function per command, run on an open link. Each prints its answer and yields the exit
// status; a refusal or a failure is thrown (CommandFailure, or the service's typed errors).
struct CommandContext {
    const CommandLine &line;
    const OutputPrinter &out;
    RPCClient &client;
    const ServiceInfo &service;
};

QCoro::Task<int> runStatus(CommandContext context);
QCoro::Task<int> runConnect(CommandContext context);
QCoro::Task<int> runDisconnect(CommandContext context);
QCoro::Task<int> runNodes(CommandContext context);
QCoro::Task<int> runLogin(CommandContext context);
QCoro::Task<int> runLogout(CommandContext context);

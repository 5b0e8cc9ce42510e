#pragma once

#include <QCoro/QCoroTask>

struct CommandLine;
class OutputPrinter;

// Runs one command from the opening of the link to its closing and yields the exit status. Every
// failure ends here, printed with its status: nothing escapes to the event loop.
QCoro::Task<int> runCommand(const CommandLine &line, const OutputPrinter &out);

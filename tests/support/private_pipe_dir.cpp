/*
 * Swaps the pipe directory variable for a temporary one and puts the old state back afterwards.
 */
#include "tests/support/private_pipe_dir.h"

#include <optional>

PrivatePipeDir::PrivatePipeDir() : m_dir(QStringLiteral("/tmp/qvt-XXXXXX"))
{
    // qgetenv gives an empty value for an unset variable too, so this flag tells them apart.
    m_hadPrevious = qEnvironmentVariableIsSet("QUELVANE_PIPE_DIR");
    m_previous = qgetenv("QUELVANE_PIPE_DIR");
    qputenv("QUELVANE_PIPE_DIR", m_dir.path().toLocal8Bit());
}

PrivatePipeDir::~PrivatePipeDir()
{
    if (m_hadPrevious)
        qputenv("QUELVANE_PIPE_DIR", m_previous);
    else
        qunsetenv("QUELVANE_PIPE_DIR");
}

void usePrivatePipeDirForProcess()
{
    static std::optional<PrivatePipeDir> dir; // removed when the program ends
    if (!dir && !qEnvironmentVariableIsSet("QUELVANE_PIPE_DIR"))
        dir.emplace();
}

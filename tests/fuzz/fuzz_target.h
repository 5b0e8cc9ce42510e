#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

// The entry point every fuzz target defines. The same function runs under libFuzzer in a
// fuzzing build and under replay_main.cpp in the ordinary build, where it replays the
// committed corpus so that no input that once broke a parser can break it again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace fuzzing {

inline std::string text(const std::uint8_t *data, std::size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

// A broken promise of the code under test: abort, so that both libFuzzer and ctest see it.
[[noreturn]] void fail(const std::string &what);

} // namespace fuzzing

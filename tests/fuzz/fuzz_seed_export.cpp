// Writes seed inputs for the fuzz targets of the records and envelopes from the procedure
// tests' wire cases, one file per case: fuzz_seed_export CORPUS_DIR. Run it again when the
// wire cases change and commit what it writes.
#include "tests/procedures/wire_cases.h"

#include "quelvane_shared/rpc_procedure_name.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void write(const std::filesystem::path &file, const std::string &bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fileName(std::string label)
{
    std::replace_if(label.begin(), label.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return label;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    const auto &names = allRPCProcedureNames();
    int written = 0;
    for (const WireCase &c : wireCases()) {
        const auto name = rpcProcedureNameFromString(c.procedure);
        if (!name)
            continue;
        const auto index = static_cast<char>(std::find(names.begin(), names.end(), *name) - names.begin());
        const std::string label = fileName(c.label);
        write(corpus / "fuzz_responses" / ("seed_" + label), std::string(1, index) + c.answer);
        write(corpus / "fuzz_envelope" / ("seed_" + label),
              R"({"reqId":"0f6c2a9e-1b3d-4e5f-8a7b-9c0d1e2f3a4b","type":"procedure","data":)" + c.answer + "}");
        ++written;
    }
    std::printf("%d cases written\n", written);
    return 0;
}

// The byte stream of a link: UTF-16LE decoded across reads that may end anywhere, then cut into
// lines. The first byte chooses where the stream is cut in two; the result must not depend on it.
#include "tests/fuzz/fuzz_target.h"

#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/utf16_codec.h"

#include <vector>

namespace {

struct Split {
    std::vector<std::string> lines;
    std::string pending;
    std::size_t dropped = 0;
};

Split splitInTwo(const std::string &text, std::size_t cut)
{
    // A small limit, so that the fuzzer reaches the dropping of long lines.
    LineSplitter splitter(48);
    Split split;
    split.lines = splitter.feed(text.substr(0, cut));
    for (std::string &line : splitter.feed(text.substr(cut)))
        split.lines.push_back(std::move(line));
    split.pending = splitter.pending();
    split.dropped = splitter.droppedLines();
    return split;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t *bytes = data + 1;
    const std::size_t count = size - 1;
    const std::size_t cut = data[0] % (count + 1);

    utf16::StreamDecoder whole;
    const std::string text = whole.decode(bytes, count);
    utf16::StreamDecoder inParts;
    std::string joined = inParts.decode(bytes, cut);
    inParts.decodeAppend(bytes + cut, count - cut, joined);
    if (joined != text || inParts.hasPending() != whole.hasPending())
        fuzzing::fail("the decoded text depends on where the reads ended");

    // What the decoder yields is valid text: it survives the way back to the wire unchanged.
    const std::vector<std::uint8_t> encoded = utf16::encodeLE(text);
    if (utf16::StreamDecoder().decode(encoded.data(), encoded.size()) != text)
        fuzzing::fail("decoded text does not survive encoding");

    const std::size_t textCut = text.empty() ? 0 : data[0] % (text.size() + 1);
    const Split once = splitInTwo(text, 0);
    const Split twice = splitInTwo(text, textCut);
    if (once.lines != twice.lines || once.pending != twice.pending || once.dropped != twice.dropped)
        fuzzing::fail("the lines depend on where the text was cut");
    for (const std::string &line : once.lines)
        if (line.size() > 48 || line.find_first_of("\r\n") != std::string::npos)
            fuzzing::fail("a line is too long or holds a terminator");
    return 0;
}

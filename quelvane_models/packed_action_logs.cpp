/*
 * Stores many action-log entries compactly: a light line for each one, and its full JSON
 * compressed in blocks of 64. New entries gather as plain JSON in m_open, which becomes a block
 * when full. Reading finds the block by index, unpacks it into a one-block cache and parses the
 * entry afresh. This arithmetic needs every block to hold exactly 64 entries, in the same order as
 * the lines.
 */
#include "quelvane_models/packed_action_logs.h"

#include <stdexcept>

namespace {
// Entries per compressed block: large enough for the repeating keys and values to compress
// well, small enough that unpacking one entry stays well under a millisecond.
constexpr std::size_t kBlock = 64;
} // namespace

PackedActionLogs::PackedActionLogs() : m_texts(std::make_unique<SharedTexts>()) {}
// Defaulted here, where SharedTexts is complete, as destroying the unique_ptr requires.
PackedActionLogs::~PackedActionLogs() = default;
PackedActionLogs::PackedActionLogs(PackedActionLogs &&) noexcept = default;
PackedActionLogs &PackedActionLogs::operator=(PackedActionLogs &&) noexcept = default;

// The unique_ptr needs a deep copy; it stays null if the source was sealed. The unpacked-block
// cache is not copied.
PackedActionLogs::PackedActionLogs(const PackedActionLogs &other)
    : m_lines(other.m_lines), m_blocks(other.m_blocks), m_open(other.m_open),
      m_texts(other.m_texts ? std::make_unique<SharedTexts>(*other.m_texts) : nullptr)
{
}

PackedActionLogs &PackedActionLogs::operator=(const PackedActionLogs &other)
{
    if (this != &other)
        *this = PackedActionLogs(other);
    return *this;
}

void PackedActionLogs::append(const Json &entry)
{
    // Parsing comes first, so an invalid entry throws before anything is stored. The JSON is kept
    // as given, including members that ActionLog does not read.
    appendData(ActionLog::fromJson(entry), entry.dump());
}

void PackedActionLogs::append(const ActionLog &entry)
{
    appendData(entry, entry.toJson().dump());
}

void PackedActionLogs::appendData(const ActionLog &entry, std::string data)
{
    // The set is gone after seal() or after being moved from; lines added later share texts only
    // among themselves.
    if (!m_texts)
        m_texts = std::make_unique<SharedTexts>();
    m_lines.push_back(ActionLogLine::of(entry, m_texts.get()));
    m_open.push_back(std::move(data));
    if (m_open.size() == kBlock)
        packOpenBlock();
}

void PackedActionLogs::reserve(std::size_t entries)
{
    m_lines.reserve(entries);
    // Rounds up: 130 entries give 193 / 64 = 3 blocks.
    m_blocks.reserve((entries + kBlock - 1) / kBlock);
}

void PackedActionLogs::packOpenBlock()
{
    if (m_open.empty())
        return;
    // Compact JSON never holds a raw line break, so one separates the entries.
    QByteArray joined;
    for (const std::string &data : m_open) {
        joined.append(data.data(), static_cast<qsizetype>(data.size()));
        // The last entry gets its line break too, as dataAt finds entries by the break that ends
        // them.
        joined.append('\n');
    }
    QByteArray packed = qCompress(joined);
    packed.squeeze(); // qCompress leaves room for the worst case: as much as it was given
    m_blocks.push_back(std::move(packed));
    m_open.clear();
}

void PackedActionLogs::seal()
{
    // A partly filled block stays uncompressed: packing it short would shift the index of every
    // entry appended afterwards.
    if (m_open.size() == kBlock)
        packOpenBlock();
    m_open.shrink_to_fit();
    m_lines.shrink_to_fit();
    m_blocks.shrink_to_fit();
    // The lines keep their shared buffers alive without the set.
    m_texts.reset();
}

// The reference may point into the cache and is valid only until another block is read or the log
// changes. Though const, this rewrites the cache, so concurrent calls on one object need outside
// locking.
const std::string &PackedActionLogs::dataAt(std::size_t index) const
{
    const std::size_t block = index / kBlock;
    // With two blocks packed, index 130 falls in block 2 and is read from m_open at 130 - 128 = 2,
    // while index 70 is slot 6 of block 1.
    if (block >= m_blocks.size())
        return m_open.at(index - m_blocks.size() * kBlock);
    if (m_cachedBlock != static_cast<std::ptrdiff_t>(block)) {
        m_cached.clear();
        const QByteArray joined = qUncompress(m_blocks[block]);
        qsizetype start = 0;
        for (qsizetype end = joined.indexOf('\n'); end >= 0; end = joined.indexOf('\n', start)) {
            m_cached.emplace_back(joined.constData() + start, static_cast<std::size_t>(end - start));
            start = end + 1;
        }
        m_cachedBlock = static_cast<std::ptrdiff_t>(block);
    }
    // If the block could not be unpacked the cache is empty, and at() throws.
    return m_cached.at(index % kBlock);
}

ActionLog PackedActionLogs::at(std::size_t index) const
{
    if (index >= size())
        throw std::out_of_range("action log entry " + std::to_string(index) + " of " + std::to_string(size()));
    return ActionLog::fromJson(Json::parse(dataAt(index)));
}

std::vector<ActionLog> PackedActionLogs::unpacked() const
{
    std::vector<ActionLog> entries;
    entries.reserve(size());
    // Going in order unpacks each block only once, thanks to the cache.
    for (std::size_t i = 0; i < size(); ++i)
        entries.push_back(at(i));
    return entries;
}

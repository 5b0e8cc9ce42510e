#pragma once

#include "quelvane_models/action_log_line.h"

#include <QByteArray>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// A whole action log kept small: a line per entry with what a table shows, and each entry's
// full data compressed in blocks of a few dozen entries, unpacked again when one is asked for.
// A service keeping months of actions answers with tens of thousands of entries of a kilobyte
// or two each; packed they take a few hundred bytes.
class PackedActionLogs {
public:
    PackedActionLogs();
    ~PackedActionLogs();
    PackedActionLogs(const PackedActionLogs &);
    PackedActionLogs &operator=(const PackedActionLogs &);
    PackedActionLogs(PackedActionLogs &&) noexcept;
    PackedActionLogs &operator=(PackedActionLogs &&) noexcept;

    // Reads one entry as the service sends it; throws JsonParseError as ActionLog::fromJson.
    void append(const Json &entry);
    void append(const ActionLog &entry);
    void reserve(std::size_t entries);
    // Done appending: packs the last block and lets go of what appending needed.
    void seal();

    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    const std::vector<ActionLogLine> &lines() const { return m_lines; }
    const ActionLogLine &line(std::size_t index) const { return m_lines[index]; }
    // The whole entry, unpacked.
    ActionLog at(std::size_t index) const;
    std::vector<ActionLog> unpacked() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ActionLog;
        using difference_type = std::ptrdiff_t;

        const_iterator(const PackedActionLogs *logs, std::size_t index) : m_logs(logs), m_index(index) {}
        ActionLog operator*() const { return m_logs->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_index == other.m_index; }

    private:
        const PackedActionLogs *m_logs;
        std::size_t m_index;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    void appendData(const ActionLog &entry, std::string data);
    void packOpenBlock();
    const std::string &dataAt(std::size_t index) const;

    std::vector<ActionLogLine> m_lines;
    // Entries [k * kBlock, (k + 1) * kBlock) compressed, one entry's data per line.
    std::vector<QByteArray> m_blocks;
    // The entries after the last packed block, not packed yet.
    std::vector<std::string> m_open;
    std::unique_ptr<SharedTexts> m_texts;
    // The block unpacked last, kept for reading its neighbours.
    mutable std::ptrdiff_t m_cachedBlock = -1;
    mutable std::vector<std::string> m_cached;
};

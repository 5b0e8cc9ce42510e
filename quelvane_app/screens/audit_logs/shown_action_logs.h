/*
 * Gives a table's view of packed log entries without copying the store. A row number goes through
 * the order list to an entry index, and that index fetches either a reference to the kept line or
 * a whole entry by value. The store and the order are held by pointer, so both must outlive this
 * object, and later changes to them show through it.
 */
#pragma once

#include "quelvane_models/packed_action_logs.h"

#include <cstddef>
#include <iterator>
#include <vector>

// The action-log entries in the order a table shows them, read in place: a row's line as it is
// kept, its whole entry unpacked when asked for.
class ShownActionLogs {
public:
    ShownActionLogs(const PackedActionLogs &entries, const std::vector<int> &order)
        : m_entries(&entries), m_order(&order)
    {
    }

    std::size_t size() const { return m_order->size(); }
    bool empty() const { return m_order->empty(); }
    // With the order {2, 0, 1}, row 0 is entry 2. The row isn't checked and must be below size().
    std::size_t entryIndex(std::size_t row) const { return static_cast<std::size_t>((*m_order)[row]); }
    const ActionLogLine &line(std::size_t row) const { return m_entries->line(entryIndex(row)); }
    ActionLog operator[](std::size_t row) const { return m_entries->at(entryIndex(row)); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ActionLog;
        using difference_type = std::ptrdiff_t;

        const_iterator(const ShownActionLogs *rows, std::size_t row) : m_rows(rows), m_row(row) {}
        ActionLog operator*() const { return (*m_rows)[m_row]; }
        const_iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        // Compares rows alone, so both iterators must come from the same view.
        bool operator==(const const_iterator &other) const { return m_row == other.m_row; }

    private:
        const ShownActionLogs *m_rows;
        std::size_t m_row;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    const PackedActionLogs *m_entries;
    const std::vector<int> *m_order;
};

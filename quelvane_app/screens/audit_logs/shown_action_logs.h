#pragma once

#include "quelvane_models/action_log.h"

#include <cstddef>
#include <iterator>
#include <vector>

// The action-log entries in the order a table shows them, read in place: no entry is copied.
class ShownActionLogs {
public:
    ShownActionLogs(const std::vector<ActionLog> &entries, const std::vector<int> &order)
        : m_entries(&entries), m_order(&order)
    {
    }

    std::size_t size() const { return m_order->size(); }
    bool empty() const { return m_order->empty(); }
    const ActionLog &operator[](std::size_t row) const
    {
        return (*m_entries)[static_cast<std::size_t>((*m_order)[row])];
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ActionLog;
        using difference_type = std::ptrdiff_t;
        using pointer = const ActionLog *;
        using reference = const ActionLog &;

        const_iterator(const ShownActionLogs *rows, std::size_t row) : m_rows(rows), m_row(row) {}
        reference operator*() const { return (*m_rows)[m_row]; }
        pointer operator->() const { return &(*m_rows)[m_row]; }
        const_iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_row;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_row == other.m_row; }

    private:
        const ShownActionLogs *m_rows;
        std::size_t m_row;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    const std::vector<ActionLog> *m_entries;
    const std::vector<int> *m_order;
};

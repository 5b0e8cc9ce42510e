#pragma once

#include <cstddef>

// The state of the connect/disconnect button above a multi-route table.
enum class MultirouteSelectionStatus { connectAll, connectSelected, disconnectAll, disconnectSelected };

inline bool isConnectState(MultirouteSelectionStatus status)
{
    return status == MultirouteSelectionStatus::connectAll ||
           status == MultirouteSelectionStatus::connectSelected;
}

// The button of a table of `rows` rows with `selected` of them ticked. Only the table's own rows
// count: a route of another feature neither turns "Connect all" into "Disconnect all" nor is
// stopped by it. Ticked rows share one status, so the first ticked row tells whether the press
// starts or stops; with none ticked, it offers to start everything.
inline MultirouteSelectionStatus multirouteButtonState(std::size_t rows, std::size_t selected,
                                                       bool firstSelectedIdle)
{
    if (selected > 0 && selected == rows)
        return firstSelectedIdle ? MultirouteSelectionStatus::connectAll : MultirouteSelectionStatus::disconnectAll;
    if (selected > 0)
        return firstSelectedIdle ? MultirouteSelectionStatus::connectSelected
                                 : MultirouteSelectionStatus::disconnectSelected;
    return MultirouteSelectionStatus::connectAll;
}

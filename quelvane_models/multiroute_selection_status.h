#pragma once

#include <cstddef>

// The state of the connect/disconnect button above a multi-route table.
enum class MultirouteSelectionStatus { connectAll, connectSelected, disconnectAll, disconnectSelected };

inline bool isConnectState(MultirouteSelectionStatus status)
{
    return status == MultirouteSelectionStatus::connectAll ||
           status == MultirouteSelectionStatus::connectSelected;
}

// The button of a table of `rows` rows with `selected` of them ticked. With every row ticked,
// running rows are stopped, and idle rows are started unless every route of the client is
// active already (only routes of other features run, which stopping everything ends). With some
// ticked, it follows the first ticked row; with none, it offers to start everything.
inline MultirouteSelectionStatus multirouteButtonState(std::size_t rows, std::size_t selected,
                                                       bool firstSelectedIdle, bool allClientRoutesActive)
{
    if (selected > 0 && selected == rows)
        return !firstSelectedIdle || allClientRoutesActive ? MultirouteSelectionStatus::disconnectAll
                                                           : MultirouteSelectionStatus::connectAll;
    if (selected > 0)
        return firstSelectedIdle ? MultirouteSelectionStatus::connectSelected
                                 : MultirouteSelectionStatus::disconnectSelected;
    return MultirouteSelectionStatus::connectAll;
}

#pragma once

// The state of the connect/disconnect button above a multi-route table.
enum class MultirouteSelectionStatus { connectAll, connectSelected, disconnectAll, disconnectSelected };

inline bool isConnectState(MultirouteSelectionStatus status)
{
    return status == MultirouteSelectionStatus::connectAll ||
           status == MultirouteSelectionStatus::connectSelected;
}

#pragma once

#include <QString>
#include <optional>

struct QuelvaneEntity;

// Why a feature's auto-retry or kill-switch box may not change now, the first failing test
// first; none when the change is allowed. Nothing changes while the feature's route runs.
std::optional<QString> autoRetryRefusal(bool routeRunning, const QuelvaneEntity *account);
// The kill switch also needs auto retry on, and the plan that `needsVireth` names (Monra or
// higher otherwise).
std::optional<QString> killSwitchRefusal(bool routeRunning, bool autoRetryOn, const QuelvaneEntity *account,
                                         bool needsVireth);
// Start on boot: not while the route runs, and only from Monra up.
std::optional<QString> startOnBootRefusal(bool routeRunning, const QuelvaneEntity *account);

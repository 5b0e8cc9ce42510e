#pragma once

#include "quelvane_models/action_log_enums.h"

#include <QString>

// What the audit-log pages show for an entry's enumerations and counts, in the current language. The
// English labels of the models stay the keys the action log is sorted by.
namespace action_log_texts {

// "Created", "Connected", ... for the action's chip and the details dialog.
QString actionLabel(LogAction action);
// "Access" or "Services".
QString modeLabel(ConnectionMode mode);
// "SUCCESS", "FAILED" or "PARTIAL".
QString statusLabel(LogStatus status);

// "1 change", "3 changes".
QString changesCount(qsizetype count);
// "1 service", "5 services".
QString servicesCount(qsizetype count);
// "+ 2 more": the visited services a cell leaves out.
QString moreServices(qsizetype count);
// "5 visits".
QString visitsCount(qsizetype count);

} // namespace action_log_texts

#pragma once

// Every request and response record of the procedure catalogue, by area.
#include "quelvane_shared/procedures_access.h"
#include "quelvane_shared/procedures_ap_services.h"
#include "quelvane_shared/procedures_auto_retry.h"
#include "quelvane_shared/procedures_brimwall.h"
#include "quelvane_shared/procedures_local_users.h"
#include "quelvane_shared/procedures_logs.h"
#include "quelvane_shared/procedures_platform.h"
#include "quelvane_shared/procedures_routes.h"
#include "quelvane_shared/procedures_service.h"
#include "quelvane_shared/procedures_session.h"

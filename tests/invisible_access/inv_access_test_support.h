#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_models/quelvane_entity.h"
#include "quelvane_models/quelvane_route.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QVModal;
class QWidget;

// The small network the screen tests fetch: pu-capable nodes in Europe and Asia (one of them
// also a master), two more masters, and holonodes in Canada and Brazil.
namespace testnet {
inline constexpr const char *puGermany = "10.0.0.1";
inline constexpr const char *puFrance = "10.0.0.2";
inline constexpr const char *puJapan = "10.0.0.3";
inline constexpr const char *puChile = "10.0.0.4"; // also a master
inline constexpr const char *masterSweden = "10.0.1.1";
inline constexpr const char *masterNorway = "10.0.1.2";
inline constexpr const char *holoCanada = "10.0.2.1";
inline constexpr const char *holoBrazil = "10.0.2.2";
inline constexpr const char *holoCanada2 = "10.0.2.3";
inline constexpr const char *nowhere = "198.51.100.7"; // in no list

// A node as the service lists it; the city only when given.
Json node(const std::string &address, const std::string &country, const std::string &continent, double lat,
          double lng, bool master = false, const std::string &city = {});
std::vector<Json> puNodes();
std::vector<Json> masterNodes();
std::vector<Json> holoNodes();
} // namespace testnet

// A scripted service linked to the client that answers the Invisible Access fetch with the test
// network, no stored route constraint and the given auto-retry flags.
class InvAccessLink {
public:
    InvAccessLink();
    ~InvAccessLink();

    void answerRetryParams(bool autoRetry, bool killSwitch);
    void answerStoredConstraint(const std::optional<Json> &constraint);
    // Reloads the holder from the service.
    void fetch();

    PrivatePipeDir dir;
    FakeService service;
};

// Puts the state holders back to a fresh start, Invisible Access data included.
void resetInvisibleAccess();
// Signs an account of that plan in (none: nobody).
void signInWithPlan(std::optional<QuelvanePlanType> plan);
// The route table holds one privacy route with this status and, when given, these hops.
void setPrivacyRoute(UserRouteStatus status, const std::optional<std::string> &pu1 = {},
                     const std::optional<std::string> &holo = {});
// The route table holds no route.
void clearRoutes();
// An answer to "get_auto_reconnect_status": the first try, `delayMs` after now.
Json reconnectStatus(int delayMs);

// The entries of the select dialog open over `window`, and which one is marked (-1: none).
QStringList dialogEntries(QVModal *dialog);
int dialogMarkedEntry(QVModal *dialog);
void pickDialogEntry(QVModal *dialog, int index);
// Text of a rich-text label as the reader sees it, line breaks as "\n".
QString plainText(const QString &richText);

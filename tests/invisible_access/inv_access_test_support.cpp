/*
 * Gives the Invisible Access tests a scripted service and direct control over the app's shared
 * state. The link object registers its answers, starts listening and connects the one RPC client;
 * a fetch then carries the node lists, retry flags and stored constraint into the provider. A
 * changed answer reaches the provider only with another fetch. The account and route helpers skip
 * the service and write straight into the singleton providers, so their state outlives a test
 * until it is reset. The dialog helpers read and click what a screen shows.
 */
#include "inv_access_test_support.h"

#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_models/quelvane_user.h"
#include "tests/shell/holder_states.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/sync_await.h"

#include <QDateTime>
#include <QTest>
#include <QTextDocument>
#include <memory>

namespace testnet {
Json node(const std::string &address, const std::string &country, const std::string &continent, double lat,
          double lng, bool master, const std::string &city)
{
    Json location = Json::object();
    location["country"] = country;
    location["continent"] = continent;
    // Without a city the key is left out, not sent as an empty string.
    if (!city.empty())
        location["city"] = city;
    location["lat"] = lat;
    location["lng"] = lng;
    Json status = Json::object();
    status["active"] = true;
    Json node = Json::object();
    node["_id"] = "node-" + address;
    node["address"] = address;
    node["masterCompatible"] = master;
    node["status"] = status;
    node["location"] = location;
    return node;
}

std::vector<Json> puNodes()
{
    return {node(puGermany, "Germany", "Europe", 52.5, 13.4), node(puFrance, "France", "Europe", 48.9, 2.3),
            node(puJapan, "Japan", "Asia", 35.7, 139.7),
            node(puChile, "Chile", "South America", -33.4, -70.6, true)};
}

std::vector<Json> masterNodes()
{
    return {node(masterSweden, "Sweden", "Europe", 59.3, 18.1, true),
            node(puChile, "Chile", "South America", -33.4, -70.6, true),
            node(masterNorway, "Norway", "Europe", 59.9, 10.8, true)};
}

std::vector<Json> holoNodes()
{
    return {node(holoCanada, "Canada", "North America", 45.4, -75.7, false, "Ottawa"),
            node(holoBrazil, "Brazil", "South America", -15.8, -47.9, false, "Brasília"),
            node(holoCanada2, "Canada", "North America", 49.3, -123.1, false, "Vancouver")};
}
} // namespace testnet

namespace {
Json listAnswer(const std::vector<Json> &nodes)
{
    Json data = Json::object();
    data["list"] = Json::array();
    for (const Json &node : nodes) {
        data["list"].push_back(node);
    }
    return data;
}
} // namespace

InvAccessLink::InvAccessLink()
{
    service.onLines("get_nodes_list", [](const Json &request) {
        const std::string type = request.at("data").value("type", "");
        FakeService::Answer answer;
        // Any type other than "pu" or "master", a missing one included, gets the holonode list.
        answer.data = listAnswer(type == "pu"       ? testnet::puNodes()
                                 : type == "master" ? testnet::masterNodes()
                                                    : testnet::holoNodes());
        // The answer repeats the request's id, which ties it to the request it belongs to.
        return std::vector<std::string>{FakeService::answerLine(request.value("reqId", ""), answer)};
    });
    answerRetryParams(false, false);
    answerStoredConstraint(std::nullopt);
    // The answers are registered before listening starts, so even the first request finds them.
    service.listen();
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    service.waitForClient();
}

InvAccessLink::~InvAccessLink()
{
    // The client is reset while the service still exists: members are destroyed after this body,
    // the service first and its pipe directory last.
    RPCClient::instance().reset();
    settleAfterReset();
}

void InvAccessLink::answerRetryParams(bool autoRetry, bool killSwitch)
{
    Json params = Json::object();
    params["autoRetry"] = autoRetry;
    params["killSwitch"] = killSwitch;
    Json data = Json::object();
    data["autoRetryParams"] = params;
    service.onSuccess("get_inv_access_auto_retry", data);
}

void InvAccessLink::answerStoredConstraint(const std::optional<Json> &constraint)
{
    Json data = Json::object();
    // Having no stored constraint is answered as a success whose data lacks the key, not as null
    // or an error.
    if (constraint) {
        data["routeConstraint"] = *constraint;
    }
    service.onSuccess("get_access_route_constraint", data);
}

void InvAccessLink::fetch()
{
    syncAwait(InvisibleAccessProvider::instance().fetchData());
}

void resetInvisibleAccess()
{
    resetHolders();
    InvisibleAccessProvider &holder = InvisibleAccessProvider::instance();
    holder.setWaitingToConnect(false);
    holder.setCanToggleMap(true);
    GlobalProvider::instance().setPlatformRouteStarted(false);
}

void signInWithPlan(std::optional<QuelvanePlanType> plan)
{
    if (!plan) {
        // A null account stands for nobody signed in.
        AuthProvider::instance().setCurrentAccount(nullptr);
        return;
    }
    auto user = std::make_shared<QuelvaneUser>();
    user->id = "user-1";
    user->name = "Test User";
    user->planType = *plan;
    AuthProvider::instance().setCurrentAccount(user);
}

void setPrivacyRoute(UserRouteStatus status, const std::optional<std::string> &pu1,
                     const std::optional<std::string> &holo)
{
    QuelvaneRoute route;
    route.id = 7;
    route.status = status;
    route.mode = QuelvaneMode::privacy;
    route.pu1 = pu1;
    route.pr = holo;
    GlobalProvider &global = GlobalProvider::instance();
    // Clearing first makes this the only route. Listeners are told once, after the new route is
    // in, so they do not see the empty table in between.
    global.mutableRouteTable().clear();
    global.mutableRouteTable().put(route.id, route);
    global.notifyListeners();
}

void clearRoutes()
{
    GlobalProvider::instance().mutableRouteTable().clear();
    GlobalProvider::instance().notifyListeners();
}

Json reconnectStatus(int delayMs)
{
    Json data = Json::object();
    data["max_attempts"] = 5;
    data["current_attempt"] = 1;
    // This is local time with milliseconds and no UTC offset.
    data["time_of_last_attempt"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
    data["current_delay_ms"] = delayMs;
    return data;
}

QStringList dialogEntries(QVModal *dialog)
{
    QStringList texts;
    if (auto *select = qobject_cast<SelectDialog *>(dialog)) {
        for (int i = 0; i < select->entryCount(); ++i) {
            texts << select->entryText(i);
        }
    }
    return texts;
}

int dialogMarkedEntry(QVModal *dialog)
{
    auto *select = qobject_cast<SelectDialog *>(dialog);
    // A null dialog or one of another type skips the loop and gives -1, the same as no marked
    // entry.
    for (int i = 0; select && i < select->entryCount(); ++i) {
        if (select->isSelectedEntry(i)) {
            return i;
        }
    }
    return -1;
}

void pickDialogEntry(QVModal *dialog, int index)
{
    // A failed check marks the test as failed but returns only from this helper; the calling test
    // goes on.
    QVERIFY(clickSelectEntry(qobject_cast<SelectDialog *>(dialog), index));
}

QString plainText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
}

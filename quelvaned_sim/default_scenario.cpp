/*
 * Supplies the data the simulator has built in: a whole scenario as one JSON object, and a release
 * list made to fit a given version. Small helpers fill in the fields that entries of a kind share,
 * and the callers add what sets a single entry apart. Users refer to services by id, so the ids in
 * both lists have to agree. The nodes come from builtInNodes.
 */
#include "quelvaned_sim/scenario.h"

#include <cstdio>

namespace {

// SHA-256 digests of the demo passwords (the passwords themselves are in the README).
constexpr const char *kDemoPasswordDigest =
    "ff6389653f05e8bbb1b53c12d052e614553f40808c99f31c4795a0ac367ca3e9";
constexpr const char *kAdminPasswordDigest =
    "e2e27a2f0258c7665324561fe6d23953c9b80e74960ae60d2531c4c1211af750";
constexpr const char *kOperatorPasswordDigest =
    "3270ec8c384f5cdd97e5b4c0f95fc59e1fd63be564a6e0f5ef5700774fa8cc31";

// Every account made here shares the demo password digest. Keys that only some accounts have, such
// as token, totpSecret and services, are added by the caller afterwards.
Json user(const char *id, const char *name, const char *email, const char *plan)
{
    return Json{{"_id", id},    {"name", name},      {"email", email},
                {"plan", plan}, {"cancels", "none"}, {"passwordSha256", kDemoPasswordDigest}};
}

// An empty path leaves the key out, while an empty host is kept as an empty string.
Json localUri(const char *scheme, const char *host, const char *ip, int port, const char *path)
{
    Json uri = Json{{"scheme", scheme}, {"host", host}, {"ip", ip}, {"port", port}};
    if (*path)
        uri["path"] = path;
    return uri;
}

// "localIP" is read from the URI, so the two cannot disagree. The URI is copied into the list
// rather than moved, because its ip is still needed for that. A null `launch` stays in the entry
// as a null "clientLaunch".
Json service(const char *id, const char *nickname, const char *publicIp, Json uri, bool active, Json launch)
{
    return Json{{"_id", id},
                {"nickname", nickname},
                {"publicIP", publicIp},
                {"localURIs", Json::array({uri})},
                {"localIP", uri.value("ip", "")},
                {"status", {{"active", active}}},
                {"tenant", {{"_id", "tn-northwind"}, {"name", "Northwind Labs"}}},
                {"clientLaunch", std::move(launch)}};
}

// The tag is also the last part of the URL and, after "rel-", the id, so entries with different
// tags have different ids.
Json release(const std::string &tag, const char *status, const char *note)
{
    return Json{{"tag", tag},
                {"url", "https://downloads.quelvane.example/ornet/" + tag + "/"},
                {"platform", "desktop"},
                {"note", note},
                {"status", status},
                {"_id", "rel-" + tag}};
}

} // namespace

// Works out neighbouring versions from the given one. "1.4.2" gives 1.4.2 as latest, 1.4.2 and
// 1.4.1 as current, 1.5.0 as future and 0.9.0 as eol.
Json builtInReleases(const std::string &appVersion)
{
    int major = 1, minor = 0, patch = 0;
    // Parts that cannot be read keep their defaults: "2.3" counts as 2.3.0, and a text without a
    // leading number as 1.0.0. The latest entry still shows the text as it was given.
    std::sscanf(appVersion.c_str(), "%d.%d.%d", &major, &minor, &patch);
    auto tag = [](int a, int b, int c) {
        return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
    };
    Json latest = Json::array({release(appVersion, "latest", "Current release")});
    Json current = Json::array({release(appVersion, "current", "Current release")});
    // A version ending in .0 has no earlier patch, so "current" then holds a single entry.
    if (patch > 0)
        current.push_back(release(tag(major, minor, patch - 1), "current", "Still supported"));
    Json future = Json::array({release(tag(major, minor + 1, 0), "future", "Preview build")});
    // Major 0 stays at 0 instead of going down to -1.
    Json eol = Json::array({release(tag(major > 0 ? major - 1 : 0, 9, 0), "eol", "No longer supported")});
    return Json{{"latest", latest}, {"current", current}, {"future", future}, {"eol", eol}};
}

// Makes the object anew on each call, so a caller may change its result freely. The accounts
// differ on purpose in plan, sign-in data and services, so look at what an account is alone in
// having before changing it.
Json Scenario::builtInJson()
{
    Json users = Json::array();
    Json alice = user("6650a1c0a11ce00000000001", "Alice Moreau", "alice@quelvane.example", "Duskel");
    // The only account that has a token from the start.
    alice["token"] = "qvu-demo-alice-4f1c2a7e";
    users.push_back(alice);
    Json bob = user("6650a1c0a11ce00000000002", "Bob Okafor", "bob@quelvane.example", "Vireth-annual");
    // The only account with a one-time code secret.
    bob["totpSecret"] = "JBFHX9CSUMMI2IFV";
    users.push_back(bob);
    // Carol's plan opens every feature screen, so that each can be shown with her two services.
    Json carol = user("6650a1c0a11ce00000000003", "Carol Jensen", "carol@quelvane.example", "Duskel-monthly");
    // These ids must match the "_id" of entries in the services list below; both of these services
    // are active.
    carol["services"] = Json::array({"svc-wiki", "svc-mail"});
    users.push_back(carol);
    Json dave = user("6650a1c0a11ce00000000004", "Dave Lindqvist", "dave@quelvane.example", "Pexa");
    // Json::array keeps a lone id a list of one.
    dave["services"] = Json::array({"svc-wiki"});
    users.push_back(dave);
    // Written out instead of made with user(), which would add a password digest; this account is
    // marked for single sign-on and has none.
    Json erin = Json{{"_id", "6650a1c0a11ce00000000005"},
                     {"name", "Erin Castillo"},
                     {"email", "erin@sso.quelvane.example"},
                     {"plan", "Vireth-team"},
                     {"cancels", "none"},
                     {"sso", true}};
    users.push_back(erin);
    // Below the plan of the Anonymisation Platform and Services: their pages ask to upgrade.
    Json frank = user("6650a1c0a11ce00000000006", "Frank Osei", "frank@quelvane.example", "Monra-monthly");
    frank["services"] = Json::array({"svc-wiki", "svc-mail"});
    users.push_back(frank);

    // A device carries a token but, unlike a user, no email address and no password digest.
    Json devices = Json::array({Json{{"_id", "6650a1c0de0000000000000a"},
                                     {"name", "Lobby kiosk"},
                                     {"tenant", "Northwind Labs"},
                                     {"plan", "Monra-device"},
                                     {"token", "qvd-demo-lobby-kiosk-9b27"}}});

    // Together the six cover the cases a client can meet: the first four are active and the last
    // two are not, and the launch entry is null, "os" with a native URI, or "browser".
    Json services = Json::array();
    services.push_back(service("svc-wiki", "Team wiki", "203.0.113.201",
                               localUri("https", "wiki.northwind.internal", "10.20.0.12", 443, "/"), true,
                               nullptr));
    services.push_back(service("svc-mail", "Webmail", "203.0.113.202",
                               localUri("https", "mail.northwind.internal", "10.20.0.14", 443, "/owa"), true,
                               nullptr));
    services.push_back(service("svc-build", "Build server", "203.0.113.203",
                               localUri("ssh", "build.northwind.internal", "10.20.0.31", 22, ""), true,
                               Json{{"method", "os"}, {"nativeUri", "ssh://build.northwind.internal"}}));
    // There is no host name here, so the native URI uses the IP address, where the build server's
    // uses the host.
    services.push_back(service("svc-desktop", "Finance desktop", "203.0.113.204",
                               localUri("rdp", "", "10.20.0.45", 3389, ""), true,
                               Json{{"method", "os"}, {"nativeUri", "rdp://10.20.0.45"}}));
    services.push_back(service("svc-payroll", "Payroll", "203.0.113.205",
                               localUri("https", "payroll.northwind.internal", "10.20.0.52", 8443, "/login"),
                               false, nullptr));
    services.push_back(service("svc-cameras", "Site cameras", "203.0.113.206",
                               localUri("http", "", "10.20.0.77", 8080, "/live"), false,
                               Json{{"method", "browser"}}));

    // These accounts are apart from the users above: they go by username, keep their digest under
    // "hashedPassword", and have their own passwords. One is an administrator and one is not, so
    // both levels can be tried.
    Json webUsers = Json::array(
        {Json{{"username", "admin"}, {"isAdmin", true}, {"hashedPassword", kAdminPasswordDigest}},
         Json{{"username", "operator"}, {"isAdmin", false}, {"hashedPassword", kOperatorPasswordDigest}}});

    return Json{
        {"users", users},
        {"devices", devices},
        {"services", services},
        {"nodes", builtInNodes()},
        {"dataSources",
         // As a laptop lists them: the loopback and virtual ones among the adapters.
         Json::array({"local_traffic_capture", "network_interface_lo", "network_interface_docker0",
                      "network_interface_wlp2s0", "network_interface_enp0s31f6", "network_interface_virbr0",
                      "network_interface_eth0", "network_interface_wlan0"})},
        {"webUsers", webUsers},
        {"dnsServer", "9.9.9.9"},
        {"ssoPendingPolls", 3}};
}

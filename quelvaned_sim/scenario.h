#pragma once

#include "quelvane_models/json_reader.h"

#include <string>
#include <vector>

// An account of the network's platform that the stand-in service knows: a user signing in
// with e-mail and password (optionally with one-time codes or single sign-on), or a device.
struct ScenarioAccount {
    enum class Kind { user, device };
    Kind kind = Kind::user;
    std::string id;
    std::string name;
    std::string email;  // users only
    std::string tenant; // devices only
    std::string plan;   // plan text, for example a tier name followed by "-" and a variant
    std::string cancels;
    std::string passwordSha256; // empty: the account cannot sign in with a password
    std::string totpSecret;     // base32; empty: no one-time codes
    bool sso = false;
    std::string token;                 // a ready-made token for the pasted-token sign-in
    std::vector<std::string> services; // identifiers of the reachable services; empty: all
};

// What the stand-in service simulates: accounts, services, nodes, releases and data sources.
// Built in, or read from a scenario file whose top-level members replace the built-in ones.
struct Scenario {
    std::vector<ScenarioAccount> accounts;
    Json services = Json::array();  // tenant-access objects, as the platform lists them
    Json nodes = Json::array();     // node objects with "puCompatible" and "holonode" flags
    Json releases = Json::object(); // "latest", "current", "future", "eol"
    std::vector<std::string> dataSources;
    Json webUsers = Json::array(); // local users of the web mode at a fresh start
    std::string dnsServer;
    int ssoPendingPolls = 3;

    static Scenario builtIn();
    static Json builtInJson();
    // Throws JsonParseError when the document breaks the scenario's rules.
    static Scenario fromJson(const Json &document);
    // The built-in scenario with the file's members laid over it.
    static Scenario fromFile(const std::string &path);

    const ScenarioAccount *userByEmail(const std::string &email) const; // case-insensitive
    const ScenarioAccount *accountById(const std::string &id) const;
    const ScenarioAccount *accountByToken(const std::string &token) const;
    // Nodes of one list: "pu", "master" or "holonode".
    Json nodesOfKind(const std::string &kind) const;
    Json servicesFor(const ScenarioAccount &account) const;
    const Json *serviceById(const std::string &id) const;
};

// The built-in node table (at least 60 nodes on every inhabited continent).
Json builtInNodes();
// A generated network of `count` nodes for scale runs: the built-in cities again and again,
// each copy a little apart, addresses from the documentation ranges and then from the
// benchmarking range 198.18.0.0/15.
Json generatedNodes(int count);
inline constexpr int kMaxGeneratedNodes = 100000;
// Release lists that fit this build's own version: it is the latest release.
Json builtInReleases(const std::string &appVersion);

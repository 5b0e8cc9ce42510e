/*
 * Loads a scenario from a JSON document and answers lookups in it. The built-in scenario and a
 * scenario file both pass through fromJson, which checks the required members, so the lookups can
 * rely on them. Lookups of one account or service return pointers into the scenario's own lists,
 * valid while those lists stay unchanged, or null when nothing matches; the list queries return
 * copies.
 */
#include "quelvaned_sim/scenario.h"

#include "quelvane_config/config.h"
#include "quelvaned_sim/plain_text.h"

#include <QFile>

namespace {

using namespace json_reader;

std::vector<std::string> stringList(const Json &object, const std::string &key)
{
    std::vector<std::string> out;
    // An absent list reads as empty, but one item that is not a string rejects the whole document.
    if (isAbsent(object, key))
        return out;
    for (const auto &item : requireArray(object, key)) {
        if (!item.is_string())
            throw JsonParseError(key, "expected a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

ScenarioAccount readAccount(const Json &json, ScenarioAccount::Kind kind)
{
    requireObject(json, kind == ScenarioAccount::Kind::user ? "users" : "devices");
    ScenarioAccount a;
    // The kind comes from the list an entry stands in, not from the entry itself. It decides which
    // members are required: an e-mail for a user, a tenant for a device.
    a.kind = kind;
    a.id = requireString(json, "_id");
    a.name = requireString(json, "name");
    a.plan = requireString(json, "plan");
    if (kind == ScenarioAccount::Kind::user) {
        a.email = requireString(json, "email");
        a.cancels = optionalString(json, "cancels").value_or("");
        a.passwordSha256 = optionalString(json, "passwordSha256").value_or("");
        a.totpSecret = optionalString(json, "totpSecret").value_or("");
        a.sso = optionalBool(json, "sso").value_or(false);
    } else {
        a.tenant = requireString(json, "tenant");
    }
    a.token = optionalString(json, "token").value_or("");
    a.services = stringList(json, "services");
    return a;
}

void checkNode(const Json &node)
{
    // The values are dropped: these calls matter because they throw when a member is missing or
    // mistyped. The "holonode" and "puCompatible" flags are not required, and nodesOfKind supplies
    // their defaults.
    requireObject(node, "nodes");
    requireString(node, "_id");
    requireString(node, "address");
    requireBool(node, "masterCompatible");
    requireBool(requireObjectMember(node, "status"), "active");
    const Json &location = requireObjectMember(node, "location");
    requireString(location, "country");
    requireString(location, "continent");
    requireNumber(location, "lat");
    requireNumber(location, "lng");
}

} // namespace

Scenario Scenario::builtIn()
{
    return fromJson(builtInJson());
}

Scenario Scenario::fromJson(const Json &document)
{
    requireObject(document, "scenario");
    Scenario s;
    for (const auto &u : requireArray(document, "users"))
        s.accounts.push_back(readAccount(u, ScenarioAccount::Kind::user));
    // Devices may be left out of the document; users, services and nodes may not.
    if (!isAbsent(document, "devices")) {
        for (const auto &d : requireArray(document, "devices"))
            s.accounts.push_back(readAccount(d, ScenarioAccount::Kind::device));
    }
    s.services = requireArray(document, "services");
    for (const auto &service : s.services) {
        requireObject(service, "services");
        requireString(service, "_id");
        requireString(service, "nickname");
    }
    s.nodes = requireArray(document, "nodes");
    for (const auto &node : s.nodes)
        checkNode(node);
    s.releases = isAbsent(document, "releases") ? builtInReleases(Config::APP_VERSION())
                                                : requireObjectMember(document, "releases");
    s.dataSources = stringList(document, "dataSources");
    s.webUsers = isAbsent(document, "webUsers") ? Json::array() : requireArray(document, "webUsers");
    s.dnsServer = optionalString(document, "dnsServer").value_or("9.9.9.9");
    // With the default, an unapproved single sign-on is answered as pending three times before it
    // completes.
    s.ssoPendingPolls = static_cast<int>(optionalInt(document, "ssoPendingPolls").value_or(3));
    return s;
}

Scenario Scenario::fromFile(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw JsonParseError("scenario", "cannot read " + path);
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // the next check catches both bad syntax and a wrong top level.
    Json overlay = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!overlay.is_object())
        throw JsonParseError("scenario", path + " is not a JSON object");
    Json document = builtInJson();
    // Whole members are replaced, not merged: a file with only "nodes" keeps the built-in users
    // and services but none of the built-in nodes. The checks run on the combined document.
    for (auto it = overlay.begin(); it != overlay.end(); ++it)
        document[it.key()] = it.value();
    return fromJson(document);
}

const ScenarioAccount *Scenario::userByEmail(const std::string &email) const
{
    const auto wanted = asciiLower(email);
    for (const auto &a : accounts) {
        // Devices are skipped because their e-mail is empty and would match an empty search. If
        // two users share an address, the first one wins.
        if (a.kind == ScenarioAccount::Kind::user && asciiLower(a.email) == wanted)
            return &a;
    }
    return nullptr;
}

const ScenarioAccount *Scenario::accountById(const std::string &id) const
{
    for (const auto &a : accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

const ScenarioAccount *Scenario::accountByToken(const std::string &token) const
{
    // Accounts without a ready-made token hold an empty one, so without this check an empty token
    // would match the first of them.
    if (token.empty())
        return nullptr;
    for (const auto &a : accounts) {
        if (a.token == token)
            return &a;
    }
    return nullptr;
}

Json Scenario::nodesOfKind(const std::string &kind) const
{
    Json list = Json::array();
    for (const auto &node : nodes) {
        // A kind other than "master" or "holonode" is treated as "pu". For those two lists a node
        // without the flag counts as fitting, while a master node needs its flag set.
        const bool fits = kind == "master"     ? node.value("masterCompatible", false)
                          : kind == "holonode" ? node.value("holonode", true)
                                               : node.value("puCompatible", true);
        if (fits)
            list.push_back(node);
    }
    return list;
}

Json Scenario::servicesFor(const ScenarioAccount &account) const
{
    // An account that lists no services may reach all of them.
    if (account.services.empty())
        return services;
    Json list = Json::array();
    // The result follows the order of the scenario's services, not the account's list, and an id
    // that matches no service adds nothing.
    for (const auto &service : services) {
        for (const auto &id : account.services) {
            if (service.value("_id", "") == id)
                list.push_back(service);
        }
    }
    return list;
}

const Json *Scenario::serviceById(const std::string &id) const
{
    for (const auto &service : services) {
        if (service.value("_id", "") == id)
            return &service;
    }
    return nullptr;
}

// quelvane nodes: the network's nodes as the window's node cache holds them, with the lists
// (hence the hops) each appears in.
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/command_line.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/country_table.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/signed_in_account.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

// This order is also the order of the names in the LISTS column and in the JSON "lists" array.
constexpr std::array<QuelvaneNodeCompat, 3> kLists = {QuelvaneNodeCompat::pu, QuelvaneNodeCompat::master,
                                                      QuelvaneNodeCompat::holonode};

// `node` points into the vector `nodes` of runNodes and owns nothing, so that vector must stay
// unchanged while rows exist.
struct NodeRow {
    const QuelvaneNode *node = nullptr;
    std::vector<std::string> lists;
    std::optional<std::string> countryCode;
};

// Fills up with spaces on the right; text already as long as `width` is returned whole, never cut.
std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

// The separator goes before each part but the first, recognised by the text still being empty: "a"
// and "b" with "," give "a,b", and no parts give an empty string.
std::string joined(const std::vector<std::string> &parts, const char *separator)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

} // namespace

QCoro::Task<int> runNodes(CommandContext context)
{
    const CountryTable &countries = CountryTable::instance();
    std::optional<std::string> wanted;
    // Resolved before the service is asked anything, so an unknown country is reported as a usage
    // error even when nobody is signed in.
    if (context.line.country) {
        wanted = countries.codeFor(*context.line.country);
        if (!wanted) {
            throw CommandFailure(ExitCode::usage, "Unknown country " + *context.line.country +
                                                      ": give a two-letter code such as DE");
        }
    }
    co_await requireSignedIn(context.client);
    const QuelvaneNodePool pool = co_await context.client.getNodePool();
    const std::vector<QuelvaneNode> nodes = pool.allNodes();

    // A network may list tens of thousands of nodes: each list is looked up by address.
    std::array<std::unordered_set<std::string>, kLists.size()> members;
    // members[i] holds the addresses of kLists[i]; the loop over the rows below relies on the
    // shared index.
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        for (const QuelvaneNode &node : pool.list(kLists[i]))
            members[i].insert(node.address);
    }
    std::vector<NodeRow> rows;
    for (const QuelvaneNode &node : nodes) {
        NodeRow row{&node, {}, countries.codeOf(node.country)};
        // Both sides are optional: a node whose country has no code compares unequal to any wanted
        // code and is left out. Without a wanted country every node stays.
        if (wanted && row.countryCode != wanted)
            continue;
        for (std::size_t i = 0; i < kLists.size(); ++i) {
            if (members[i].contains(node.address))
                row.lists.push_back(toString(kLists[i]));
        }
        rows.push_back(std::move(row));
    }

    Json listed = Json::array();
    // 7 is the length of both headings, ADDRESS and COUNTRY. The columns only grow from there:
    // with a longest address of 15 characters the address column is 15 wide.
    std::size_t addressWidth = 7;
    std::size_t countryWidth = 7;
    for (const NodeRow &row : rows) {
        addressWidth = std::max(addressWidth, row.node->address.size());
        countryWidth = std::max(countryWidth, row.node->country.size());
    }
    // With no rows the heading is left out and only the count line is printed.
    if (!rows.empty()) {
        context.out.line(padded("ADDRESS", addressWidth) + "  " + padded("COUNTRY", countryWidth) +
                         "  CODE  " + padded("CONTINENT", 13) + "  " + padded("STATE", 8) + "  LISTS");
    }
    // One pass builds both forms. The printer drops whichever was not asked for, so the loop need
    // not know about --json.
    for (const NodeRow &row : rows) {
        const QuelvaneNode &node = *row.node;
        // An unknown code shows as "-" in the text, while the JSON entry below holds null.
        context.out.line(padded(node.address, addressWidth) + "  " + padded(node.country, countryWidth) +
                         "  " + padded(row.countryCode.value_or("-"), 4) + "  " + padded(node.continent, 13) +
                         "  " + padded(node.active ? "active" : "down", 8) + "  " + joined(row.lists, ","));
        Json entry = Json::object();
        entry["address"] = node.address;
        entry["id"] = node.id;
        entry["country"] = node.country;
        entry["countryCode"] = row.countryCode ? Json(*row.countryCode) : Json(nullptr);
        entry["continent"] = node.continent;
        entry["active"] = node.active;
        entry["lists"] = row.lists;
        listed.push_back(std::move(entry));
    }
    // One row gives "1 node", and 0 or 2 give "nodes". The country is named as the listed nodes
    // spell it; with no row to take it from, the table's name for the wanted code is used.
    context.out.line(std::to_string(rows.size()) + (rows.size() == 1 ? " node" : " nodes") +
                     (wanted
                          ? " in " + (rows.empty() ? countries.nameOf(*wanted) : rows.front().node->country)
                          : std::string()));
    context.out.document(Json{{"nodes", listed}});
    co_return static_cast<int>(ExitCode::done);
}

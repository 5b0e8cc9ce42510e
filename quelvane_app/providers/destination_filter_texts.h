#pragma once

#include "quelvane_app/providers/single_flight.h"
#include "quelvane_models/quelvane_platform_destination_constraints.h"

#include <QCoro/QCoroTask>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The service's printed lines of sets of destination filters, asked once per distinct set:
// a table redrawn on every change would otherwise ask for every row each time. Callers that
// come while a set is being printed share that request. A failed print is remembered (so that
// it is reported once) until forgetFailures().
class DestinationFilterTexts {
public:
    using Filters = std::vector<QuelvanePlatformDestinationConstraints>;

    // The lines printed for these filters, none when not printed (yet).
    std::optional<std::vector<std::string>> find(const Filters &filters) const;
    bool isPending(const Filters &filters) const;
    bool hasFailed(const Filters &filters) const;
    // The lines, from the service unless known; rethrows a remembered failure.
    QCoro::Task<std::vector<std::string>> lines(Filters filters);
    void forgetFailures();
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        std::optional<std::vector<std::string>> lines;
        std::exception_ptr failure;
        SingleFlight print;
    };
    static std::string keyOf(const Filters &filters);
    QCoro::Task<void> print(std::shared_ptr<Entry> entry, Filters filters);

    std::map<std::string, std::shared_ptr<Entry>> m_entries;
};

// Probe: the size of the daily log file after a day of an idle client. The client sits on the
// Invisible Access screen and refreshes at the default period: three node lists, the stored
// route constraint and the auto-retry settings, and the route table, every 30 seconds for 24
// hours; once every two hours a node list changes. The link is an in-process transport and the
// clock of the link-traffic log is simulated, so the day takes seconds. The day is run once with
// every request and answer written in full (as the client did before), once with each unchanged
// answer on a line of its own, and once as the client does now, and the bytes of each file are
// printed against the goal of less than 1 MB for an idle day.
//
//   probe_idle_day_log [--hours 24] [--period 30]
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_rotation.h"
#include "tests/support/fake_service.h"
#include "tests/support/sync_await.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

namespace {

constexpr qint64 kGoalBytes = 1000 * 1000;
constexpr int kNodesPerList = 11; // about 2.2 KB a list, as measured on a real client

Json node(const std::string &role, int i, int load)
{
    return Json{{"_id", "65f1c0de" + role + std::to_string(1000 + i)},
                {"address", "185.12." + std::to_string(40 + i) + "." + std::to_string(7 * i + 3)},
                {"masterCompatible", role == "master"},
                {"status", {{"active", true}, {"load", load}}},
                {"location",
                 {{"country", i % 2 ? "Germany" : "France"},
                  {"continent", "Europe"},
                  {"lat", 50.1109 + i * 0.5},
                  {"lng", 8.6821 - i * 0.25}}},
                {"rank", i % 5}};
}

// The service as an idle client sees it: the same answers, but for a node list that changes
// now and then.
class IdleService {
public:
    void setHour(int hour) { m_hour = hour; }

    // Answers every request sent since the last call.
    void answerAll(InProcessTransport &transport)
    {
        while (m_answered < transport.sent().size()) {
            const Json request = Json::parse(transport.sent()[m_answered++]);
            Json envelope{{"reqId", request["reqId"]}, {"type", "procedure"}, {"data", answerTo(request)}};
            transport.deliver(envelope.dump());
        }
    }

    std::size_t nodeListBytes(const std::string &role) const
    {
        return answerTo(nodeRequest(role)).dump().size();
    }

private:
    static Json nodeRequest(const std::string &role)
    {
        return Json{{"procedure", "get_nodes_list"}, {"data", {{"type", role}}}};
    }

    Json answerTo(const Json &request) const
    {
        const std::string procedure = request["procedure"];
        if (procedure == "get_nodes_list") {
            const std::string role = request["data"]["type"];
            Json list = Json::array();
            for (int i = 0; i < kNodesPerList; ++i)
                list.push_back(node(role, i, i == 0 && role == "pu" ? 10 + m_hour / 2 : 20 + i));
            return Json{{"list", std::move(list)}};
        }
        if (procedure == "get_access_route_constraint") {
            const Json automatic = Json{{"node", nullptr}, {"country", nullptr}, {"continent", nullptr}};
            return Json{{"routeConstraint",
                         {{"pu1", automatic},
                          {"pu2", automatic},
                          {"ps1", automatic},
                          {"ps2", automatic},
                          {"pr", {{"node", nullptr}, {"country", "Germany"}, {"continent", nullptr}}},
                          {"start_on_boot", false}}}};
        }
        if (procedure == "get_inv_access_auto_retry")
            return Json{{"autoRetryParams", {{"autoRetry", true}, {"killSwitch", false}}}};
        if (procedure == "get_all_routes")
            return Json{{"routes", Json::array()}};
        return Json::object();
    }

    int m_hour = 0;
    std::size_t m_answered = 0;
};

struct Outcome {
    qint64 bytes = 0;
    qint64 lines = 0;
};

// One refresh of the Invisible Access screen, and the route table.
void refresh(RPCClient &client, InProcessTransport &transport, IdleService &service)
{
    auto pu = client.getListSnodes();
    auto master = client.getListMaster();
    auto holo = client.getListHolo();
    service.answerAll(transport);
    syncAwait(std::move(pu));
    syncAwait(std::move(master));
    syncAwait(std::move(holo));
    auto stored = client.getAccessRoute();
    service.answerAll(transport);
    syncAwait(std::move(stored));
    auto retry = client.getInvAccessAutoRetryParams();
    service.answerAll(transport);
    syncAwait(std::move(retry));
    auto routes = client.getAllRoutes();
    service.answerAll(transport);
    syncAwait(std::move(routes));
}

Outcome simulateDay(int hours, int periodSeconds, bool collapsing,
                    LinkTrafficLog::Clock::duration reportPeriod)
{
    QTemporaryDir dir;
    // No cap here: the probe shows how much a day writes; the cap only bounds the damage.
    DailyLogFile::install(dir.path(), 7, std::numeric_limits<qint64>::max());
    auto &client = RPCClient::instance();
    LinkTrafficLog::Clock::time_point now;
    client.trafficLog().setCollapsing(collapsing);
    client.trafficLog().setQuietReportPeriod(reportPeriod);
    client.trafficLog().setClock([&now] { return now; });
    auto transport = std::make_shared<InProcessTransport>();
    syncAwait(client.start(transport));
    IdleService service;
    const int refreshes = hours * 3600 / periodSeconds;
    for (int i = 0; i < refreshes; ++i) {
        now = LinkTrafficLog::Clock::time_point() + std::chrono::seconds(i * periodSeconds);
        service.setHour(i * periodSeconds / 3600);
        refresh(client, *transport, service);
    }
    client.reset();
    DailyLogFile::uninstall();

    Outcome outcome;
    const auto files = QDir(dir.path()).entryInfoList(QDir::Files);
    for (const auto &file : files) {
        QFile log(file.filePath());
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = log.readAll();
        outcome.bytes += text.size();
        outcome.lines += text.count('\n');
    }
    return outcome;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"hours", "simulated hours", "H", "24"});
    parser.addOption({"period", "refresh period in seconds", "S", "30"});
    parser.process(app);
    const int hours = parser.value("hours").toInt();
    const int period = parser.value("period").toInt();
    logger().setStandardOutputEnabled(false);
    setTimestampEnabled(false);

    IdleService service;
    std::printf("idle client: %d refreshes (every %d s for %d h), 6 requests each; node lists of %zu, %zu "
                "and %zu bytes\n",
                hours * 3600 / period, period, hours, service.nodeListBytes("pu"),
                service.nodeListBytes("master"), service.nodeListBytes("holonode"));
    std::printf("%14s %10s  %s\n", "bytes", "lines", "daily log");
    struct Run {
        const char *name;
        bool collapsing;
        LinkTrafficLog::Clock::duration reportPeriod;
    };
    const Run runs[] = {
        {"before: every request and answer in full", false, LinkTrafficLog::kQuietReportPeriod},
        {"each unchanged answer on a short line of its own", true, LinkTrafficLog::Clock::duration::zero()},
        {"after: unchanged answers counted once per report period", true, LinkTrafficLog::kQuietReportPeriod},
    };
    Outcome after;
    for (const Run &run : runs) {
        after = simulateDay(hours, period, run.collapsing, run.reportPeriod);
        std::printf("%14lld %10lld  %s\n", static_cast<long long>(after.bytes),
                    static_cast<long long>(after.lines), run.name);
    }
    std::printf("goal: under %lld bytes a day: %s (cap of a day's file: %lld bytes)\n",
                static_cast<long long>(kGoalBytes), after.bytes < kGoalBytes ? "met" : "missed",
                static_cast<long long>(DailyLogFile::kDefaultSizeCap));
    return after.bytes < kGoalBytes ? 0 : 1;
}

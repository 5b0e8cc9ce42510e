#pragma once

#include "quelvane_models/json_reader.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"

#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the route-table holders' tests share (the platform's routes, the services' rows): short
// timings and a private preferences file for the run; for each case fresh holders, a scripted
// service linked to the client with the answers both tables start from, and a window whose
// alerts the case reads.
class RouteTableHolderFixture {
protected:
    // From initTestCase.
    void prepareRun();
    // From init: fresh holders and a linked service answering as a fresh account does.
    void start();
    // From cleanup.
    void finish();

    // A new service linked to the client (the old one is dropped first), answering as start() does.
    void connectService();

    // Every later request of the procedure fails with this error.
    void failWith(const std::string &procedure, const std::string &errorClass, const Json &data);
    static std::string answerLine(const Json &request, const Json &data);
    static std::string errorLine(const Json &request, const std::string &errorClass, const Json &data);
    // The routes the client asked to stop, in order.
    std::vector<std::int64_t> stoppedRoutes() const;

    QTemporaryDir m_dir;
    PrivatePipeDir m_pipes;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<TestWindow> m_window;

private:
    void answerPlatformRoutes();
    void answerServiceRoutes();
};

#pragma once

#include "quelvane_models/service_info.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

// The link to the service for one command, beside any other client (the window): opened first,
// closed as soon as the command is done. What cannot be reached or used ends the command with
// ExitCode::noService.
class ServiceLink {
public:
    // How long the service may take to answer the first request.
    static constexpr std::chrono::milliseconds kFirstAnswerWait{5000};

    ServiceLink();
    ~ServiceLink();
    ServiceLink(const ServiceLink &) = delete;
    ServiceLink &operator=(const ServiceLink &) = delete;

    // Opens the pipes and asks the service who it is. Throws CommandFailure(noService) when no
    // service hosts the pipes, another user does, it does not answer, or it is of another build.
    QCoro::Task<ServiceInfo> open();
    QCoro::Task<void> close();

    // The failure a command ended with, as the link sees it: a lost link or an unreadable or
    // late answer is ExitCode::noService; none for a failure of another kind.
    std::optional<std::string> linkFailure(const std::exception_ptr &error) const;

private:
    QTimer m_firstAnswer;
    std::shared_ptr<bool> m_lost = std::make_shared<bool>(false);
    bool m_gaveUpWaiting = false;
};

#pragma once

#include "quelvane_app/utils/mail_composer.h"

#include <vector>

// A mail program for tests: it keeps every mail handed to it and answers `outcome`.
class RecordingMailComposer : public MailComposer {
public:
    QCoro::Task<MailOutcome> compose(MailMessage message) override
    {
        mails.push_back(message);
        co_return outcome;
    }
    std::vector<MailMessage> mails;
    MailOutcome outcome = MailOutcome::handedOver;
};

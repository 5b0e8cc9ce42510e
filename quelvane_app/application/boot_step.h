#pragma once

#include <QString>

// What a running boot waits for, so that a slow service shows as a named wait rather than a
// bare spinner.
enum class BootStep {
    none,       // no boot running, or one past its service calls
    connecting, // opening the link to the service
    readingConfiguration,
    checkingIdentity, // service information, identity check and route table
    checkingSession,  // stored token and its verification
    checkingVersion,
    loadingAccount, // the signed-in user's or device's record and the first screen's mode
};

// The step in the current catalogue language; empty for none.
QString bootStepText(BootStep step);

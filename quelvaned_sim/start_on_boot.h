#pragma once

struct SimContext;

// Starts the routes whose stored definitions ask to start with the service, for the
// application mode the service is in, when an account is signed in.
void startRoutesOnBoot(SimContext &ctx);

// A program that speaks to the service through the link library alone, as a command line would:
// it links nothing of the window side.
#include "quelvane_app/rpc_client/rpc_client.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    RPCClient &client = RPCClient::instance();
    client.setLinkLostHandler([] {});
    return client.userSignup() ? 1 : 0; // no opener installed: nothing opens
}

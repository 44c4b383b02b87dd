// Serves the sample pages over HTTP, to this machine only.
#pragma once

#include "platform/base/Types.h"

#include <memory>

class CSimulatedFeed;
class QHttpServer;

class CPageServer
{
public:
    // The pages of `dataFolder` take the place of the sample ones.
    CPageServer(CString dataFolder, const CSimulatedFeed& feed);
    ~CPageServer();

    // The first call starts the server. Empty when no port is to be had.
    CString GetAddress();

private:
    CString m_dataFolder;
    const CSimulatedFeed& m_feed;
    std::unique_ptr<QHttpServer> m_server;
    CString m_address;
};

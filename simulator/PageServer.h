// Serves the sample pages over HTTP, to this machine only.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <memory>

class CSimulatedFeed;
class QHttpServer;

class CPageServer
{
public:
    // Gives a page, its placeholders expanded, the figures that the server works out for the account.
    using Figures = std::function<CString(const CString& path, const CString& accountId, CString page)>;

    // The pages of `dataFolder` take the place of the sample ones.
    CPageServer(CString dataFolder, const CSimulatedFeed& feed, Figures figures);
    ~CPageServer();

    // The first call starts the server. Empty when no port is to be had.
    CString GetAddress();

private:
    CString m_dataFolder;
    const CSimulatedFeed& m_feed;
    Figures m_figures;
    std::unique_ptr<QHttpServer> m_server;
    CString m_address;
};

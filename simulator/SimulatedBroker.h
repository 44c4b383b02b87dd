// The simulated broker: a trade server and a quote feed for one invented customer, inside this process.
#pragma once

#include "platform/base/Export.h"
#include "platform/proxy/TSObject.h"
#include "platform/trade/TradeNotify.h"
#include "simulator/Customer.h"
#include "simulator/OrderBook.h"
#include "simulator/SimulatedFeed.h"

class CSimulatedServer;

struct SimulatorOptions
{
    CString dataFolder = {}; // its files take the place of the sample ones
    bool movingQuotes = false;
    bool automaticFills = false; // otherwise nothing fills but through COrderBook::Fill
    int latencyMilliseconds = 0; // on the Clock; with 0 the event loop alone delivers the answers
};

// In place of a service name: every service that has no setting of its own.
inline constexpr const char* kAllServices = "*";

// Plugs a connected trade service and the quote feed into the platform for as long as it lives.
class QV_EXPORT CSimulatedBroker
{
public:
    explicit CSimulatedBroker(const SimulatorOptions& options = {});
    CSimulatedBroker(const CSimulatedBroker&) = delete;
    CSimulatedBroker& operator=(const CSimulatedBroker&) = delete;
    ~CSimulatedBroker();

    // The host then tells its views and the trade bar. Disconnecting cancels the requests that are waiting.
    void Connect();
    void Disconnect();
    bool IsConnected() const;

    // No answer or event is on its way. Held requests do not count.
    bool IsIdle() const;

    COrderBook& Book();
    CSimulatedFeed& Feed();
    // The trade server's clock, which the times of its replies and of its orders read.
    CTime ServerNow();

    // "http://127.0.0.1:port", under which the sample pages are served. The first call starts the page server.
    CString GetPageAddress();

    // For tests: what a service does from now on, typed queries and look-ups included.

    // The text may hold the placeholders and row filters of a sample file.
    void SetReply(const CString& service, CString text);
    void SetError(const CString& service, int code, CString message = {});
    void SetHandler(const CString& service, std::function<TSReply(const ITSRequest&)> handler);
    // The request finishes without a result.
    void SetNoResult(const CString& service);
    // The request is not taken at all.
    void SetRefused(const CString& service);
    // The request is held until ReleaseHeldRequests.
    void SetSilent(const CString& service);
    // Back to the sample answer; kAllServices clears every setting.
    void ClearReply(const CString& service = kAllServices);
    // From now on every order ticket gets that receipt, a refusal or the number of an order taken, and nothing enters
    // the book; nullopt ends that.
    void SetTicketReceipt(std::optional<KXP_ORDER_RECEIPT> receipt);

    // Answers the held requests late, from the event loop, as their service would now if it were not silent.
    void ReleaseHeldRequests();
    // Every reply text passes through the function; null ends that.
    void SetReplyTransform(std::function<CString(const CString& service, const CString& text)> transform);

    // Reaches the notify windows at once. An empty service id is filled in.
    void PushTradeEvent(TradeNotifyKind kind, TradeNotifyRecord record);

    // What has been received, oldest first. Look-ups are not among the requests.
    const std::vector<std::shared_ptr<const ITSRequest>>& GetRequests() const;
    const std::vector<KXP_ORDER_TICKET>& GetTickets() const;
    void ClearReceived();

private:
    std::shared_ptr<CSimulatedServer> m_server;
};

/*
 * Wires a CSimulatedServer into the platform's trade services and forwards to it what a test sets
 * or asks. The constructor registers the server, makes its service active and then connects; the
 * destructor takes the service and the feed out of the platform only where they are still this
 * broker's own. The settings live in the server, as behaviours, answers, a transform and a ticket
 * receipt.
 */
#include "simulator/SimulatedBroker.h"

#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "simulator/SimulatedServer.h"

CSimulatedBroker::CSimulatedBroker(const SimulatorOptions& options)
    : m_server(std::make_shared<CSimulatedServer>(options))
{
    CTradeServiceInterface service = Customer::DescribeService();
    service.object = m_server;
    DealMgr()->AddTradeService(std::move(service));
    DealMgr()->SetActiveService(Customer::kServiceId);
    DealMgr()->InitTaxAndFee();
    Connect();
}

CSimulatedBroker::~CSimulatedBroker()
{
    // Another broker may have taken this one's place in the meantime.
    CTradeServiceInterface* service = DealMgr()->GetTradeService(Customer::kServiceId);
    if (service && service->object == m_server) {
        service->state = ConnState::Disconnected;
        service->object = nullptr;
    }
    m_server->DropConnection();
    // The feed may still be shared elsewhere, so its timer and listener are ended here rather than
    // left to its own destruction.
    Feed().SetMoving(false);
    Feed().SetListener(nullptr);
    if (GetQuoteFeed() == m_server->m_feed)
        SetQuoteFeed(nullptr);
}

void CSimulatedBroker::Connect()
{
    // Set before the host is told, so that whoever reacts to the notice finds the server
    // connected.
    m_server->m_connected = true;
    DealMgr()->SetConnState(Customer::kServiceId, ConnState::Connected);
}

void CSimulatedBroker::Disconnect()
{
    DealMgr()->SetConnState(Customer::kServiceId, ConnState::Disconnected);
    m_server->DropConnection();
}

bool CSimulatedBroker::IsConnected() const
{
    return m_server->m_connected;
}

bool CSimulatedBroker::IsIdle() const
{
    return m_server->m_later.IsEmpty() && !m_server->m_feed->HasAnswersDue();
}

COrderBook& CSimulatedBroker::Book()
{
    return m_server->m_book;
}

CTime CSimulatedBroker::ServerNow()
{
    return m_server->m_book.Now();
}

CSimulatedFeed& CSimulatedBroker::Feed()
{
    return *m_server->m_feed;
}

CString CSimulatedBroker::GetPageAddress()
{
    return m_server->m_pages.GetAddress();
}

void CSimulatedBroker::SetReply(const CString& service, CString text)
{
    // The text is rendered at each call, so its placeholders follow that call; SetError builds its
    // reply once and repeats it.
    m_server->SetAnswer(service,
                        [text = std::move(text)](const ServiceCall& call) { return TSReply{call.Render(text)}; });
}

void CSimulatedBroker::SetError(const CString& service, int code, CString message)
{
    m_server->SetAnswer(service, [reply = ErrorReply(code, std::move(message))](const ServiceCall&) { return reply; });
}

void CSimulatedBroker::SetHandler(const CString& service, std::function<TSReply(const ITSRequest&)> handler)
{
    m_server->SetAnswer(service,
                        [handler = std::move(handler)](const ServiceCall& call) { return handler(call.request); });
}

void CSimulatedBroker::SetNoResult(const CString& service)
{
    // A service has one behaviour: the last of SetNoResult, SetRefused and SetSilent replaces the
    // one before.
    m_server->m_behaviours[service] = CSimulatedServer::Behaviour::NoResult;
}

void CSimulatedBroker::SetRefused(const CString& service)
{
    m_server->m_behaviours[service] = CSimulatedServer::Behaviour::Refuses;
}

void CSimulatedBroker::SetSilent(const CString& service)
{
    m_server->m_behaviours[service] = CSimulatedServer::Behaviour::Silent;
}

void CSimulatedBroker::ClearReply(const CString& service)
{
    // Leaves the reply transform, the ticket receipt and the requests already held as they are.
    const auto isCleared = [&](const auto& setting) { return service == kAllServices || setting.first == service; };
    std::erase_if(m_server->m_behaviours, isCleared);
    std::erase_if(m_server->m_answers, isCleared);
}

void CSimulatedBroker::ReleaseHeldRequests()
{
    // The list is emptied first, so a request held again goes to the new list and not the one
    // being walked.
    for (std::shared_ptr<ITSRequest>& request : std::exchange(m_server->m_held, {}))
        m_server->AnswerLater(std::move(request));
}

void CSimulatedBroker::SetReplyTransform(std::function<CString(const CString& service, const CString& text)> transform)
{
    m_server->m_transform = std::move(transform);
}

void CSimulatedBroker::PushTradeEvent(TradeNotifyKind kind, TradeNotifyRecord record)
{
    if (record.serviceId.empty())
        record.serviceId = Customer::kServiceId;
    // Points to this call's own copy, valid only until the push returns; the caller's record stays
    // unchanged.
    StockMgr()->PushTradeEvent(kind, &record);
}

const std::vector<std::shared_ptr<const ITSRequest>>& CSimulatedBroker::GetRequests() const
{
    // The live list, not a copy: ClearReceived empties it under whoever keeps the reference.
    return m_server->m_requests;
}

const std::vector<KXP_ORDER_TICKET>& CSimulatedBroker::GetTickets() const
{
    return m_server->m_tickets;
}

void CSimulatedBroker::SetTicketReceipt(std::optional<KXP_ORDER_RECEIPT> receipt)
{
    m_server->m_ticketReceipt = std::move(receipt);
}

void CSimulatedBroker::ClearReceived()
{
    m_server->m_requests.clear();
    m_server->m_tickets.clear();
}

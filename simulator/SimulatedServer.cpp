/*
 * Answers the platform's requests and order tickets out of a simulated order book, quote feed and
 * reply files. Submit queues a request in m_later, whose call completes it by way of Answer,
 * AnswerAs and UsualAnswer; LookUp takes the same way at once. Tickets go straight into the book,
 * and the events that the book raises reach the stock manager through the same queue. Pages are
 * filled through AnswerAs too, so they show the same book and states as the replies. Once
 * m_connected is false, requests, look-ups and tickets are turned away.
 */
#include "simulator/SimulatedServer.h"

#include "platform/base/ReplyReading.h"
#include "platform/trade/StockMgr.h"
#include "simulator/ReplyFiles.h"
#include "simulator/SampleDay.h"

#include <algorithm>

namespace {

// A service's own setting goes before the one for kAllServices; null when neither is set. The
// pointer leads into the map, so it holds only while that entry stays.
template <class Setting>
const Setting* SettingFor(const std::map<CString, Setting>& settings, const CString& service)
{
    auto found = settings.find(service);
    if (found == settings.end())
        found = settings.find(kAllServices);
    return found == settings.end() ? nullptr : &found->second;
}

// The verdict on what the ticket asked for: the order's last step other than a fill that it met at once.
KXP_ORDER_RECEIPT ReceiptOf(const BookOrder* order)
{
    if (!order)
        return {};
    // Searched from the end: after a refused change and then two fills, the receipt carries the
    // change's error, not the fills.
    const auto step = std::find_if(order->steps.rbegin(), order->steps.rend(),
                                   [](const OrderStep& each) { return each.kind != StepKind::Fill; });
    if (step == order->steps.rend())
        return {.orderNo = order->orderNo};
    return {.errorCode = step->errorCode, .errorMessage = step->errorMessage, .orderNo = order->orderNo};
}

} // namespace

CSimulatedServer::CSimulatedServer(const SimulatorOptions& options)
    : m_dataFolder(options.dataFolder), m_later(options.latencyMilliseconds)
{
    SetQuoteFeed(m_feed);
    EnterSampleDay(m_book);
    m_book.SetAutomaticFills(options.automaticFills);
    // Set after the sample day is entered, so that its orders push nothing through here. The
    // record is copied into the call, which runs after the book's own record may be gone.
    m_book.SetListener([this](TradeNotifyKind kind, const TradeNotifyRecord& record) {
        if (m_connected)
            m_later.Add([kind, record] { StockMgr()->PushTradeEvent(kind, &record); });
    });
    m_feed->SetListener([this](const CString& symbol) { m_book.MatchResting(symbol); });
    // Last, so that the first move already finds the listener that matches resting orders.
    m_feed->SetMoving(options.movingQuotes);
}

bool CSimulatedServer::Submit(const std::shared_ptr<ITSRequest>& request)
{
    if (!m_connected)
        return false;
    // Recorded before the behaviour is looked at, so a refused request is in m_requests as well.
    m_requests.push_back(request);
    const Behaviour behaviour = BehaviourOf(*request);
    if (behaviour == Behaviour::Refuses)
        return false;
    m_waiting.push_back(request);
    if (behaviour == Behaviour::Silent)
        m_held.push_back(request);
    else
        AnswerLater(request);
    return true;
}

// Only the lists forget the request: a call that AnswerLater has queued stays in m_later, and asks
// IsPending before it gives an answer.
void CSimulatedServer::Cancel(const ITSRequest& request)
{
    for (auto* requests : {&m_waiting, &m_held})
        std::erase_if(*requests, [&](const auto& other) { return other.get() == &request; });
}

// Answers without the latency and leaves no trace in m_requests or m_waiting.
std::optional<TSReply> CSimulatedServer::LookUp(const ITSRequest& request)
{
    if (!m_connected || BehaviourOf(request) != Behaviour::Answers)
        return std::nullopt;
    return Answer(request);
}

std::optional<KXP_ORDER_RECEIPT> CSimulatedServer::PlaceOrder(const KXP_ORDER_TICKET& ticket)
{
    if (!m_connected)
        return std::nullopt;
    m_tickets.push_back(ticket);
    // A receipt set beforehand answers in the book's place, which then never sees the ticket.
    if (m_ticketReceipt)
        return m_ticketReceipt;
    // A ticket about an order that the book lacks is delivered all the same; no order is there to carry a message.
    return ReceiptOf(m_book.Place(ticket));
}

void CSimulatedServer::SetAnswer(const CString& service, ServiceFunction answer)
{
    // Without this, an earlier Silent or Refuses for the service would keep the new answer from
    // being asked for.
    m_behaviours[service] = Behaviour::Answers;
    m_answers[service] = std::move(answer);
}

CSimulatedServer::Behaviour CSimulatedServer::BehaviourOf(const ITSRequest& request) const
{
    const Behaviour* behaviour = SettingFor(m_behaviours, request.GetService());
    return behaviour ? *behaviour : Behaviour::Answers;
}

void CSimulatedServer::AnswerLater(std::shared_ptr<ITSRequest> request)
{
    m_later.Add([this, request = std::move(request)] {
        // Off the list first, so that whatever the completion sets off no longer finds it waiting.
        // The behaviour is read again here: one changed during the latency decides how the request
        // ends.
        std::erase(m_waiting, request);
        if (BehaviourOf(*request) == Behaviour::NoResult)
            request->CompleteWithoutResult();
        else if (request->IsPending())
            request->Complete(Answer(*request));
    });
}

// Stamps and transforms only the outermost reply: answers that a service fetches through answerOf
// or answerTo come from AnswerAs, without either.
TSReply CSimulatedServer::Answer(const ITSRequest& request)
{
    TSReply reply = AnswerAs(request.GetService(), request);
    if (reply.serverTime.empty())
        reply.serverTime = m_book.Now().Text(TimeWriting::Digits);
    if (m_transform)
        reply.text = m_transform(request.GetService(), reply.text);
    return reply;
}

TSReply CSimulatedServer::AnswerAs(const CString& service, const ITSRequest& request)
{
    // What the server reads of its own answers (a list of banks, the pledges) is a reading of its own: a flaw that it
    // finds there is never charged to a reply that a screen may be reading meanwhile.
    const CReplyReading serversOwn;
    const auto pageAddress = [this] { return m_pages.GetAddress(); };
    // Holds the request by reference, so it is good only during this call.
    const auto answerOf = [&](const CString& other) { return AnswerAs(other, request); };
    const auto answerTo = [this](const CString& other, const ITSRequest& otherRequest) {
        return AnswerAs(other, otherRequest);
    };
    const ServiceCall call{request, m_book, *m_feed, pageAddress, m_states, answerOf, answerTo};
    const ServiceFunction* answer = SettingFor(m_answers, service);
    // A copy: a test's handler may replace itself.
    return answer ? ServiceFunction(*answer)(call) : UsualAnswer(service, call);
}

// The first that applies wins: an unknown account's error, a reply file, the service's function,
// then the sample. A request without accounts passes the check.
TSReply CSimulatedServer::UsualAnswer(const CString& name, const ServiceCall& call) const
{
    for (const KXP_ACCOUNT_INFO& account : call.request.GetAccounts()) {
        if (!Customer::FindAccount(account.accountId))
            return ErrorReply(ResultCode::UnknownAccount);
    }
    if (std::optional<CString> text = ReadReplyFile(m_dataFolder, name, call.request.GetParams()))
        return {call.Render(std::move(*text))};
    const ServiceFunction* service = CSimulatedService::Find(name);
    return service ? (*service)(call) : call.Sample(name);
}

// A page is of the account that its address names; one of the customer's, or none.
CString CSimulatedServer::FillPage(const CString& path, const CString& accountId, CString page)
{
    // Pages are listed without the leading slash: "/assets.html" and "assets.html" find the same
    // one.
    const PageFunction* fill = CSimulatedPage::Find(path.starts_with('/') ? path.substr(1) : path);
    if (!fill)
        return page;
    const CReplyReading serversOwn; // as for an answer
    ITSRequest request({}, RequestKind::Generic, path, {}, {});
    if (Customer::FindAccount(accountId))
        request.AddAccountInfo({.accountId = accountId});
    const auto pageAddress = [this] { return m_pages.GetAddress(); };
    const auto answerOf = [&](const CString& other) { return AnswerAs(other, request); };
    const auto answerTo = [this](const CString& other, const ITSRequest& otherRequest) {
        return AnswerAs(other, otherRequest);
    };
    return (*fill)(ServiceCall{request, m_book, *m_feed, pageAddress, m_states, answerOf, answerTo}, std::move(page));
}

void CSimulatedServer::DropConnection()
{
    // First, so that nothing new is queued while the requests are cancelled. The list is emptied
    // before the loop, as a Cancel that comes back here would otherwise erase from the vector
    // being walked.
    m_connected = false;
    m_later.Clear();
    for (const std::shared_ptr<ITSRequest>& request : std::exchange(m_waiting, {}))
        request->Cancel();
}

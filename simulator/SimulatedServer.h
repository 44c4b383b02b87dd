// The simulated broker as the platform sees it. Everything else goes through CSimulatedBroker.
#pragma once

#include "simulator/DelayedCalls.h"
#include "simulator/PageServer.h"
#include "simulator/Service.h"
#include "simulator/SimulatedBroker.h"

class CSimulatedServer : public ITSObject
{
public:
    explicit CSimulatedServer(const SimulatorOptions& options);

    bool Submit(const std::shared_ptr<ITSRequest>& request) override;
    void Cancel(const ITSRequest& request) override;
    std::optional<TSReply> LookUp(const ITSRequest& request) override;
    std::optional<KXP_ORDER_RECEIPT> PlaceOrder(const KXP_ORDER_TICKET& ticket) override;

private:
    friend class CSimulatedBroker;

    enum class Behaviour
    {
        Answers,
        // Submit accepts the request, which ends after the latency through CompleteWithoutResult.
        NoResult,
        // Submit returns false, and nothing is queued.
        Refuses,
        // Accepted, but no answer is queued: it waits until it is cancelled or the connection
        // drops.
        Silent
    };

    void SetAnswer(const CString& service, ServiceFunction answer);
    Behaviour BehaviourOf(const ITSRequest& request) const;
    void AnswerLater(std::shared_ptr<ITSRequest> request);
    TSReply Answer(const ITSRequest& request);
    TSReply AnswerAs(const CString& service, const ITSRequest& request);
    TSReply UsualAnswer(const CString& name, const ServiceCall& call) const;
    void DropConnection();
    CString FillPage(const CString& path, const CString& accountId, CString page);

    // The order of the members counts: the book and the pages are built from the feed, and the
    // pages from the folder as well, so both must come after these.
    CString m_dataFolder;
    std::shared_ptr<CSimulatedFeed> m_feed = std::make_shared<CSimulatedFeed>();
    COrderBook m_book{*m_feed};
    CPageServer m_pages{m_dataFolder, *m_feed, [this](const CString& path, const CString& accountId, CString page) {
                            return FillPage(path, accountId, std::move(page));
                        }};
    // What services keep from one call to the next, one value for each type.
    std::map<std::type_index, std::any> m_states;
    bool m_connected = true;

    // What tests have set, by service or for kAllServices.
    std::map<CString, Behaviour> m_behaviours;
    std::map<CString, ServiceFunction> m_answers;
    // Empty leaves the text as it is.
    std::function<CString(const CString& service, const CString& text)> m_transform;

    std::vector<std::shared_ptr<ITSRequest>> m_waiting; // held ones included
    std::vector<std::shared_ptr<ITSRequest>> m_held;
    // All that were submitted while connected, kept after they are answered or cancelled.
    std::vector<std::shared_ptr<const ITSRequest>> m_requests;
    std::vector<KXP_ORDER_TICKET> m_tickets;
    // While set, the receipt for each ticket.
    std::optional<KXP_ORDER_RECEIPT> m_ticketReceipt;
    // Last, so that it is destroyed first: its queued calls use the members above.
    CDelayedCalls m_later;
};

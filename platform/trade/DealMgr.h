// The process-wide deal manager: trade services, accounts, blocking requests and the sending of orders.
#pragma once

#include "platform/proxy/AccountInfo.h"
#include "platform/trade/DayTrade.h"
#include "platform/trade/TradeService.h"
#include "platform/trade/TradeSetting.h"

#include <chrono>
#include <vector>

class CQvLogMgr;
class CWnd;
class ITSRequest;
class ITSResult;
struct COrder;

// An order of a batch that reached the server and was refused there at once.
struct RefusedOrder
{
    std::size_t index = 0; // in the batch
    CString code = {};
    CString reason = {};

    bool operator==(const RefusedOrder&) const = default;
};

// An order of a batch that the server took, under its number.
struct TakenOrder
{
    std::size_t index = 0; // in the batch
    CString orderNo = {};

    bool operator==(const TakenOrder&) const = default;
};

struct SendResult
{
    bool result = false; // every order was handed to the server
    int count = 0;       // how many were, counted from the first
    std::vector<RefusedOrder> refused = {};
    std::vector<TakenOrder> taken = {};

    bool operator==(const SendResult&) const = default;
};

// Where a send that the server took entirely is told: in a message, or by the sender, as the trade bar tells it.
enum class TakenNotice
{
    Message,
    Sender
};

// The channel code that this program's requests carry.
inline constexpr const char* kRequestChannel = "5";

class CDealMgr
{
public:
    static constexpr std::chrono::seconds kRequestTimeout{60};

    // For the host.

    // The first service becomes the active one. A service with the same id is replaced.
    CTradeServiceInterface& AddTradeService(CTradeServiceInterface service);
    void SetActiveService(const CString& serviceId);
    // The host then tells its views and the trade bar, with EnableDeal.
    void SetConnState(const CString& serviceId, ConnState state);
    void LoadSetting();
    // Back to the state at start, static members included.
    void Reset();

    // Services and accounts.

    const CString& GetActServiceTSID() const { return m_activeService; }
    CTradeServiceInterface* GetTradeService(const CString& serviceId);
    ConnState TradeConnState(const CString& serviceId) const;

    // Null while the service is not connected.
    std::shared_ptr<ITSObject> GetTSObject() const;
    // By the id of a service or of one of its accounts.
    std::shared_ptr<ITSObject> GetTSObject(const CString& id) const;

    // Nothing unless the account belongs to the service of that object.
    std::optional<KXP_ACCOUNT_INFO> BuildRequestAccInfo(const std::shared_ptr<ITSObject>& object,
                                                        const CString& accountId, const CString& secondId,
                                                        const CString& channel = kRequestChannel) const;

    // The holder's name for an account id. The keys "S" and "F" give the id of the stock or futures account in use.
    CString GetAccountName(const CString& key) const;

    std::optional<FooterPage> GetFooter(const CString& serviceId, DWORD footerId) const;
    int GetFooterHeight(DWORD footerId) const;
    // The preset for a service that is not known.
    TradeDefaultSetting GetTradeDefaultSetting(const CString& serviceId) const;
    std::vector<CMarketInfo> GetSupportMarket(const CString& serviceId) const;
    // Part of the deal manager's interface to screens, though no screen here lists the exchanges yet.
    std::vector<CExchangeInfo> GetSupportExchange(const CString& serviceId) const;
    std::vector<CCurrencyInfo> GetSupportCurrency(const CString& serviceId) const;
    CreditType GetCreditType() const;

    // Takes over the active service's rates.
    void InitTaxAndFee();
    const TaxAndFee& GetTaxAndFee() const { return m_taxAndFee; }

    // Preferences.

    TradeSetting& GetTradeSetting() { return m_setting; }
    void SaveSetting() const;
    bool GetShowTradeBook() const { return m_setting.showTradeBook; }
    void SetShowTradeBook(bool show);
    const CString& GetWatchGroupName() const { return m_setting.watchGroupName; }

    // How a stock may be day-traded; nothing for one that may not.
    std::optional<DayTradeOptions> GetDayTradeOptions(const CString& symbol) const;

    // Requests.

    // The active service's text for a result code.
    static std::optional<CString> XferErrorCode(int code);

    // Sends the request and waits, with user input held back. Null when it is refused, cancelled or timed out.
    std::shared_ptr<ITSResult> HandleRequest(const std::shared_ptr<ITSRequest>& request);
    // Cancels what HandleRequest is waiting for.
    void CancelRequest();

    // Marks the request as signed by `identity`; no certificate is involved. Fails unless the service is connected
    // and the request names only accounts of it that trade on that market.
    bool RequestDoSign(const CString& serviceId, const CString& identity, ITSRequest& request,
                       MarketKind accountKind) const;

    // Orders.

    static TradeDateType ConvertTT2TDateType(TradeType type);
    static bool IsStockTT(TradeType type);

    // Gives the order the date and the OrderFlag of the session that it would go to,
    void GetOrderTDate(COrder& order) const;
    // or the date of the latest session that has opened.
    void GetOrderLastTDate(COrder& order) const;

    // Checks all the orders, lists them for confirmation when asked to, and hands them to the server. One unsound
    // order stops the whole batch, with a message. What the server answered is told in one message over the window
    // that sent the batch: how many it took and refused, with its codes and reasons. A sender that has a line of its
    // own for what was taken says that itself. Dialogs open over `host`, or over `sendWnd` without one.
    SendResult SendOrder(const std::vector<COrder>& orders, OrderAction action, CWnd* host, CWnd* sendWnd, bool confirm,
                         TakenNotice taken = TakenNotice::Message);
    // Where SendOrder writes each instruction that it hands over, and the server's answer: whichever window sent it.
    void SetLog(CQvLogMgr* log) { m_log = log; }

    // Holds back the first query of a screen that has just been connected.
    static inline bool bDelayQuery = false;
    // The account last chosen in a screen of each market, and in any screen.
    static inline CString strViewAccLastTradeID;
    static inline CString strViewAccLastTradeIDFutOpt;
    static inline CString strViewAccLastTradeIDHK;
    static inline CString strAccLastTradeID;

private:
    const CTradeServiceInterface* FindService(const CString& serviceId) const;
    // The service that an order names, or else the active one.
    const CTradeServiceInterface* ServiceOf(const COrder& order) const;

    std::map<CString, CTradeServiceInterface> m_services;
    CString m_activeService;
    TradeSetting m_setting;
    TaxAndFee m_taxAndFee;
    std::vector<std::shared_ptr<ITSRequest>> m_waiting;
    CQvLogMgr* m_log = nullptr;
};

// Never null.
CDealMgr* DealMgr();

// For tests: a fresh deal manager and stock manager, and no quote feed.
void ResetTradePlatform();

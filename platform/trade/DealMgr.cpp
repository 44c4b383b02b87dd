/*
 * Keeps the trade services in a map by id and holds the id of the active one apart from it.
 * Lookups by service id go through FindService and give null, nothing or a default value for an
 * unknown id, so a wrong id raises no error. HandleRequest turns an asynchronous request into a
 * blocking call with a nested event loop, and m_waiting lets CancelRequest and Reset end such
 * waits. Preferences are edited in m_setting and stored by SaveSetting.
 */
#include "platform/trade/DealMgr.h"

#include "platform/base/Clock.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Settings.h"
#include "platform/proxy/TSRequest.h"
#include "platform/quotes/QuoteProxy.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/ServiceCenter.h"
#include "platform/trade/StockMgr.h"

#include <QEventLoop>
#include <algorithm>

namespace {

constexpr const char* kSettingSection = "Trade";
constexpr const char* kWatchGroupKey = "WatchGroup";

// The one list of numeric preferences, walked by both LoadSetting and SaveSetting, so a field
// added here is read and written alike. The names are the stored keys: changing one leaves the
// value saved under the old key unread. Setting is a template parameter because SaveSetting passes
// a const object.
template <class Setting, class Visit>
void ForEachNumber(Setting& setting, Visit visit)
{
    visit("StockOptions", setting.stockOptions);
    visit("FutOptOptions", setting.futOptOptions);
    visit("HongKongOptions", setting.hongKongOptions);
    visit("QueryOnOpen", setting.queryOnOpen);
    visit("SellListPrice", setting.sellListPrice);
    visit("BuyListPrice", setting.buyListPrice);
    visit("EqualListPrice", setting.equalListPrice);
    visit("ShowTradeBook", setting.showTradeBook);
    visit("SplitOrders", setting.splitOrders);
    visit("SplitUnits", setting.splitUnits);
}

// A service's member; its default without a service.
template <class Value>
Value ValueOf(const CTradeServiceInterface* service, Value CTradeServiceInterface::*member)
{
    return service ? service->*member : Value{};
}

template <class Key, class Value>
std::optional<Value> Find(const std::map<Key, Value>& table, Key key)
{
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// Hong Kong orders are told by their deal kind, before the trade type is looked at. Without a
// service the session counts as Closed, which FlagOf turns into Blocked.
TradeSession SessionOf(const CTradeServiceInterface* service, const COrder& order)
{
    if (!service)
        return {.state = SessionState::Closed};
    return service->GetSession(order.dealKind == DealKind::HongKong ? TradeDateType::HongKong
                                                                    : CDealMgr::ConvertTT2TDateType(order.tradeType));
}

unsigned FlagOf(SessionState state)
{
    if (state == SessionState::Open)
        return OrderFlag::InSession;
    return state == SessionState::PreOrder ? OrderFlag::PreOrder : OrderFlag::Blocked;
}

} // namespace

CDealMgr* DealMgr()
{
    static CDealMgr manager;
    return &manager;
}

void ResetTradePlatform()
{
    DealMgr()->Reset();
    StockMgr()->Reset();
    ServiceCenter()->Reset();
    SetQuoteFeed(nullptr);
}

// The reference stays valid while other services are added, since map nodes do not move. Adding
// the same id again assigns to the same object, so earlier references then see the new contents;
// Reset ends them.
CTradeServiceInterface& CDealMgr::AddTradeService(CTradeServiceInterface service)
{
    // Tested before the insertion below, after which the map is never empty.
    if (m_services.empty())
        m_activeService = service.id;
    CTradeServiceInterface& added = m_services[service.id];
    added = std::move(service);
    return added;
}

// The id is not checked here; with an unknown one the getters for the active service give their
// defaults. The rates in m_taxAndFee remain those of the previous service until InitTaxAndFee
// runs.
void CDealMgr::SetActiveService(const CString& serviceId)
{
    m_activeService = serviceId;
}

void CDealMgr::SetConnState(const CString& serviceId, ConnState state)
{
    if (CTradeServiceInterface* service = GetTradeService(serviceId))
        service->state = state;
}

void CDealMgr::Reset()
{
    // Cancelling comes first because the assignment empties m_waiting, and the requests in it
    // could no longer be reached. The assignment also drops the log pointer, so SetLog is needed
    // again afterwards.
    CancelRequest();
    *this = {};
    // Static members are not part of the assigned object and have to be put back one by one.
    bDelayQuery = false;
    for (CString* id :
         {&strViewAccLastTradeID, &strViewAccLastTradeIDFutOpt, &strViewAccLastTradeIDHK, &strAccLastTradeID})
        id->clear();
}

const CTradeServiceInterface* CDealMgr::FindService(const CString& serviceId) const
{
    const auto found = m_services.find(serviceId);
    return found == m_services.end() ? nullptr : &found->second;
}

const CTradeServiceInterface* CDealMgr::ServiceOf(const COrder& order) const
{
    // Only an empty id stands for the active service. An order that names an unknown service gets
    // null, not the active one.
    return FindService(order.serviceId.empty() ? m_activeService : order.serviceId);
}

CTradeServiceInterface* CDealMgr::GetTradeService(const CString& serviceId)
{
    return const_cast<CTradeServiceInterface*>(FindService(serviceId));
}

ConnState CDealMgr::TradeConnState(const CString& serviceId) const
{
    return ValueOf(FindService(serviceId), &CTradeServiceInterface::state);
}

std::shared_ptr<ITSObject> CDealMgr::GetTSObject() const
{
    return GetTSObject(m_activeService);
}

std::shared_ptr<ITSObject> CDealMgr::GetTSObject(const CString& id) const
{
    // A service id takes precedence over an account id. Among accounts the first service in id
    // order wins, and its connection is tested only afterwards: if it is down the result is null,
    // even when a later, connected service has the same account.
    const CTradeServiceInterface* service = FindService(id);
    for (auto other = m_services.begin(); !service && other != m_services.end(); ++other) {
        if (other->second.FindAccount(id))
            service = &other->second;
    }
    return service && IsConnected(service->state) ? service->object : nullptr;
}

std::optional<KXP_ACCOUNT_INFO> CDealMgr::BuildRequestAccInfo(const std::shared_ptr<ITSObject>& object,
                                                              const CString& accountId, const CString& secondId,
                                                              const CString& channel) const
{
    for (const auto& [id, service] : m_services) {
        // The test for a null object matters: without it, a service that has no object yet would
        // compare equal to null and match.
        const TradeAccountRec* account = object && service.object == object ? service.FindAccount(accountId) : nullptr;
        if (account)
            return KXP_ACCOUNT_INFO{.accountId = accountId,
                                    .secondId = secondId.empty() ? account->secondId : secondId,
                                    .marketKind = account->marketKind,
                                    .channel = channel,
                                    .token = service.token};
    }
    return std::nullopt;
}

CString CDealMgr::GetAccountName(const CString& key) const
{
    const CTradeServiceInterface* service = FindService(m_activeService);
    if (!service)
        return {};
    if (key != "S" && key != "F") {
        const TradeAccountRec* account = service->FindAccount(key);
        return account ? account->name : CString();
    }
    const MarketKind market = key == "S" ? MarketKind::Stock : MarketKind::FutOpt;
    // The last account chosen counts only if the active service has it and it trades on the wanted
    // market. With key "F" and a last account that trades only stocks, the first futures account
    // in the service's list is given instead.
    if (const TradeAccountRec* last = service->FindAccount(strAccLastTradeID); last && last->TradesOn(market))
        return last->accountId;
    const auto first =
        std::ranges::find_if(service->accounts, [&](const auto& account) { return account.TradesOn(market); });
    return first == service->accounts.end() ? CString() : first->accountId;
}

std::optional<FooterPage> CDealMgr::GetFooter(const CString& serviceId, DWORD footerId) const
{
    const CTradeServiceInterface* service = FindService(serviceId);
    return service ? Find(service->footers, footerId) : std::nullopt;
}

int CDealMgr::GetFooterHeight(DWORD footerId) const
{
    return GetFooter(m_activeService, footerId).value_or(FooterPage{}).height;
}

TradeDefaultSetting CDealMgr::GetTradeDefaultSetting(const CString& serviceId) const
{
    const CTradeServiceInterface* service = FindService(serviceId);
    return service ? service->tradeDefault : TradeDefaultSetting{};
}

std::vector<CMarketInfo> CDealMgr::GetSupportMarket(const CString& serviceId) const
{
    return ValueOf(FindService(serviceId), &CTradeServiceInterface::markets);
}

std::vector<CExchangeInfo> CDealMgr::GetSupportExchange(const CString& serviceId) const
{
    return ValueOf(FindService(serviceId), &CTradeServiceInterface::exchanges);
}

std::vector<CCurrencyInfo> CDealMgr::GetSupportCurrency(const CString& serviceId) const
{
    return ValueOf(FindService(serviceId), &CTradeServiceInterface::currencies);
}

CreditType CDealMgr::GetCreditType() const
{
    return ValueOf(FindService(m_activeService), &CTradeServiceInterface::creditType);
}

void CDealMgr::InitTaxAndFee()
{
    m_taxAndFee = ValueOf(FindService(m_activeService), &CTradeServiceInterface::taxAndFee);
}

void CDealMgr::LoadSetting()
{
    const CQvcRegMgr section(kSettingSection);
    // The template lambda names the field's own type, so that the stored int can be cast back to
    // it; SaveSetting casts the other way.
    ForEachNumber(m_setting, [&]<class Value>(const char* name, Value& value) {
        value = static_cast<Value>(section.GetInt(name, static_cast<int>(value)));
    });
    m_setting.watchGroupName = section.GetText(kWatchGroupKey);
}

void CDealMgr::SaveSetting() const
{
    CQvcRegMgr section(kSettingSection);
    ForEachNumber(m_setting, [&](const char* name, auto value) { section.SetInt(name, static_cast<int>(value)); });
    section.SetText(kWatchGroupKey, m_setting.watchGroupName);
}

std::optional<DayTradeOptions> CDealMgr::GetDayTradeOptions(const CString& symbol) const
{
    const std::optional<SymbolInfo> info = LookUpSymbol(symbol, SymbolMarket::Listed);
    return info ? DayTradeOptionsOf(*info) : std::nullopt;
}

// Writes out the whole of m_setting, so changes made through GetTradeSetting and not yet saved are
// stored as well.
void CDealMgr::SetShowTradeBook(bool show)
{
    m_setting.showTradeBook = show;
    SaveSetting();
}

std::optional<CString> CDealMgr::XferErrorCode(int code)
{
    const CTradeServiceInterface* service = DealMgr()->FindService(DealMgr()->m_activeService);
    return service ? Find(service->errorTexts, code) : std::nullopt;
}

std::shared_ptr<ITSResult> CDealMgr::HandleRequest(const std::shared_ptr<ITSRequest>& request)
{
    // The caller's pointer may be reset by a handler that runs while we wait.
    const std::shared_ptr<ITSRequest> waiting = request;
    // Lives outside the callback that Send takes, which holds it by reference.
    QEventLoop loop;
    if (!waiting || !waiting->Send([&loop] { loop.quit(); }))
        return nullptr;

    // What runs while we wait reads none of the reply that may be being read.
    const CReplyReadingPause waitingLoop;
    CTimer timeout;
    // The limit of 60 seconds is passed as 60000 milliseconds. The timer cancels the request
    // instead of quitting the loop, so a timeout ends like any other cancellation.
    timeout.StartOnce(std::chrono::milliseconds(kRequestTimeout).count(), [&] { waiting->Cancel(); });
    // A list, since waits can nest: a handler that runs inside the loop may call HandleRequest
    // again, and the outer call cannot return before the inner one has.
    m_waiting.push_back(waiting);
    // A reply that arrives during Send calls quit on a loop that is not running yet, which has no
    // effect. Entering exec after that would wait for a signal already spent.
    if (waiting->IsPending())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Still pending only when the program is told to quit.
    waiting->Cancel();
    std::erase(m_waiting, waiting);
    return waiting->GetResult();
}

void CDealMgr::CancelRequest()
{
    // Walks a copy, because handlers set off by a cancellation may change m_waiting; the copy also
    // keeps each request alive meanwhile.
    for (const std::shared_ptr<ITSRequest>& request : std::vector(m_waiting))
        request->Cancel();
}

bool CDealMgr::RequestDoSign(const CString& serviceId, const CString& identity, ITSRequest& request,
                             MarketKind accountKind) const
{
    const CTradeServiceInterface* service = FindService(serviceId);
    // A request without accounts is turned down here, as the loop below would let it pass with
    // nothing checked.
    if (!service || !IsConnected(service->state) || request.GetAccounts().empty())
        return false;
    for (const KXP_ACCOUNT_INFO& named : request.GetAccounts()) {
        const TradeAccountRec* account = service->FindAccount(named.accountId);
        if (!account || !account->TradesOn(accountKind))
            return false;
    }
    // Reached only when every account has passed, so a refused request keeps the signer it had.
    request.SetSigner(identity);
    return true;
}

// Futures and options are sorted out first. The test is for OddLot itself, not IsOddLot, so
// another type that IsOddLot accepts would go to the Stock session.
TradeDateType CDealMgr::ConvertTT2TDateType(TradeType type)
{
    if (IsFutOpt(COrderUtil::Convert(type)))
        return TradeDateType::FutOpt;
    if (type == TradeType::OddLot || type == TradeType::FixedPrice)
        return TradeDateType::AfterClose;
    return type == TradeType::Emerging ? TradeDateType::Emerging : TradeDateType::Stock;
}

bool CDealMgr::IsStockTT(TradeType type)
{
    using enum TradeType;
    return type == RoundLot || IsOddLot(type) || type == FixedPrice || type == AllStock || type == Emerging;
}

void CDealMgr::GetOrderTDate(COrder& order) const
{
    const TradeSession session = SessionOf(ServiceOf(order), order);
    order.tradeDate = COrderUtil::ConvertTime(session.date);
    // Clears all three session flags, so that an order stamped again carries just the one for its
    // present session; its other flags stay.
    order.flags &= ~(OrderFlag::InSession | OrderFlag::PreOrder | OrderFlag::Blocked);
    order.flags |= FlagOf(session.state);
}

// Only the date is that of the last session: the flags set by GetOrderTDate still describe the
// current one.
void CDealMgr::GetOrderLastTDate(COrder& order) const
{
    GetOrderTDate(order);
    order.tradeDate = COrderUtil::ConvertTime(SessionOf(ServiceOf(order), order).lastDate);
}

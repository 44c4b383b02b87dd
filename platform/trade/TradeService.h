// A broker's trade service, as the host describes it to the deal manager.
#pragma once

#include "platform/trade/Fees.h"
#include "platform/trade/OrderCodes.h"
#include "platform/trade/TradeAccount.h"
#include "platform/trade/TradeDate.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ITSObject;

enum class ConnState
{
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
    Ready = 3
};

constexpr bool IsConnected(ConnState state)
{
    return state == ConnState::Connected || state == ConnState::Ready;
}

struct CodeAndName
{
    CString id;
    CString name;
    std::vector<CString> parts = {}; // the ids of a market's sub-markets
};

using CMarketInfo = CodeAndName;
using CExchangeInfo = CodeAndName;
using CCurrencyInfo = CodeAndName;

// The notice at the foot of a screen: a page's address, or else the page itself.
struct FooterPage
{
    CString url = {};
    CString html = {};
    int height = 0;
};

enum class SessionState
{
    Open,
    PreOrder,
    Closed
};

struct TradeSession
{
    int date = 0; // yyyymmdd; 0 is today
    SessionState state = SessionState::Open;
    int lastDate = 0; // of the latest session that has opened; 0 is `date`
};

struct TaxAndFee
{
    double feeRate = kBrokerageFeeRate;
    std::int64_t minimumFee = kMinimumBrokerageFee;
    double stockTaxRate = kStockTaxRate; // on sales
    double fundTaxRate = kFundTaxRate;   // on sales of funds and warrants
};

// The trade server's defaults for a service's screens, word by word. A service that sets none answers the preset.
struct TradeDefaultSetting
{
    static constexpr size_t kWords = 13;
    // The word that the open-interest query carries to the server.
    static constexpr size_t kOpenInterestWord = 11;

    std::array<int, kWords> words{'N', 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};

    bool operator==(const TradeDefaultSetting&) const = default;
};

class CTradeServiceInterface
{
public:
    CString id; // the TSID
    ConnState state = ConnState::Disconnected;
    std::shared_ptr<ITSObject> object;

    CString userId;
    CString token; // see KXP_ACCOUNT_INFO
    // Screens point at these records: change the list only while the service is disconnected.
    std::vector<TradeAccountRec> accounts;

    std::map<DWORD, FooterPage> footers; // by footer id
    std::vector<CMarketInfo> markets;
    std::vector<CExchangeInfo> exchanges;
    std::vector<CCurrencyInfo> currencies;
    std::map<TradeDateType, TradeSession> sessions; // one that is left out is open today
    std::map<int, CString> errorTexts;              // by result code
    CreditType creditType = CreditType::Single;
    TaxAndFee taxAndFee;
    TradeDefaultSetting tradeDefault;

    const TradeAccountRec* FindAccount(const CString& accountId) const;
    TradeSession GetSession(TradeDateType type) const; // with both dates filled in

    // The symbol id for the first word of what the user typed.
    std::optional<CString> ResolveSymbol(const CString& text) const;
};

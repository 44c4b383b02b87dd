// An order: one to be sent, or one that the server has told of.
#pragma once

#include "platform/base/Time.h"
#include "platform/proxy/OrderFigures.h"
#include "platform/trade/OrderCodes.h"

#include <memory>
#include <optional>
#include <variant>

struct SymbolInfo;

class CStockTradeRec;
struct KXP_HOLDING;
struct KXP_QUERYMATCH_RECORD;
struct KXP_QUERYMATCH_RECORD_HK;
struct KXP_QUERYORDER_RECORD_HK;
struct KXP_QUERYORDER_RECORD;
struct KXP_TFX_QUERYORDER_RECORD;

// The row of a grid in virtual mode that an order was copied from.
struct RowIndex
{
    int row = 0;
    bool operator==(const RowIndex&) const = default;
};

// The order was made only to open its symbol in the host.
struct SymbolLink
{
    bool operator==(const SymbolLink&) const = default;
};

using OrderOrigin = std::variant<std::monostate, CStockTradeRec*, RowIndex, SymbolLink>;

// No decimal count is given.
inline constexpr int kUnsetDecimals = -1;

struct COrder
{
    // What is traded. `symbol` and `side` are the first leg of a two-leg order.
    DealKind dealKind = DealKind::Stock;
    TradeType tradeType = TradeType::RoundLot;
    CString symbol = {}; // symbol id: "2330.TW"
    CString symbolName = {};
    CString longName = {};
    Side side = Side::None;
    CString symbol2 = {};
    CString symbolName2 = {};
    CString longName2 = {};
    Side side2 = Side::None;
    CString currency = {}; // "TWD"
    CString currencyName = {};

    // Its terms.
    OrderType orderType = OrderType::Cash;
    PriceKind priceKind = PriceKind::Limit;
    double price = 0;
    std::int64_t volume = 0;       // shares or contracts, never lots
    std::int64_t reduceVolume = 0; // what OrderAction::Reduce takes off
    OrderCondition condition = OrderCondition::Rod;
    OrderOffset offset = OrderOffset::None;
    CString brokerCode = {}; // the market maker of an emerging stock
    CString brokerName = {};

    // Whose it is.
    CString serviceId = {}; // the trade service (TSID)
    CString accountId = {};
    CString accountText = {}; // as displayed
    CString secondAccountId = {};
    CString accountOwnerId = {}; // TradeAccountRec::ownerId

    // How the server knows it.
    CString orderId = {}; // the first reference: the server's order key
    CString orderNo = {}; // the second reference: the exchange's order number
    CString fillId = {};
    CString sourceCode = {}; // the channel that it came through: the code that the host looks up,
    CString sourceName = {}; // and the note shown when the host has no text

    // What became of it.
    unsigned flags = 0; // OrderFlag bits
    OrderState state = OrderState::Unknown;
    int stateCode = 0;
    int allowedActions = 0; // OrderAllows bits
    CString statusText = {};
    CString errorCode = {};
    CString errorMessage = {};
    std::int64_t currentVolume = 0; // ordered less cancelled
    std::int64_t matchedVolume = 0;
    std::int64_t cancelledVolume = 0;
    std::int64_t unmatchedVolume = 0;
    double matchPrice = 0; // the average of its fills
    double amount = 0;     // of its fills
    // OrderFigure bits of the figures above that the server gave no value, each 0 here; none for an order made here.
    unsigned missingFigures = 0;

    // When. A default CTime means that there is no such time.
    CTime tradeDate = {};
    CTime orderTime = {};
    int orderMilliseconds = 0;
    CTime matchTime = {};
    int matchMilliseconds = 0;
    CTime updateTime = {}; // of the latest change
    int updateMilliseconds = 0;

    // How it is shown.
    int priceDecimals = kUnsetDecimals; // these two are the kinds that NormalizeOrderKinds fills in
    int matchPriceDecimals = kUnsetDecimals;
    UnitMode unitMode = UnitMode::Undecided;
    double unitSize = 0;  // shares in a lot, where the server says so
    double livePrice = 0; // the symbol's price now
    DefaultPrice defaultPrice = DefaultPrice::Last;

    // The host's order settings.
    int settingsKey = 0;
    CString defaultText = {};

    // Where it came from.
    OrderOrigin origin = {};
    CString originTag = {};           // names the screen that made it
    int linkKind = 0;                 // what a linked screen is to make of it
    std::optional<bool> boolTag = {}; // kept for whoever stores the order
    CString textTag = {};

    void Clear() { *this = {}; }

    // Each overwrites what the record tells of; false for a record without a symbol.
    bool ImportQueryResData(const KXP_QUERYORDER_RECORD& record);
    bool ImportQueryFutOptData(const KXP_TFX_QUERYORDER_RECORD& record);
    // A fill's price, volume and time go into both the order's own fields and its match fields.
    bool ImportMatchResData(const KXP_QUERYMATCH_RECORD& record);
    // Hong Kong orders and fills: their deal kind is HongKong, their market name is left to the screen.
    bool ImportHKQueryResData(const KXP_QUERYORDER_RECORD_HK& record);
    bool ImportHKMatchData(const KXP_QUERYMATCH_RECORD_HK& record);
    // The product, side and currency of a holding; the order has no volume yet.
    bool ImportStockHoldingRec(const KXP_HOLDING& record);

    // The product, terms and account id as one <Order .../> element. ReadXML leaves the order as it is when it fails.
    CString GetXML() const;
    bool ReadXML(const CString& xml);

    bool Allows(int action) const { return (allowedActions & action) != 0; }
    // Whether the server gave a value for each of those OrderFigure bits.
    bool Gives(unsigned figures) const { return OrderFigure::AreGiven(missingFigures, figures); }
    // What can still be filled, cancelled or reduced.
    std::int64_t GetOpenVolume() const;

    // Whether the quote feed knows the symbol.
    bool IsValidSymbol() const;
    bool IsEmgGoldSymbol() const;

    // Shares in the unit that the volume is shown in: never below 1, and 1 for odd lots and futures.
    int GetVolUnit() const;
    // The same, with the symbol's listing at hand: nothing is looked up.
    int GetVolUnit(const SymbolInfo& listing) const;
    VolUnitType GetVolUnitType() const;
    CString GetVolUnitTypeString() const; // "張", "股", "口"

    // "台積電(2330)"; the name alone, which may be empty, without the code.
    CString FormatSymbolString(bool withCode = true) const;
    // "融資", or with the side "融資買進".
    CString FormatOTString(CreditType creditType, bool withSide) const;

    // Both legs in one text; nothing when this is no two-leg order or the feed does not know its legs.
    std::optional<CString> MergeOptFutID() const;
};

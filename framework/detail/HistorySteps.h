// The steps of an order of an earlier day: how they are asked for, and how the reply is read.
#pragma once

#include "platform/proxy/OrderDetails.h"
#include "platform/trade/Order.h"

inline constexpr const char* kServiceStockHisOrder = "eQueryHisOrder";
inline constexpr const char* kServiceFutOptHisOrder = "efQueryHisOrder";

struct StockHisDetailLine
{
    StepAction action = StepAction::Reserved;
    int date = 0; // of the fill, for a fill
    int time = 0;
    int milliseconds = 0;
    Side side = Side::None;
    TradeType tradeType = TradeType::None;
    PriceKind priceKind = PriceKind::Limit;
    OrderType orderType = OrderType::Cash;
    CString symbol = {};
    double price = 0;
    std::int64_t currentVolume = 0;
    std::int64_t cancelledVolume = 0;
    std::int64_t matchedVolume = 0;
    double matchPrice = 0;
    CString code = {};
    CString message = {};
};

struct TFXHisDetailLine
{
    struct Leg
    {
        Side side = Side::None;
        CString symbol = {};
        CString contractName = {};
        double matchPrice = 0;
        std::int64_t matchedVolume = 0;
    };

    StepAction action = StepAction::Reserved;
    int date = 0;
    int time = 0;
    TradeType tradeType = TradeType::None;
    double price = 0;
    std::int64_t currentVolume = 0;
    std::int64_t cancelledVolume = 0;
    Leg first = {};
    Leg second = {};
};

// Nothing for an order without either reference.
std::optional<ITSParam> MakeStockHisParams(const COrder& order);
std::optional<ITSParam> MakeFutOptHisParams(const COrder& order);

// The steps of the reply's first order; none when the reply is unsound.
std::vector<StockHisDetailLine> BuildStockHisEntries(const CString& reply);
std::vector<TFXHisDetailLine> BuildFutOptHisEntries(const CString& reply);

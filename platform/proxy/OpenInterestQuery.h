// The typed queries of a futures account's open positions, and the signed request that nets positions off.
#pragma once

#include "platform/proxy/TSRequest.h"
#include "platform/proxy/TradeCodes.h"

class CFieldVisitor;

// The widths, in Big5 bytes, that the texts of a position record hold.
inline constexpr size_t kPositionSymbolBytes = 19;
inline constexpr size_t kContractNameBytes = 48;
inline constexpr size_t kGroupTextBytes = 6;

// The day's quantities that move what can still be closed: a buy position gains the fourth and loses the second, a sell
// position gains the third and loses the first.
struct DayQuantities
{
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
};

// How the server knows one leg of a position, carried unchanged into a net-off request.
struct PositionReference
{
    int sequence = 0;
    CString positionKey = {}; // at most 31 bytes
    CString tradeDate = {};   // at most 12 bytes
    CString orderNo = {};     // at most 14 bytes
};

// One open position as the trade server lists it; a two-leg position has a second symbol and side.
struct KXP_TFX_QUERYOI_REC
{
    KXP_TTType kind = KXP_TTType::Futures;
    CString symbol = {};       // at most kPositionSymbolBytes
    CString contractName = {}; // at most kContractNameBytes
    KXP_BSType side = KXP_BSType::None;
    CString symbol2 = {};
    CString contractName2 = {};
    KXP_BSType side2 = KXP_BSType::None;
    int quantity = 0;
    double priceAmount = 0; // a price per contract in a reply, times the quantity once loaded
    int count = 0;
    double optionsPrice = 0; // the fallback valuation price of the first leg
    int quantity2 = 0;
    double priceAmount2 = 0;
    double referencePrice2 = 0; // the fallback valuation price of the second leg
    double futuresValue = 0;
    int optionsCount = 0;
    int optionsCount2 = 0;
    CString groupText = {}; // at most kGroupTextBytes
    DayQuantities day = {};
    int groupNumber = 0;
    CString currency = "TWD";
    CString currencyName = {}; // as the service names it; may be empty
    CString productCode = {};  // of the first leg, when the quote has none
    CString productCode2 = {};
    int openDate = 0; // yyyymmdd; 0 when unknown
    bool closable = true;
    PositionReference reference = {};
    PositionReference reference2 = {};
    // Whether the server gave the quantity and each leg's price; one that it leaves without a value is 0 above.
    bool quantityGiven = true;
    bool priceGiven = true;
    bool price2Given = true;

    void Fields(CFieldVisitor& field);
};

struct KXP_TFX_QUERYOI_INFO
{
    int tradeDate = 0; // yyyymmdd
    // The product kind asked for.
    KXP_TTType tradeType = KXP_TTType::AllFutures;
    bool automatic = false; // not started by the user
    int serviceDefault = 0; // the open-interest word of the service's trade defaults
};

inline constexpr const char* kServiceTFXQueryOI = "TFXQueryOI";
inline constexpr const char* kServiceTFXQueryOI2 = "TFXQueryOI2";
std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOI(const std::shared_ptr<ITSObject>& object,
                                                  const KXP_TFX_QUERYOI_INFO& info);
// The two-leg positions.
std::shared_ptr<ITSRequest> KXPRequest_TFXQueryOI2(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_QUERYOI_INFO& info);
std::optional<std::vector<KXP_TFX_QUERYOI_REC>> KXPResult_TFXQueryOI(const ITSResult& result);

// What a net-off request asks the server to do.
enum class NetOffFunction
{
    AllAccount = 0,
    TwoLeg = 1,
    Pair = 3,
    AllFutures = 4,
    AllOptions = 6
};

struct NetOffLeg
{
    CString symbol = {}; // at most kPositionSymbolBytes
    KXP_BSType side = KXP_BSType::None;
    int quantity = 0;
    PositionReference reference = {};
};

struct KXP_TFX_NETOPTAS_INFO
{
    NetOffFunction function = NetOffFunction::AllAccount;
    NetOffLeg leg1 = {};
    NetOffLeg leg2 = {};
    int quantity = 0;
    char flag = 'Y';

    void Fields(CFieldVisitor& field);
};

// The server's answer; a status of 0 has nothing to show.
struct KXP_TFX_NETOPTAS_REPLY
{
    int status = 0;
    CString text1 = {};
    CString text2 = {};

    void Fields(CFieldVisitor& field);
};

inline constexpr const char* kServiceTFXNetOPtas = "TFXNetOPtas";
std::shared_ptr<ITSRequest> KXPRequest_TFXNetOPtas(const std::shared_ptr<ITSObject>& object,
                                                   const KXP_TFX_NETOPTAS_INFO& info);
// An empty list when the reply holds no record.
std::optional<std::vector<KXP_TFX_NETOPTAS_REPLY>> KXPResult_TFXNetOPtas(const ITSResult& result);

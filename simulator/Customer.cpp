/*
 * Supplies the fixed data of the simulated customer: accounts, opening positions, fee rates and
 * the description of the trade service. The account list is built once and shared, and FindAccount
 * hands out pointers into it. Positions, rates and the service are built anew for each caller, who
 * may change its copy freely. DescribeService copies the account list into the service, and
 * CurrencyName looks its names up in that same description.
 */
#include "simulator/Customer.h"

#include "platform/trade/Fees.h"

#include <algorithm>

namespace Customer {

namespace {

constexpr const char* kName = "林曉雯";
constexpr const char* kFamilyName = "林志遠";
constexpr const char* kFamilyId = "A100000010";

TradeAccountRec MakeAccount(MarketKind market, const char* label, const CString& id, const char* name = kName,
                            const char* owner = kUserId)
{
    // The id is split at the dash: 9A01-1234567 gives the second id 1234567 and the filter text
    // 9A01, which it shares with 9A01-1234580.
    const std::size_t dash = id.find('-');
    return {.marketKind = market,
            .accountId = id,
            .secondId = id.substr(dash + 1),
            .displayText = CString(label) + " " + id + " " + name,
            .filterText = id.substr(0, dash), // a branch's accounts make a group
            .ownerId = owner,
            .name = name};
}

} // namespace

const std::vector<TradeAccountRec>& Accounts()
{
    // Static, so that the list is built at the first call and the references and pointers given
    // out stay valid. It must not be changed afterwards.
    static const std::vector<TradeAccountRec> accounts = {
        MakeAccount(MarketKind::Stock, "證", kMainAccount),
        MakeAccount(MarketKind::Stock, "證", kSavingsAccount),
        MakeAccount(MarketKind::Stock, "證", kBranchAccount),
        MakeAccount(MarketKind::Stock, "證", kFamilyAccount, kFamilyName, kFamilyId),
        MakeAccount(MarketKind::FutOpt, "期", kFuturesAccount),
        MakeAccount(MarketKind::HongKong, "複", kHongKongAccount),
    };
    return accounts;
}

const TradeAccountRec* FindAccount(const CString& accountId)
{
    const auto found = std::ranges::find(Accounts(), accountId, &TradeAccountRec::accountId);
    // Null for an unknown id, which the caller has to test.
    return found == Accounts().end() ? nullptr : &*found;
}

std::vector<Position> OpeningPositions(const CString& accountId)
{
    using enum OrderType;
    // A symbol may stand more than once in an account: 0700.HK has lots of 200 at 368 and 300 at
    // 372.4. Callers must therefore not take account and symbol as a unique key.
    std::vector<Position> positions = {
        {kMainAccount, "2330.TW", Cash, 3000, 806},        {kMainAccount, "2317.TW", Cash, 5000, 152.5},
        {kMainAccount, "2454.TW", Cash, 1250, 1310},       {kMainAccount, "0050.TW", Cash, 8000, 53.6},
        {kMainAccount, "2881A.TW", Cash, 2000, 61.8},      {kMainAccount, "3008.TW", Cash, 35, 2650},
        {kMainAccount, "2303.TW", Margin, 10000, 51.2},    {kMainAccount, "2382.TW", Margin, 2000, 262},
        {kMainAccount, "2603.TW", Short, 3000, 214.5},     {kMainAccount, "00625K.TW", Cash, 4000, 7.42},
        {kMainAccount, "030001.TW", Cash, 20000, 1.77},    {kMainAccount, "6999.TE", Cash, 1500, 72.4},
        {kMainAccount, "070002.TW", Cash, 30000, 1.42},    {kMainAccount, "070011.TW", Cash, 12000, 1.6},
        {kMainAccount, "07002P.TW", Cash, 20000, 1.55},    {kMainAccount, "070034.TW", Cash, 15000, 1.38},
        {kSavingsAccount, "070002.TW", Cash, 8000, 1.5},   {kSavingsAccount, "0056.TW", Cash, 25000, 32.43},
        {kSavingsAccount, "00878.TW", Cash, 30620, 19.69}, {kSavingsAccount, "2412.TW", Cash, 4000, 118.5},
        {kSavingsAccount, "00687B.TW", Cash, 10000, 31.6}, {kSavingsAccount, "00636K.TW", Cash, 1200, 6.95},
        {kBranchAccount, "2308.TW", Cash, 2000, 341},      {kBranchAccount, "2002.TW", Cash, 12000, 27},
        {kBranchAccount, "3231.TW", Margin, 4000, 104.5},  {kFamilyAccount, "2884.TW", Cash, 15480, 23.3},
        {kFamilyAccount, "1216.TW", Cash, 3000, 76.9},     {kHongKongAccount, "0700.HK", Cash, 200, 368},
        {kHongKongAccount, "0700.HK", Cash, 300, 372.4},   {kHongKongAccount, "0005.HK", Cash, 2000, 64.15},
        {kHongKongAccount, "2800.HK", Cash, 5000, 20.85},  {kHongKongAccount, "80700.HK", Cash, 200, 352.6},
    };
    // The whole table is built and then cut down to the account, in the table's order. An account
    // without rows, such as the futures account, gets an empty list.
    std::erase_if(positions, [&](const Position& position) { return position.accountId != accountId; });
    return positions;
}

TaxAndFee Rates()
{
    // Only the fee rate is set here; the other members keep the defaults of TaxAndFee.
    return {.feeRate = kTenthOfBrokerageFeeRate * kFeeTenthsOfList};
}

CTradeServiceInterface DescribeService()
{
    CTradeServiceInterface service;
    service.id = kServiceId;
    service.userId = kUserId;
    service.token = "simulated-session"; // the simulated server checks no login
    service.accounts = Accounts();
    // Hong Kong markets are numbered from 100; 199 stands for them all.
    service.markets = {
        {"100", "香港", {"101", "102"}}, {"101", "香港主板"}, {"102", "香港創業板"}, {"199", "全部市場"}};
    service.exchanges = {{"SEHK", "香港交易所"}};
    service.currencies = {{"TWD", "台幣"}, {"HKD", "港幣"}, {"USD", "美元"}, {"CNY", "人民幣"}};
    // Each code in ResultCode has its text here; a new code needs an entry as well.
    service.errorTexts = {
        {ResultCode::UnknownService, "主機未提供此項服務"}, {ResultCode::UnknownAccount, "查無此帳號"},
        {ResultCode::BadRequest, "查詢條件不正確"},         {ResultCode::NoSuchOrder, "查無此筆委託"},
        {ResultCode::Busy, "主機忙碌中，請稍後再試"},
    };
    return service;
}

CString CurrencyName(const CString& id)
{
    // The list is kept in a local, because found points into it until the name has been copied
    // into the result. HKD gives 港幣, while an id that is not listed, such as JPY, comes back
    // unchanged.
    const std::vector<CCurrencyInfo> currencies = DescribeService().currencies;
    const auto found = std::ranges::find(currencies, id, &CCurrencyInfo::id);
    return found == currencies.end() ? id : found->name;
}

} // namespace Customer

/*
 * Supplies fixed tables of symbols, symbol lists and brokers, built anew for each call. The small
 * functions at the top start from Stock, directly or through one another, and then overwrite what
 * differs for their kind. The lists, the underlyings and the orders of the sample day name symbols
 * by ids such as 2330.TW, so a code or market changed in one place has to be changed in the others
 * too.
 */
#include "simulator/SampleMarket.h"

namespace {

// Shares in a lot of a Taiwan stock. The sample day's orders for less, 15 and 380 shares, are
// marked as odd lots.
constexpr int kBoardLot = 1000;

// Fields not named here keep the defaults of SymbolInfo, among them the kind, currency and
// decimals that other functions set afterwards. The id is made from both code and market, so the
// market has to be right from the start and cannot just be overwritten later.
SymbolInfo Stock(const char* code, const char* name, SymbolMarket market = SymbolMarket::Listed)
{
    return {.id = MakeSymbolId(code, market), .name = name, .longName = name, .market = market, .lotSize = kBoardLot};
}

SymbolInfo Fund(const char* code, const char* name, const char* currency = "TWD", int lotSize = kBoardLot)
{
    SymbolInfo info = Stock(code, name);
    info.kind = SymbolKind::Fund;
    info.currency = currency;
    // The fund in USD, 00636K, passes 100 here; the other funds in the table keep the board lot.
    info.lotSize = lotSize;
    return info;
}

// `underlying` is a full id with its market, such as "2330.TW", whereas `code` is the bare code.
SymbolInfo Warrant(const char* code, const char* name, const char* underlying)
{
    SymbolInfo info = Stock(code, name);
    info.kind = SymbolKind::Warrant;
    info.spotId = underlying;
    return info;
}

SymbolInfo Contract(SymbolKind kind, const char* code, const char* name, const char* underlying = "",
                    const char* currency = "TWD")
{
    SymbolInfo info = Stock(code, name, SymbolMarket::FutOpt);
    info.currency = currency;
    info.kind = kind;
    info.lotSize = 1;
    // Options and contracts in a foreign currency get one decimal and the rest none: 38.5 for
    // TXO22000P and 2325.4 for GDF1, but 23000 for TXF1. The line reads info.currency, so that has
    // to be set before it.
    info.decimals = kind == SymbolKind::Option || info.currency != "TWD" ? 1 : 0;
    // Stays empty for contracts that name no underlying; of those in the table, CDF1 alone names
    // one.
    info.spotId = underlying;
    return info;
}

SymbolInfo HongKong(const char* code, const char* name, int lotSize, const char* currency = "HKD")
{
    constexpr int kDecimals = 3;
    SymbolInfo info = Stock(code, name, SymbolMarket::HongKong);
    info.currency = currency;
    info.lotSize = lotSize;
    info.decimals = kDecimals;
    return info;
}

// A fund traded on the exchange, which moves by the steps of exchange-traded products.
SymbolInfo HongKongFund(const char* code, const char* name, int lotSize)
{
    // Only the kind is changed, so currency, lot size and the three decimals are those of a Hong
    // Kong stock.
    SymbolInfo info = HongKong(code, name, lotSize);
    info.kind = SymbolKind::Fund;
    return info;
}

} // namespace

// A row holds the symbol, its reference price, its last price and its volume; 1301 has 0 for the
// last two, as it has not traded. Related rows move together: TXF1 is up by 85, so the call
// TXO23000C rises from 310 to 355 and the put TXO22800P falls from 220 to 186. The sample day
// depends on these prices: a reference price of 300 instead of 285 for 2382 would lift its limit
// to 330 and let in the order at 320 that is there to fail.
std::vector<SampleSymbol> SampleSymbols()
{
    return {
        {Stock("1101", "台泥"), 32.5, 32.35, 8421},
        {Stock("1216", "統一"), 82, 82.4, 3156},
        {Stock("1301", "台塑"), 45.2, 0, 0},
        {Stock("2002", "中鋼"), 23.1, 22.95, 21873},
        {Stock("2303", "聯電"), 48.5, 48.2, 38410},
        {Stock("2308", "台達電"), 395, 398.5, 4682},
        {Stock("2317", "鴻海"), 180, 182.5, 52317},
        {Stock("2330", "台積電"), 1000, 1015, 28946},
        {Stock("2382", "廣達"), 285, 281, 17395},
        {Stock("2412", "中華電"), 124, 124, 2874},
        {Stock("2454", "聯發科"), 1280, 1265, 3921},
        {Stock("2603", "長榮"), 208, 205.5, 24508},
        {Stock("2609", "陽明"), 72.5, 73.8, 19634},
        {Stock("2881", "富邦金"), 89.5, 90.1, 9872},
        {Stock("2881A", "富邦特"), 62.5, 62.6, 1263},
        {Stock("2882", "國泰金"), 66.8, 67.2, 11548},
        {Stock("2884", "玉山金"), 27.5, 27.65, 30127},
        {Stock("2891", "中信金"), 38.2, 38.05, 45219},
        {Stock("3008", "大立光"), 2500, 2535, 412},
        {Stock("3231", "緯創"), 112, 114.5, 26873},
        {Stock("5347", "世界"), 98.6, 97.9, 6318},
        {Stock("6488", "環球晶"), 410, 415.5, 1874},
        {Stock("6999", "晨星生技", SymbolMarket::Emerging), 78.5, 79.2, 86},
        {Fund("0050", "元大台灣50"), 62.35, 62.75, 12483},
        {Fund("0056", "元大高股息"), 36.8, 36.92, 35762},
        {Fund("00878", "國泰永續高股息"), 22.3, 22.26, 61937},
        {Fund("00687B", "國泰20年美債(配息)"), 30.5, 30.42, 8251},
        {Fund("00625K", "富邦上証+R", "CNY"), 7.8, 7.86, 2147},
        {Fund("00636K", "國泰中國A50+U", "USD", 100), 7.2, 7.15, 963},

        {Warrant("030001", "台積電示範購01", "2330.TW"), 2.1, 2.26, 1842},
        {Warrant("030002", "台積電示範購02", "2330.TW"), 0.85, 0.93, 3217},
        {Warrant("03003P", "台積電示範售03", "2330.TW"), 1.42, 1.31, 754},
        {Warrant("030004", "鴻海示範購04", "2317.TW"), 1.6, 1.72, 1389},
        {Warrant("03005P", "鴻海示範售05", "2317.TW"), 0.78, 0.74, 467},
        {Warrant("030006", "聯發科示範購06", "2454.TW"), 3.15, 2.98, 928},

        // Contracts go by their place in the calendar, so that their ids never expire.
        {Contract(SymbolKind::Future, "TXF1", "台指期近月"), 23000, 23085, 98214},
        {Contract(SymbolKind::Future, "TXF2", "台指期次月"), 23040, 23122, 3187},
        {Contract(SymbolKind::Future, "MXF1", "小台指近月"), 23000, 23084, 61845},
        {Contract(SymbolKind::Future, "CDF1", "台積電期近月", "2330.TW"), 1000, 1015, 2416},
        {Contract(SymbolKind::Option, "TXO23000C", "台指選23000買權"), 310, 355, 18523},
        {Contract(SymbolKind::Option, "TXO23200C", "台指選23200買權"), 215, 248, 24871},
        {Contract(SymbolKind::Option, "TXO22800P", "台指選22800賣權"), 220, 186, 15946},
        {Contract(SymbolKind::Option, "TXO22000P", "台指選22000賣權"), 46, 38.5, 8372},
        {Contract(SymbolKind::Option, "TXO23400C", "台指選23400買權"), 128, 151, 12094},
        {Contract(SymbolKind::Option, "TXO22600P", "台指選22600賣權"), 150, 128, 9418},
        {Contract(SymbolKind::Future, "MXF2", "小台指次月"), 23040, 23118, 2875},
        {Contract(SymbolKind::Future, "GDF1", "美元黃金期近月", "", "USD"), 2325.4, 2331.8, 1204},

        {HongKong("0005", "匯豐控股", 400), 72.5, 72.85, 12845600},
        {HongKong("0700", "騰訊控股", 100), 410, 415.2, 16382400},
        {HongKong("0941", "中國移動", 500), 74.3, 74.05, 9874500},
        {HongKong("1299", "友邦保險", 200), 58.2, 57.9, 14256800},
        {HongKongFund("2800", "盈富基金", 500), 20.1, 20.25, 38417000},
        {HongKong("9988", "阿里巴巴-W", 100), 85.4, 86.1, 42318900},
        {HongKong("80700", "騰訊控股-R", 100, "CNY"), 376.2, 380.6, 215400},
    };
}

// Each list has an id, a name and its members in order. The members are full ids, and each of them
// has a row in SampleSymbols; keep that so when adding one.
std::vector<SymbolList> SampleSymbolLists()
{
    return {{"1", "權值股", {"2330.TW", "2317.TW", "2454.TW", "2308.TW", "2382.TW", "2412.TW"}},
            {"2", "存股", {"0050.TW", "0056.TW", "00878.TW", "2881A.TW", "2884.TW"}},
            {"3", "權證", {"030001.TW", "030002.TW", "03003P.TW", "030004.TW", "03005P.TW", "030006.TW"}}};
}

// The sample day's order for 6999 names 9A0T, so that code has to change in both places.
std::vector<BrokerInfo> SampleBrokers()
{
    return {{"9A0T", "模擬證券"}, {"9B0T", "晨光證券"}, {"9C0T", "遠山證券"}};
}

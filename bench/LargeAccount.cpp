/*
 * Computes a large market and its replies from row numbers alone. For most replies MakeTrade turns
 * a row into a stock, price, side and size, and WriteTrades passes it to a callback that names the
 * reply's fields. The order replies instead fill a local COrderBook and read its records back.
 * MarketStock and MarketPrice serve both the feed and the replies, so outside the Hong Kong orders
 * a row's stock is one that ListLargeMarket lists, as long as its index is below kMarketSize. Only
 * the list of trade dates is kept between calls.
 */
#include "bench/LargeAccount.h"

#include "platform/base/Percent.h"
#include "platform/proxy/HKQueries.h"
#include "platform/proxy/HoldingQuery.h"
#include "platform/proxy/OpenInterestQuery.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/Fees.h"
#include "simulator/SamplePast.h"
#include "simulator/Service.h"

namespace {

constexpr int kLot = 1000;
// Replies that divide their rows by this need at least five of them: one to four rows would give
// zero stocks, and MakeTrade would divide by zero.
constexpr int kTradesPerStock = 5;
// The statement charges the list rate cut to the dollar, with no least fee, and the tax on shares.
constexpr FeeRule kStatementFee{.minimum = 0, .rounding = MoneyRounding::TowardZero};
constexpr TaxRule kStatementTax{};

// Visits every number below `count` once as `index` does, out of order, so that no sort finds its work done.
int Scatter(int index, int count)
{
    // Each number comes once only while `count` is no multiple of the prime. An index past `count`
    // starts the same round again: with 2,000, both 1 and 2,001 give 1,919. The 64-bit type
    // matters, since the product leaves the range of int from an index of about 271,000.
    constexpr std::int64_t kPrime = 7919;
    return static_cast<int>(index * kPrime % count);
}

// What a row is about.
struct Trade
{
    SymbolInfo stock;
    CString code;
    double marketPrice;
    // The trade's own price, one price step from marketPrice: below it for a buy, above it for a
    // sale.
    double price;
    int lots;
    bool buy;
    CString orderNo;

    int Shares() const { return lots * kLot; }
    double Amount() const { return price * Shares(); }
    // Reckoned as for shares bought at `price`, whichever side the trade has, so a buy shows a
    // gain and a sale a loss.
    double Profit() const { return (marketPrice - price) * Shares(); }
};

// The stock repeats after `stocks` rows, which must be above zero. Passing the number of rows as
// `stocks` gives each row a stock of its own.
Trade MakeTrade(int row, int stocks)
{
    constexpr int kMostLots = 23;
    constexpr int kNumbersPerLetter = 10'000;
    const int index = Scatter(row, stocks);
    const SymbolInfo stock = MarketStock(index);
    const double price = MarketPrice(index);
    // Adding the number of the pass changes the side when a stock returns. With 2,000 stocks, rows
    // 0 and 2,000 are the same stock and both even, yet the first buys and the second sells. With
    // an odd number of stocks a stock keeps its side.
    const bool buy = (row + row / stocks) % 2 == 0;
    // Lots run from 1 to 23. The order number is a letter for each ten thousand rows and four
    // digits, so row 12,345 gets B2345; the letters last for 260,000 rows.
    return {.stock = stock,
            .code = SymbolCode(stock.id),
            .marketPrice = price,
            .price = buy ? NextPriceDown(stock, price) : NextPriceUp(stock, price),
            .lots = 1 + row % kMostLots,
            .buy = buy,
            .orderNo = static_cast<char>('A' + row / kNumbersPerLetter) + Format("%04d", row % kNumbersPerLetter)};
}

// hhmmss, spread over the session.
int TimeOfDay(int row)
{
    constexpr int kSessionSeconds = 270 * 60;
    constexpr int kOpeningHour = 9;
    // Row 1 falls 7,919 seconds after nine, which is 2:11:59 later and gives 111159. The latest
    // time is 132959, and times repeat after 16,200 rows. Before ten the number has five digits,
    // so text made from it needs a leading zero.
    const int second = Scatter(row, kSessionSeconds);
    return (kOpeningHour + second / 3600) * 10000 + second / 60 % 60 * 100 + second % 60;
}

// Oldest first, over kStatementDays days.
int TradeDate(int row, int rows)
{
    // Built on the first call and kept for the process. Counting back from kStatementDays to 1
    // puts the oldest day at index 0.
    static const std::vector<int> dates = [] {
        std::vector<int> days;
        for (int back = kStatementDays; back > 0; --back)
            days.push_back(SampleTradeDay(back).GetDateNumber());
        return days;
    }();
    // Multiplying first keeps the integer division from giving zero for every row. Row 10,000 of
    // 20,000 gets day 30, and the last row gets day 59, the end of the list.
    return dates[row * kStatementDays / rows];
}

// Calls `write` once for each row, in row order, and puts the results in the block of that name.
// `stocks` goes to MakeTrade and decides how often a stock comes back.
CString WriteTrades(int rows, int stocks, const char* block, const std::function<ReplyFields(int, const Trade&)>& write)
{
    std::vector<ReplyFields> written;
    for (int row = 0; row < rows; ++row)
        written.push_back(write(row, MakeTrade(row, stocks)));
    return WriteResult(WriteRows(written, block));
}

CString WriteBookOrders(const COrderBook& book)
{
    std::vector<KXP_QUERYORDER_RECORD> records;
    for (const BookOrder& order : book.GetOrders())
        records.push_back(order.StockRecord());
    return WriteRecords(std::move(records));
}

} // namespace

// The code alone tells two stocks apart. Names combine 24 first words, 24 second words and 5
// trades, and start again after 2,880 stocks; index 25 is 華華電. Codes keep five digits for indexes
// below 90,000.
SymbolInfo MarketStock(int index)
{
    constexpr int kFirstCode = 10'000;
    constexpr const char* kWords[] = {"台", "華", "聯", "宏", "永", "新", "光", "大", "中", "泰", "興", "達",
                                      "富", "國", "遠", "東", "南", "亞", "晶", "威", "群", "創", "統", "長"};
    constexpr int kCount = std::size(kWords);
    constexpr const char* kTrades[] = {"電", "金", "科技", "生技", "建設"};
    return {.id = MakeSymbolId(std::to_string(kFirstCode + index), SymbolMarket::Listed),
            .name = CString(kWords[index % kCount]) + kWords[index / kCount % kCount] +
                    kTrades[index % std::size(kTrades)]};
}

// A whole number under 500 is on a price step.
double MarketPrice(int index)
{
    // Prices run from 12 to 491, each once in 480 stocks; index 1 costs 12 + 239 = 251. A wider
    // range would pass 500, where a whole number need not be on a step.
    constexpr int kLowest = 12;
    constexpr int kRange = 480;
    return kLowest + Scatter(index, kRange);
}

void ListLargeMarket(CSimulatedFeed& feed)
{
    for (int index = 0; index < kMarketSize; ++index) {
        const SymbolInfo stock = MarketStock(index);
        // The two prices are one step apart, the second being the one that MakeTrade takes as the
        // market price.
        feed.AddSymbol(stock, NextPriceDown(stock, MarketPrice(index)), MarketPrice(index));
    }
}

void EnterOrders(COrderBook& book, int count)
{
    constexpr int kOneFillIn = 3;
    for (int row = 0; row < count; ++row) {
        const Trade trade = MakeTrade(row, count / kTradesPerStock);
        const KXP_BSType side = trade.buy ? KXP_BSType::Buy : KXP_BSType::Sell;
        // The ticket carries no time, so the book is given the row's time before the order is
        // added.
        book.SetTimeOfDay(TimeOfDay(row));
        const BookOrder& order = book.Add(MakeTicket(kAccount, trade.stock.id, side, trade.price, trade.Shares()));
        // Rows 0, 3, 6 and so on are filled, which makes four fills among ten orders. The
        // reference from Add is used here, before the next order enters the book.
        if (row % kOneFillIn == 0)
            book.Fill(order.orderId);
    }
}

CString OrdersReply(int rows)
{
    // The book is local, so the reply holds just the orders entered here. The quote feed must be a
    // CSimulatedFeed: the cast to a reference throws std::bad_cast for another kind.
    COrderBook book(dynamic_cast<const CSimulatedFeed&>(*GetQuoteFeed()));
    EnterOrders(book, rows);
    return WriteBookOrders(book);
}

void EnterEstimateOrders(COrderBook& book, int entries)
{
    constexpr std::int64_t kLots = 3;
    for (int entry = 0; entry < entries; ++entry) {
        // Scattering over `entries` itself gives each entry a different stock.
        const int index = Scatter(entry, entries);
        const SymbolInfo stock = MarketStock(index);
        const double price = MarketPrice(index);
        book.SetTimeOfDay(TimeOfDay(entry));
        const BookOrder& buy = book.Add(MakeTicket(kAccount, stock.id, KXP_BSType::Buy, price, kLots * kLot));
        book.Fill(buy.orderId);
        // The sale follows its filled buy and takes one lot of the three, leaving 2,000 shares.
        // Ten entries make 15 orders, all filled.
        if (entry % 2 == 0) {
            const BookOrder& sale = book.Add(MakeTicket(kAccount, stock.id, KXP_BSType::Sell, price, kLot));
            book.Fill(sale.orderId);
        }
    }
}

CString EstimateOrdersReply(int entries)
{
    COrderBook book(dynamic_cast<const CSimulatedFeed&>(*GetQuoteFeed()));
    EnterEstimateOrders(book, entries);
    return WriteBookOrders(book);
}

// Enters the same trades as EstimateOrdersReply, in a book of its own. The two replies describe
// one day only when both are made for the same number of entries.
CString EstimateFillsReply(int entries)
{
    COrderBook book(dynamic_cast<const CSimulatedFeed&>(*GetQuoteFeed()));
    EnterEstimateOrders(book, entries);
    std::vector<KXP_QUERYMATCH_RECORD> records;
    for (const BookOrder& order : book.GetOrders()) {
        for (KXP_QUERYMATCH_RECORD& fill : order.FillRecords())
            records.push_back(std::move(fill));
    }
    return WriteRecords(std::move(records));
}

CString FillHistoryReply(int rows)
{
    return WriteTrades(rows, rows / kTradesPerStock, kDataBlock, [rows](int row, const Trade& trade) -> ReplyFields {
        const int date = TradeDate(row, rows);
        // The padding restores the zero of times before ten: 90000 in row 7 becomes 090000.007.
        const CString time = Format("%06d.%03d", TimeOfDay(row), row % 1000);
        // OID joins the date and the row, and OMID is made from the row alone, so fills of one
        // stock on one day still differ.
        return {{"OID", Format("%d%06d", date, row)},
                {"AID", kAccount},
                {"CreateTime", Format("%d %s", date, time)},
                {"TDate", date},
                {"TT", KXP_TTType::RoundLot},
                {"OT", OrderType::Cash},
                {"BS", trade.buy ? "B" : "S"},
                {"StockID", trade.code},
                {"ORDCOND", "R"},
                {"MARKETPRICETYPE", 0},
                {"DAYTRD", 0},
                {"OMID", Format("M%07d", row)},
                {"OrderNo", trade.orderNo},
                {"Price", trade.price},
                {"Qmatched", trade.Shares()},
                {"MatchTime", time},
                {"Amt", trade.Amount()}};
    });
}

CString StatementReply(int rows)
{
    return WriteTrades(rows, rows / kTradesPerStock, "Data1", [rows](int row, const Trade& trade) -> ReplyFields {
        const double fee = Fee(kStatementFee, trade.Amount());
        // Only sales are taxed. NETAMT below is signed as cash: a purchase of 100,000 with a fee
        // of 142 comes to -100,142, while a sale is its amount less fee and tax.
        const double tax = trade.buy ? 0 : Tax(kStatementTax, trade.Amount());
        return {{"SEQ", row + 1},
                {"TDATE", TradeDate(row, rows)},
                {"OTYPE", OrderType::Cash},
                {"BSTYPE", trade.buy ? "B" : "S"},
                {"TYPENAME", trade.buy ? "現股買進" : "現股賣出"},
                {"STOCK", trade.code},
                {"SNAME", trade.stock.name},
                {"TERMSEQNO", trade.orderNo},
                {"MKTYPE", "上市"},
                {"QTY", trade.Shares()},
                {"PRICE", trade.price},
                {"AMT", trade.Amount()},
                {"FEE", fee},
                {"TAX", tax},
                {"CRDBAMT", 0},
                {"CRSFAMT", 0},
                {"GTAMT", 0},
                {"DNAMT", 0},
                {"DBDLFEE", 0},
                {"NETAMT", (trade.buy ? -trade.Amount() : trade.Amount()) - fee - tax},
                {"CURRENCY", "TWD"},
                {"CURR_NAME", "台幣"}};
    });
}

CString QuotasReply(int rows)
{
    return WriteTrades(rows, rows, kDataBlock, [](int row, const Trade& trade) -> ReplyFields {
        constexpr const char* kIndustries[] = {"半導體業", "金融保險業", "電腦及週邊設備業", "航運業", "生技醫療業"};
        constexpr int kOneWatchedIn = 10;
        constexpr int kLargestQuota = 7000;
        // Rows 0, 10, 20 and so on are watched, and the mark, the warning and RiskControl, 2
        // instead of 1, all follow this one flag.
        const bool watched = row % kOneWatchedIn == 0;
        return {{"Market", 1 + row % 2},
                {"StockID", trade.code},
                {"StockName", trade.stock.name},
                {"IndusType", kIndustries[row % std::size(kIndustries)]},
                {"MarkControl", watched},
                {"WarnMsg", watched ? "週轉率過高" : ""},
                {"RiskControl", 1 + watched},
                {"MarkShortSell", 1},
                {"NowTrade", 2},
                {"Qty1", Scatter(row, kLargestQuota)},
                {"Qty2", trade.lots},
                {"Marge1", "0.6"},
                {"Marge2", "0.9"},
                {"C_STATUS", 0},
                {"L_STATUS", 0},
                {"LotSize", kLot}};
    });
}

CString DayTradesReply(int rows)
{
    return WriteTrades(rows, rows, "Data2", [](int, const Trade& trade) -> ReplyFields {
        // The division drops half lots, so that whole lots are sold: five lots give 2,000 shares
        // sold and 3,000 kept, and a single lot gives none sold.
        const int sold = trade.lots / 2 * kLot;
        // Gain for each share. PNL_X takes it on the shares sold and PNL_NX on the rest, so
        // together they make the trade's Profit.
        const double gain = trade.marketPrice - trade.price;
        return {{"STOCK", trade.code},
                {"SNAME", trade.stock.name},
                {"DTCHECK", "Y"},
                {"ORDER_BQTY", trade.Shares()},
                {"MATCH_BQTY", trade.Shares()},
                {"MATCH_BPRICE", trade.price},
                {"ORDER_SQTY", sold},
                {"MATCH_SQTY", sold},
                {"MATCH_SPRICE", trade.marketPrice},
                {"ORDER_CRQTY", 0},
                {"ORDER_DBQTY", trade.Shares() - sold},
                {"PNL_X", gain * sold},
                {"PNL_NX", gain * (trade.Shares() - sold)},
                {"RLPRICE", trade.marketPrice}};
    });
}

CString HoldingsReply(int rows)
{
    std::vector<KXP_HOLDING> holdings(rows);
    for (int row = 0; row < rows; ++row) {
        const Trade trade = MakeTrade(row, rows);
        KXP_HOLDING& holding = holdings[row];
        holding.accountId = kAccount;
        holding.symbol = trade.stock.id;
        holding.symbolName = trade.stock.name;
        holding.unitSize = kLot;
        holding.currencyName = "台幣";
        holding.dayTrade = DayTradeMark::BothWays;
        // These four count lots, while cashToClose and the market value below are reckoned in
        // shares.
        holding.cash = {.yesterday = trade.lots, .closable = trade.lots, .today = trade.lots, .orderable = trade.lots};
        holding.cashToClose.held = trade.Shares();
        holding.cashCostPrice = trade.price;
        holding.price = trade.marketPrice;
        holding.marketValue = trade.marketPrice * trade.Shares();
        holding.profit = trade.Profit();
    }
    return WriteRecords(std::move(holdings));
}

CString PositionsReply(int rows)
{
    return WriteTrades(rows, rows, kDataBlock, [rows](int row, const Trade& trade) -> ReplyFields {
        // ASSET_REAL comes to the market price times the shares, since the profit makes up the
        // difference from the trade's price. PNL_RATE is a percentage of the amount, which is
        // never zero because each trade has at least one lot.
        return {{"TDate", TradeDate(row, rows)},
                {"AID", kAccount},
                {"Type", OrderType::Cash},
                {"TypeName", "現股"},
                {"StockID", trade.code},
                {"StockName", trade.stock.name},
                {"MatchQty", trade.Shares()},
                {"OrgMatchQty", trade.Shares()},
                {"Price", trade.price},
                {"SeqNo", trade.orderNo},
                {"CurPrice", trade.marketPrice},
                {"NETPL", trade.Profit()},
                {"PNL_RATE", trade.Profit() / trade.Amount() * kPercentPerWhole},
                {"ASSET_REAL", trade.Amount() + trade.Profit()},
                {"CURR_NAME", "台幣"},
                {"CURRENCY", "TWD"},
                {"OTDATE", "--"}};
    });
}

// Runs 1, 2, 3 and over again, so row 4 holds 2.
int OpenInterestQuantity(int row)
{
    constexpr int kSizes = 3;
    return 1 + row % kSizes;
}

// Takes the row as the market index, unscattered, just as OpenInterestReply picks its stock. The
// two must change together, or a position's price would be that of another stock.
double OpenInterestPrice(int row)
{
    return MarketPrice(row);
}

CString OpenInterestReply(int rows)
{
    std::vector<KXP_TFX_QUERYOI_REC> positions(rows);
    for (int row = 0; row < rows; ++row) {
        const SymbolInfo stock = MarketStock(row);
        KXP_TFX_QUERYOI_REC& position = positions[row];
        position.symbol = stock.id;
        position.contractName = stock.name;
        position.side = KXP_BSType::Buy;
        position.quantity = OpenInterestQuantity(row);
        position.priceAmount = OpenInterestPrice(row);
        position.optionsPrice = OpenInterestPrice(row);
        position.productCode = "TXF";
        // The product code is the same in every row, so the stock's id is what gives each position
        // a key of its own.
        position.reference.positionKey = stock.id;
    }
    return WriteRecords(std::move(positions));
}

CString HKOrdersReply(int rows)
{
    // The sample market's Hong Kong stocks; every third order is filled.
    constexpr std::array<std::pair<const char*, double>, 3> kStocks = {
        {{"0005.HK", 72.9}, {"0700.HK", 412}, {"2800.HK", 20.25}}};
    constexpr int kOneFillIn = 3;
    constexpr std::int64_t kBoardLot = 100;
    COrderBook book(dynamic_cast<const CSimulatedFeed&>(*GetQuoteFeed()));
    for (int row = 0; row < rows; ++row) {
        // Stocks, sides and sizes repeat after 3, 2 and 5 rows: row 7 sells 300 shares of 0700.HK.
        // Fills also come every third row, so the filled orders are all in 0005.HK.
        const auto& [symbol, price] = kStocks[row % kStocks.size()];
        const KXP_BSType side = row % 2 == 0 ? KXP_BSType::Buy : KXP_BSType::Sell;
        book.SetTimeOfDay(TimeOfDay(row));
        const BookOrder& order =
            book.Add(MakeTicket(Customer::kHongKongAccount, symbol, side, price, kBoardLot * (1 + row % 5)));
        if (row % kOneFillIn == 0)
            book.Fill(order.orderId);
    }
    std::vector<KXP_QUERYORDER_RECORD_HK> records;
    for (const BookOrder& order : book.GetOrders())
        records.push_back({order});
    return WriteRecords(std::move(records));
}

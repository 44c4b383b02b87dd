/*
 * Feeds the warrant tests through the simulated broker and reads the result back from the grid.
 * Quotes go to the feed and are settled at once, whereas the query's reply is only set, for a
 * request to pick up.
 */
#include "tests/support/WarrantBooks.h"

#include "platform/base/Format.h"
#include "platform/quotes/SymbolInfo.h"
#include "simulator/SampleWarrants.h"
#include "tests/support/WarrantCaptions.h"

void SetWarrantBook(ScreenTest& test, const CString& id, const std::vector<BookLevel>& bids,
                    const std::vector<BookLevel>& asks)
{
    Quote quote;
    // At least one side needs a level, since with no bids the price is read from the first ask.
    quote.numbers[QuoteField::LastPrice] = bids.empty() ? asks.front().price : bids.front().price;
    for (size_t level = 0; level < bids.size(); ++level) {
        quote.numbers[QuoteLevel(QuoteField::BidPrice, static_cast<int>(level))] = bids[level].price;
        quote.numbers[QuoteLevel(QuoteField::BidVolume, static_cast<int>(level))] = bids[level].volume;
    }
    for (size_t level = 0; level < asks.size(); ++level) {
        quote.numbers[QuoteLevel(QuoteField::AskPrice, static_cast<int>(level))] = asks[level].price;
        quote.numbers[QuoteLevel(QuoteField::AskVolume, static_cast<int>(level))] = asks[level].volume;
    }
    test.Broker().Feed().SetQuote(id, quote);
    test.Settle();
}

std::vector<CString> AnswerWarrants(ScreenTest& test, const std::vector<int>& issuers, const CString& attributes)
{
    std::vector<CString> ids;
    Texts rows;
    for (size_t index = 0; index < issuers.size(); ++index) {
        // Issuers pair with sample warrants by position, so issuers 7 and 9 go to the first and
        // second; there must be no more issuers than samples.
        ids.push_back(SampleWarrants()[index].info.id);
        rows.push_back(Format("ID='%s' BrokerID='%d' %s", SymbolCode(ids.back()), issuers[index], attributes));
    }
    test.Broker().SetReply("eWBuyQuery", ReplyOfBlocks({{"Data1", rows}}));
    return ids;
}

int WarrantRowOf(ScreenTest& test, const CString& id)
{
    for (int row = 0; row < test.Grid().RowCount(); ++row) {
        // The code may stand anywhere in the cell, and the topmost match wins.
        if (test.Grid().Cell(row, warrant_captions::kSymbol).find(SymbolCode(id)) != CString::npos)
            return row;
    }
    return -1;
}

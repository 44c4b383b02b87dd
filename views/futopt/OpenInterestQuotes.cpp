/*
 * Looks contracts up in the stock pool by symbol and copies out what the open-interest screen
 * values and sums. The look-ups refresh the quote before they read a field, and give an empty
 * result for an empty or unknown symbol.
 */
#include "views/futopt/OpenInterestQuotes.h"

#include "platform/trade/StockMgr.h"

RiskFigures OptionFiguresOf(const CStockKey& key)
{
    // The place in the list is the figure's meaning: the sums and the columns of the underlying
    // list use the same order.
    return {key.GetNumber(QuoteField::OptionDelta), key.GetNumber(QuoteField::OptionGamma),
            key.GetNumber(QuoteField::OptionTheta), key.GetNumber(QuoteField::OptionVega)};
}

std::optional<ContractFigures> ContractFiguresOf(const CString& symbol)
{
    CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return std::nullopt;
    key->UpdateQuote();
    return ContractFigures{.symbolId = key->GetID(),
                           .productCode = key->GetFieldText(QuoteField::ProductCode),
                           .optionFigures = OptionFiguresOf(*key)};
}

LiveContract LiveContractOf(const CString& symbol)
{
    CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return {};
    key->UpdateQuote();
    const std::optional<double> reference = key->FindNumber(QuoteField::ReferencePrice);
    const std::optional<double> last = key->FindNumber(QuoteField::LastPrice);
    // A number that the quote lacks becomes kNoQuoteValue, so it stays apart from a quoted 0.
    const auto field = [&](QuoteField quoteField, const std::optional<double>& number) {
        return number ? key->ToField(quoteField, *number) : kNoQuoteValue;
    };
    const auto positive = [](const std::optional<double>& number) { return number.value_or(0) > 0; };
    // With a last price of 0 and a reference of 152.5 the price is 152.5, while the quote below
    // still carries both numbers as read.
    return {.price = positive(last)        ? *last
                     : positive(reference) ? *reference
                                           : 0,
            .quote = ContractQuote{.settlementPrice = field(QuoteField::ReferencePrice, reference),
                                   .lastPrice = field(QuoteField::LastPrice, last),
                                   .decimalBase = CStockMgr2::GetDecimalBase(key)}};
}

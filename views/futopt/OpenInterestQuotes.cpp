#include "views/futopt/OpenInterestQuotes.h"

#include "platform/trade/StockMgr.h"

RiskFigures OptionFiguresOf(const CStockKey& key)
{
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

std::optional<ContractQuote> ContractQuoteOf(const CString& symbol)
{
    CStockKey* key = symbol.empty() ? nullptr : StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return std::nullopt;
    key->UpdateQuote();
    return ContractQuote{.settlementPrice = key->GetField(QuoteField::ReferencePrice).value_or(kNoQuoteValue),
                         .lastPrice = key->GetField(QuoteField::LastPrice).value_or(kNoQuoteValue),
                         .decimalBase = CStockMgr2::GetDecimalBase(key)};
}

// The two queries of the warrant-by-stock panes, as the trade server takes their texts: the warrants of an underlying
// to buy, and the account's holdings to sell.
#pragma once

#include "framework/host/WarrStockMessages.h"
#include "platform/proxy/TSParam.h"

namespace warr_stock {

// "eWBuyQuery": the underlying ("2330.TW"), the filter's texts in the places of their numbers, calls or puts, the
// buy side, and whether the underlying stock is listed too; 26 texts, the others unset.
ITSParam BuyQueryParams(const WarrFilterInfo& filter, const CString& underlying, bool puts, bool withStock);

// "eWSellQuery": the underlying (empty for every one), calls or puts, and whether the stocks held are listed too.
ITSParam SellQueryParams(const CString& underlying, bool puts, bool withStock);

} // namespace warr_stock

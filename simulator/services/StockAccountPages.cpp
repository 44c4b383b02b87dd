// The stock accounts' service pages that list the customer's applications: the fund conversions, the money collected
// in advance for purchases, and the transfers of controlled shares. Each is a page of a group of accounts, which its
// first account names, and lists what the ledger holds of each account of the group.
#include "platform/base/DigitGroups.h"
#include "platform/base/Text.h"
#include "simulator/AdvanceReceipts.h"
#include "simulator/EtfConversions.h"
#include "simulator/SamplePast.h"
#include "simulator/ShareTransfers.h"

namespace {

CString Date(int date)
{
    return CDay(date).Text();
}

CString Whole(double value)
{
    return GroupDigits(FormatDecimals(value, 0));
}

CString Count(std::int64_t value)
{
    return GroupDigits(Format("%lld", static_cast<long long>(value)));
}

CString StockName(const ServiceCall& call, const CString& symbol)
{
    const std::optional<SymbolInfo> info = call.feed.FindSymbol(symbol);
    return Format("%s(%s)", info ? info->name : CString(), SymbolCode(symbol));
}

// The customer's stock accounts of the group of the page's account, in their order.
std::vector<CString> GroupOf(const CString& accountId)
{
    const TradeAccountRec* page = Customer::FindAccount(accountId);
    std::vector<CString> accounts;
    for (const TradeAccountRec& account : Customer::Accounts()) {
        if (page && account.marketKind == MarketKind::Stock && account.filterText == page->filterText)
            accounts.push_back(account.accountId);
    }
    return accounts;
}

// The rows in the page's place for them, or one row that says that there are none.
CString FillRows(CString page, const char* figure, const CString& rows, int columns, const char* none)
{
    const CString text = rows.empty() ? Format("<tr><td colspan=\"%d\">%s</td></tr>\n", columns, none) : rows;
    return ReplaceAll(page, Format("{{figure:%s}}", figure), text);
}

CString FillConversions(const ServiceCall& call, CString page)
{
    CString rows;
    for (const CString& account : GroupOf(call.AccountId())) {
        for (const EtfConversion& conversion : EtfConversionsOf(call, account))
            rows += Format("<tr><td>%s</td><td>%s</td><td>%s(%s)</td><td>%s</td><td class=\"number\">%s</td>"
                           "<td>已完成</td></tr>\n",
                           account, Date(conversion.date), conversion.fromName, conversion.fromCode,
                           StockName(call, conversion.toSymbol), Count(conversion.units));
    }
    constexpr int kColumns = 6;
    return FillRows(std::move(page), "conversions", rows, kColumns, "查無申請紀錄");
}

CString FillAdvanceReceipts(const ServiceCall& call, CString page)
{
    const int today = SampleTradeDay(0).GetDateNumber();
    CString rows;
    for (const CString& account : GroupOf(call.AccountId())) {
        for (const AdvanceReceipt& receipt : AdvanceReceiptsOf(call, account)) {
            const char* state = receipt.Refund() <= 0 ? "已使用" : receipt.refundDate <= today ? "已退還" : "待退還";
            rows += Format("<tr><td>%s</td><td>%s</td><td>%s</td><td class=\"number\">%s</td>"
                           "<td class=\"number\">%s</td><td class=\"number\">%s</td><td>%s</td></tr>\n",
                           account, Date(receipt.order.tradeDate), StockName(call, receipt.order.symbol),
                           Whole(receipt.amount), Whole(receipt.used), Whole(receipt.Refund()), state);
        }
    }
    constexpr int kColumns = 7;
    return FillRows(std::move(page), "receipts", rows, kColumns, "查無預收紀錄");
}

CString FillShareTransfers(const ServiceCall& call, CString page)
{
    CString rows;
    for (const CString& account : GroupOf(call.AccountId())) {
        for (const ShareTransfer& transfer : ShareTransfersOf(account))
            rows += Format("<tr><td>%s</td><td>%s</td><td>%s</td><td class=\"number\">%s</td><td>%s</td>"
                           "<td>審核中</td></tr>\n",
                           account, Date(transfer.date), StockName(call, transfer.symbol), Count(transfer.shares),
                           transfer.toAccount);
    }
    constexpr int kColumns = 6;
    return FillRows(std::move(page), "transfers", rows, kColumns, "查無申請紀錄");
}

const CSimulatedPage kPages[] = {
    {"etf-transfer.html", FillConversions},
    {"advance-payment.html", FillAdvanceReceipts},
    {"controlled-remit.html", FillShareTransfers},
};

} // namespace

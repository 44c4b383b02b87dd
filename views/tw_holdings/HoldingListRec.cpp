#include "views/tw_holdings/HoldingListRec.h"

#include "platform/proxy/HoldingQuery.h"
#include "platform/trade/DealMgr.h"

CHoldingListRec::CHoldingListRec(const ListRow& row) : m_orderable(row.quantity > 0 && row.order.IsValidSymbol())
{
    SetOrder(std::make_shared<COrder>(row.order));
}

void CHoldingListRec::AddTickBox(bool present)
{
    if (present)
        AddItem<CQvtRecItemCheck>(false);
    else
        AddText();
}

void CHoldingListRec::AddSendButton(const COrder& sent)
{
    if (m_orderable) {
        AddItem<CQvtRecItemButton>(
            CellButton{RowCommand::Send, sent.FormatOTString(CreditType::Single, true), GetBSTextColor(sent)});
    } else {
        AddText();
    }
}

// Only the continuous session of the exchange knows conditions.
void CHoldingListRec::AddCondition()
{
    if (GetOrder()->dealKind == DealKind::Stock && GetOrder()->tradeType == TradeType::RoundLot)
        AddItem<CQvtRecItemComboCond>(GetOrder()->condition);
    else
        AddText();
}

CString CHoldingListRec::OrderTypeText() const
{
    return GetOrder()->FormatOTString(DealMgr()->GetCreditType(), false);
}

void CHoldingListRec::AddSymbol()
{
    AddItem<CReportRecordItemProdID>(GetOrder()->FormatSymbolString(), GetOrder()->symbol);
}

void CHoldingListRec::AddHoldingPrice()
{
    AddNumber(GetOrder()->holding->price, "%.2f");
}

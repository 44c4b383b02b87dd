#include "views/tw_holdings/HoldingListRec.h"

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

void CHoldingListRec::AddCondition(bool present)
{
    if (present && GetOrder()->dealKind == DealKind::Stock)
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

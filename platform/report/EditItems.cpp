#include "platform/report/EditItems.h"

#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/report/NumberText.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"

namespace {

constexpr int kPriceDecimals = 2;

std::optional<CStockKey> FindKey(const COrder* order)
{
    return order ? StockMgr()->GetNewStockKey(order->symbol) : std::nullopt;
}

} // namespace

CellMetrics CEditableItem::GetMetrics() const
{
    CellMetrics metrics = CXTPReportRecordItem::GetMetrics();
    if (m_enabled)
        metrics.field = GetField();
    return metrics;
}

void CQvtRecItemEdit::SetValue(double value)
{
    m_value = value;
    m_caption.reset();
}

CQvtRecItemEdit& CQvtRecItemEdit::SetDP(int decimals)
{
    m_decimals = decimals;
    return *this;
}

CQvtRecItemEdit& CQvtRecItemEdit::SetMaxValue(double most)
{
    m_most = most;
    return *this;
}

CString CQvtRecItemEdit::FormatValue() const
{
    return m_decimals ? FormatDecimals(GetValue(), *m_decimals) : FormatCellNumber(GetValue());
}

CString CQvtRecItemEdit::GetCaption() const
{
    return m_caption ? *m_caption : COrderUtil::ConvertNumber(GetEditText());
}

CString CQvtRecItemEdit::GetEditText() const
{
    return IsEmpty() ? CString() : FormatValue();
}

bool CQvtRecItemEdit::EnterText(const CString& text)
{
    if (TrimView(text).empty()) {
        EnterValue(0);
        if (m_mayBeEmpty)
            m_value.reset();
        return true;
    }
    const std::optional<double> value = ParseTypedNumber(text, m_decimals.value_or(kMostCellDecimals));
    if (!value || !IsInRange(*value))
        return false;
    EnterValue(*value);
    return true;
}

CQvtRecItemComboSpin::CQvtRecItemComboSpin(double quantity) : CSpinItem(quantity), m_firstValue(quantity)
{
    SetDP(0);
}

double CQvtRecItemComboSpin::GetStep(const COrder* order)
{
    if (!order || order->dealKind != DealKind::HongKong)
        return 1;
    if (order->unitSize >= 1)
        return order->unitSize;
    const std::optional<CStockKey> key = FindKey(order);
    return key ? std::max(1, key->GetInfo().lotSize) : 1;
}

double CQvtRecItemComboSpin::GetNextValue(const COrder* order, bool up) const
{
    const double step = GetStep(order);
    const double steps = GetValue() / step;
    return std::max(0.0, up ? std::floor(steps) + 1 : std::ceil(steps) - 1) * step;
}

void CQvtRecItemComboSpinButton2::SetPriceKind(PriceKind kind)
{
    m_kind = kind;
    SetValue(GetValue());
}

CString CQvtRecItemComboSpinButton2::FormatPrice(double price)
{
    return FormatCellNumber(price, kPriceDecimals);
}

CString CQvtRecItemComboSpinButton2::GetCaption() const
{
    if (m_kind == PriceKind::Limit || HasCaption())
        return CQvtRecItemEdit::GetCaption();
    return CTradeFormatUtil::GetPriceKindString(m_kind);
}

CString CQvtRecItemComboSpinButton2::GetEditText() const
{
    return m_kind == PriceKind::Limit ? FormatValue() : CString();
}

void CQvtRecItemComboSpinButton2::EnterValue(double value)
{
    m_kind = PriceKind::Limit;
    SetValue(value);
}

double CQvtRecItemComboSpinButton2::GetNextValue(const COrder* order, bool up) const
{
    const std::optional<CStockKey> key = FindKey(order);
    // The number behind a price kind is not on show, so the first step only brings up the price now.
    if (m_kind != PriceKind::Limit || GetValue() <= 0)
        return key ? CStockMgr2::GetPriceNow(&*key).price : 0;
    const SymbolInfo symbol = key ? key->GetInfo() : SymbolInfo{};
    return up ? NextPriceUp(symbol, GetValue()) : NextPriceDown(symbol, GetValue());
}

CQvtRecItemComboCond::CQvtRecItemComboCond(OrderCondition condition)
    : CQvtRecItemCombo(condition, {OrderCondition::StockRod, OrderCondition::StockIoc, OrderCondition::StockFok},
                       CTradeFormatUtil::GetCondString)
{}

CQvtRecItemComboTT::CQvtRecItemComboTT(TradeType type, std::vector<TradeType> choices)
    : CQvtRecItemCombo(type, std::move(choices), CTradeFormatUtil::GetTradeTypeString)
{}

/*
 * Shows a standing order and lets the user type or step a new price or a reduction. OnInitDialog
 * fills in a starting value, Step moves it, and OnOK passes the text to ApplyPrice or
 * ApplyReduction, which either write to the order or return a reason that keeps the dialog open.
 * m_order refers to the caller's own order, which must outlive the dialog, while m_counted is a
 * copy that only decides the unit in which volume is shown and typed. The order is changed here
 * but not sent.
 */
#include "platform/trade/OrderModify.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/quotes/PriceSteps.h"
#include "platform/trade/OrderCheck.h"
#include "platform/trade/OrderItems.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/ui/Palette.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr UINT IDD_ORDER_MODIFY = 8100;
constexpr ControlId IDC_ACCOUNT_TEXT{8110};
constexpr ControlId IDC_SYMBOL_TEXT{8111};
constexpr ControlId IDC_VALUE_CAPTION{8115};
constexpr int kLongestValue = 10;

const Form kForm{IDD_ORDER_MODIFY,
                 Fields{Label{"帳號"}, Label{IDC_ACCOUNT_TEXT}, Label{"商品"}, Label{IDC_SYMBOL_TEXT}, Label{"類別"},
                        Label{IDC_MODIFY_TYPE}, Label{"委託價格"}, Label{IDC_MODIFY_PRICE}, Label{"未成交"},
                        Label{IDC_MODIFY_OPEN}, Label{IDC_VALUE_CAPTION},
                        Row{Edit{IDC_MODIFY_VALUE}, Label{IDC_MODIFY_UNIT}, Button{IDC_MODIFY_DOWN, "－"},
                            Button{IDC_MODIFY_UP, "＋"}, Stretch{}}},
                 Label{IDC_MODIFY_ERROR}, OkCancel{}};

// A symbol that the feed does not know steps as an ordinary one of its market.
SymbolInfo InfoOf(const COrder& order)
{
    // These decimals shape the price texts and limit what can be typed, so an unknown Hong Kong
    // symbol still takes three places.
    constexpr int kHongKongDecimals = 3;
    SymbolInfo ordinary{.kind = IsFutOpt(order.dealKind) ? SymbolKind::Future : SymbolKind::Stock};
    if (order.dealKind == DealKind::HongKong)
        ordinary = {.market = SymbolMarket::HongKong, .decimals = kHongKongDecimals};
    return LookUpSymbol(order.symbol).value_or(ordinary);
}

// Nothing unless the whole text is one plain decimal number.
std::optional<double> ReadPrice(const CString& text)
{
    double price = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that does not fit, so "12.5x" ends early and is refused
    // by the test of end below. The fixed format treats an exponent the same way: "1e3" stops at
    // the "e". Words such as "inf" do parse, which is why the result must also be finite.
    const auto [end, error] = std::from_chars(text.data(), last, price, std::chars_format::fixed);
    return error == std::errc() && end == last && std::isfinite(price) ? std::optional(price) : std::nullopt;
}

bool IsHongKong(const COrder& order)
{
    return order.dealKind == DealKind::HongKong;
}

// A Hong Kong order counts in shares and trades in board lots, whose size is the symbol's own.
std::int64_t BoardLotOf(const COrder& order)
{
    // GetStep never returns less than 1, so callers can divide by this and take remainders.
    return static_cast<std::int64_t>(CQvtRecItemComboSpin::GetStep(&order));
}

// The type as the Hong Kong screens word it: the side alone, with neither Taiwan's trade types nor its conditions.
CString ShownType(const COrder& order)
{
    constexpr int kPieces = TypeText::TradeType | TypeText::OrderType | TypeText::Side | TypeText::Condition;
    if (IsFutOpt(order.dealKind))
        return CTradeFormatUtil::FormatFutOptTypeString(order, kPieces);
    if (IsHongKong(order))
        return COrderUtil::FormatBSString(order.side);
    return CTradeFormatUtil::FormatStockTypeWord(order, kPieces);
}

COrder CountedOrder(COrder order)
{
    // With a unit of 1000, an open volume of 2500 leaves 500, so the copy becomes an odd lot and
    // is counted in shares. An open volume of 3000 leaves nothing and stays 3 lots. The parameter
    // is a copy, so the caller's order keeps its trade type.
    if (order.GetOpenVolume() % order.GetVolUnit() != 0)
        order.tradeType = TradeType::OddLot;
    return order;
}

} // namespace

COrderModifyDlg::COrderModifyDlg(COrder& order, ModifyKind kind, CWnd* parent)
    : CDialog(kForm, parent), m_order(order), m_kind(kind), m_counted(CountedOrder(order))
{
    OnCommand(IDC_MODIFY_DOWN, [this] { Step(false); });
    OnCommand(IDC_MODIFY_UP, [this] { Step(true); });
    // A reason refers to the value that was refused, so it goes away as soon as the value is
    // edited.
    OnCommand(IDC_MODIFY_VALUE, [this] { m_error.SetWindowText({}); });
}

void COrderModifyDlg::OnInitDialog()
{
    const auto show = [this](ControlId id, const CString& text) { GetDlgItem<CStatic>(id)->SetWindowText(text); };
    const bool futures = IsFutOpt(m_order.dealKind);
    const bool hongKong = IsHongKong(m_order);
    const bool price = m_kind == ModifyKind::Price;
    const int decimals = InfoOf(m_order).decimals;

    SetWindowText(CString(price ? "改價" : "減量") + (m_order.orderNo.empty() ? "" : " - " + m_order.orderNo));
    show(IDC_ACCOUNT_TEXT, m_order.accountText.empty() ? m_order.accountId : m_order.accountText);
    show(IDC_SYMBOL_TEXT, m_order.MergeOptFutID().value_or(m_order.FormatSymbolString()));
    show(IDC_MODIFY_TYPE, ShownType(m_order));
    GetDlgItem<CStatic>(IDC_MODIFY_TYPE)->SetTextColor(m_order.side == Side::Buy ? kBuyColor : kSellColor);
    // A Hong Kong price reads with its market's decimals and currency, and its volume with the board lot.
    if (hongKong && m_order.priceKind == PriceKind::Limit && m_order.tradeType != TradeType::FixedPrice)
        show(IDC_MODIFY_PRICE, Trim(FormatDecimals(m_order.price, decimals) + " " + m_order.currencyName));
    else
        show(IDC_MODIFY_PRICE, CTradeFormatUtil::FormatPrice(m_order));
    // The copy supplies the unit and the real order the volume, so this text and the value to be
    // typed are in the same unit.
    CString open = CTradeFormatUtil::FormatVolume(m_counted, m_order.GetOpenVolume());
    if (hongKong)
        open += Format("（每手 %d 股）", BoardLotOf(m_order));
    show(IDC_MODIFY_OPEN, open);
    show(IDC_VALUE_CAPTION, price ? "新價格" : "減少數量");
    m_error.SetTextColor(kBuyColor);

    m_value.SetLimitText(kLongestValue);
    if (price) {
        const bool spread = m_order.dealKind == DealKind::FuturesSpread;
        // The standing price is the natural start. An order without a positive price starts from
        // the price now, except a spread, where zero or a negative number is a real price.
        const double start = m_order.price > 0 || spread
                                 ? m_order.price
                                 : CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey(m_order.symbol)).price;
        // A spread may need a minus sign.
        if (!spread)
            m_value.AcceptNumbersOnly(decimals);
        m_value.SetWindowText(FormatDecimals(start, decimals));
        show(IDC_MODIFY_UNIT, futures                                     ? CString("點")
                              : hongKong && !m_order.currencyName.empty() ? m_order.currencyName
                                                                          : CString("元"));
    } else {
        m_value.AcceptNumbersOnly(0);
        // The start is the smallest reduction that can be made: one board lot for Hong Kong, else
        // one unit.
        m_value.SetWindowText(hongKong ? std::to_string(BoardLotOf(m_order)) : CString("1"));
        show(IDC_MODIFY_UNIT, m_counted.GetVolUnitTypeString());
    }
    m_value.SetFocus();
    m_value.SelectAll();
}

void COrderModifyDlg::Step(bool up)
{
    const CString text = m_value.GetWindowText();
    const int direction = up ? 1 : -1;
    if (m_kind == ModifyKind::Volume) {
        // A Hong Kong reduction steps by board lots of shares.
        const std::int64_t step = IsHongKong(m_order) ? BoardLotOf(m_order) : 1;
        // The largest reduction is the open volume in typed units, cut down to whole steps. For
        // Hong Kong, 2300 open shares with a board lot of 500 give 4 steps, or 2000. If less than
        // one step is open, the result would be 0, and the outer max raises it to one step,
        // because std::clamp needs an upper bound no lower than its lower one.
        const std::int64_t open =
            std::max<std::int64_t>(m_order.GetOpenVolume() / m_counted.GetVolUnit() / step * step, step);
        // With the bounds of that example, up from 2000 asks for 2500 and stays at 2000, and down
        // from 500 stays at 500.
        m_value.SetWindowText(std::to_string(std::clamp<std::int64_t>(ToInt64(text) + direction * step, step, open)));
    } else {
        const SymbolInfo info = InfoOf(m_order);
        const double price = ToDouble(text);
        double next = up ? NextPriceUp(info, price) : NextPriceDown(info, price);
        // A spread moves by adding or taking off one step, which lets it pass through zero into
        // negative prices.
        if (m_order.dealKind == DealKind::FuturesSpread)
            next = price + direction * PriceStep(info, price);
        m_value.SetWindowText(FormatDecimals(next, info.decimals));
    }
    m_error.SetWindowText({});
}

CString COrderModifyDlg::ApplyPrice()
{
    const std::optional<double> typed = ReadPrice(m_value.GetWindowText());
    // Text that is no plain number gets the same answer as a price of zero or less. A spread may
    // have either sign, or be zero.
    if (!typed || (*typed <= 0 && m_order.dealKind != DealKind::FuturesSpread))
        return "請輸入新價格";
    const double price = *typed;
    // A Hong Kong order whose open shares are not whole board lots is not changed on the board-lot market.
    if (IsHongKong(m_order) && m_order.GetOpenVolume() % BoardLotOf(m_order) != 0)
        return Format("未成交股數不是每手 %d 股的整數倍，無法改價", BoardLotOf(m_order));
    // The price of two legs together is bound by the steps and limits of neither.
    if (!IsTwoLeg(m_order.dealKind)) {
        if (CString reason = CheckLimitPrice(m_order.symbol, price); !reason.empty())
            return reason;
    }
    // An equal price is refused only if the order is already a limit order. For any other kind,
    // typing the same number still changes the order, since the kind becomes Limit.
    if (m_order.priceKind == PriceKind::Limit && price == m_order.price)
        return "新價格與原委託價格相同";
    // The order is written only after every check has passed, so a refused value leaves it as it
    // was.
    m_order.price = price;
    m_order.priceKind = PriceKind::Limit;
    return {};
}

CString COrderModifyDlg::ApplyReduction()
{
    // Typed units become the unit of the open volume: 3 lots of 1000 are 3000 shares. The product
    // stops at the bound instead of wrapping, so a huge number stays huge and fails the comparison
    // with the open volume.
    const std::int64_t volume = SaturatingMultiply(ToInt64(m_value.GetWindowText()), m_counted.GetVolUnit());
    if (volume < 1)
        return "請輸入要減少的數量";
    if (volume > m_order.GetOpenVolume())
        return "減少數量不可超過未成交數量";
    if (IsHongKong(m_order) && volume % BoardLotOf(m_order) != 0)
        return Format("減少股數必須是每手 %d 股的整數倍", BoardLotOf(m_order));
    // This is in the unit of GetOpenVolume, not in the lots that were typed.
    m_order.reduceVolume = volume;
    return {};
}

void COrderModifyDlg::OnOK()
{
    // An empty reason means that the value is already in the order, so the dialog can close.
    const CString reason = m_kind == ModifyKind::Price ? ApplyPrice() : ApplyReduction();
    if (reason.empty()) {
        EndDialog(DialogResult::Ok);
        return;
    }
    m_error.SetWindowText(reason);
    m_value.SetFocus();
    // With the refused text selected, the next key typed replaces it.
    m_value.SelectAll();
}

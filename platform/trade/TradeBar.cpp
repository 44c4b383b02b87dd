/*
 * Runs the order entry form: it fills the controls for a kind of trade, builds an order from them,
 * checks it and sends it. The entered terms live in the controls, and GetOrder reads them afresh
 * whenever an order is needed. Changes run downwards: the kind refills accounts and trade types
 * and clears the symbol, the trade type refills conditions, price kinds, order types and units,
 * and UpdateControls then brings the display into line. Other screens enter through SetOrder,
 * which follows the same path. One label shows either the estimate or the state of the last order
 * sent, and m_sendStatus decides which.
 */
#include "platform/trade/TradeBar.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/Fees.h"
#include "platform/trade/OrderCheck.h"
#include "platform/trade/OrderUtil.h"
#include "platform/trade/SendReport.h"
#include "platform/trade/SentOrderStatus.h"
#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeBarStrings.h"
#include "platform/trade/TradeFormatUtil.h"
#include "platform/trade/TradeUtility.h"
#include "platform/ui/Palette.h"
#include "platform/ui/StandardDialogs.h"

#include <algorithm>

namespace {

// The status of an order that the server refused: red, and darker than the buy side's.
constexpr COLORREF kFailureColor = RGB(192, 0, 0);

constexpr UINT IDD_TRADE_BAR = 8200;
// Both the most decimals that the price box accepts and the precision at which PriceText looks for
// digits beyond the symbol's own.
constexpr int kPriceDecimals = 4;
constexpr int kLongestPrice = 10;
// Counted in characters, so 9,999,999 is the largest volume that fits. SetOrder leaves the box
// empty for a longer one.
constexpr int kLongestVolume = 7;

const Form kForm{IDD_TRADE_BAR,
                 Band{Label{IDS_BAR_ORDER}, Combo{IDC_BAR_KIND}, Label{IDS_BAR_ACCOUNT}, Combo{IDC_BAR_ACCOUNT},
                      Label{IDS_BAR_SYMBOL}, Edit{IDC_BAR_SYMBOL, 12}, Label{IDC_BAR_QUOTE}},
                 Band{Combo{IDC_BAR_SIDE}, Combo{IDC_BAR_TRADE_TYPE}, Combo{IDC_BAR_ORDER_TYPE}, Combo{IDC_BAR_OFFSET},
                      Combo{IDC_BAR_CONDITION}, Label{IDS_BAR_PRICE}, Combo{IDC_BAR_PRICE_KIND}, Edit{IDC_BAR_PRICE, 9},
                      Label{IDS_BAR_VOLUME}, Edit{IDC_BAR_VOLUME, 6}, Combo{IDC_BAR_UNIT},
                      Button{IDC_BAR_SEND, IDS_BAR_SEND}, Label{IDC_BAR_ESTIMATE}}};

// What the bar offers for one kind of trade.
struct KindOffer
{
    DealKind kind;
    UINT caption;
    SymbolMarket market;
    std::vector<TradeType> tradeTypes;
};

// The rows give the order of the kind combo, and the first type in a row is the one chosen when
// the previous choice is not on offer. After-hours trading is a trade type here, not a kind of its
// own.
const KindOffer kOffers[] = {
    {DealKind::Stock,
     IDS_BAR_KIND_STOCK,
     SymbolMarket::Listed,
     {TradeType::RoundLot, TradeType::IntradayOddLot, TradeType::OddLot, TradeType::FixedPrice}},
    {DealKind::Emerging, IDS_BAR_KIND_EMERGING, SymbolMarket::Emerging, {TradeType::Emerging}},
    {DealKind::Futures, IDS_BAR_KIND_FUTURES, SymbolMarket::FutOpt, {TradeType::Futures, TradeType::AfterHoursFutures}},
    {DealKind::Option, IDS_BAR_KIND_OPTIONS, SymbolMarket::FutOpt, {TradeType::Option, TradeType::AfterHoursOption}},
    {DealKind::HongKong, IDS_BAR_KIND_HONG_KONG, SymbolMarket::HongKong, {TradeType::RoundLot}},
};

// A kind without a row, such as an after-hours one, gets the first row, so the reference is valid
// for whatever kind is passed.
const KindOffer& OfferOf(DealKind kind)
{
    const auto found = std::ranges::find(kOffers, kind, &KindOffer::kind);
    return found == std::end(kOffers) ? kOffers[0] : *found;
}

// The symbol that the text names among those of that kind.
std::optional<SymbolInfo> FindSymbol(const CString& text, DealKind kind)
{
    std::optional<SymbolInfo> info = LookUpSymbol(text, OfferOf(kind).market);
    // Futures and options share one market, so the lookup alone cannot part them: an option's code
    // under futures, or a future's code under options, counts as not found.
    if (info && (info->kind == SymbolKind::Option) != (kind == DealKind::Option))
        return std::nullopt;
    return info;
}

// The kind that an order is entered under. Screens leave the kind at Stock for any Taiwan stock.
DealKind KindOf(const COrder& order)
{
    if (order.dealKind == DealKind::AfterHoursFutures)
        return DealKind::Futures;
    if (order.dealKind == DealKind::AfterHoursOption)
        return DealKind::Option;
    // Emerging is chosen only when the listed market does not know the symbol and the emerging one
    // does. A symbol that neither knows stays under Stock.
    const bool emerging = order.dealKind == DealKind::Stock && !FindSymbol(order.symbol, DealKind::Stock) &&
                          FindSymbol(order.symbol, DealKind::Emerging);
    return emerging ? DealKind::Emerging : order.dealKind;
}

// Refills a combo, keeping the user's choice where it is still on offer.
template <class Code, class Text>
void Offer(CComboBox& combo, const std::vector<Code>& codes, Text text)
{
    // Read before ResetContent, which drops the selection together with the items.
    const std::optional<Code> chosen = combo.GetSelectedData<Code>();
    combo.ResetContent();
    for (const Code code : codes)
        combo.AddString(text(code), code);
    if (!chosen || !combo.SelectData(*chosen))
        combo.SetCurSel(codes.empty() ? CComboBox::kNone : 0);
}

// A screen's order keeps its terms even where the bar would not have offered them.
template <class Code>
void SelectOrAdd(CComboBox& combo, Code code, const CString& text)
{
    // An item added here lasts only until the next Offer on the same combo, so callers add it
    // after the refills.
    if (!combo.SelectData(code))
        combo.SetCurSel(combo.AddString(text, code));
}

CString PriceKindText(PriceKind kind)
{
    return kind == PriceKind::Limit ? LoadStringById(IDS_BAR_PRICE_LIMIT) : CTradeFormatUtil::GetPriceKindString(kind);
}

// Limit stands first in each list, so Offer falls back to it when the earlier price kind is gone.
std::vector<PriceKind> PriceKindsOf(TradeType type)
{
    using enum PriceKind;
    if (type == TradeType::RoundLot)
        return {Limit, LimitUp, LimitDown, Reference, Market};
    if (IsOddLot(type))
        return {Limit, LimitUp, LimitDown, Reference};
    if (!CDealMgr::IsStockTT(type))
        return {Limit, Market, MarketRange};
    return {Limit};
}

CString QuoteText(const CStockKey& key)
{
    // The texts are passed in the order name, last, bid, ask, which the format string has to
    // match.
    const auto price = [&](QuoteField field) { return COrderUtil::ConvertNumber(key.GetFieldString(field)); };
    return Format(LoadStringById(IDS_BAR_QUOTE), key.GetInfo().name, price(QuoteField::LastPrice),
                  price(QuoteField::BidPrice), price(QuoteField::AskPrice));
}

// What a cash order in listed shares would cost or bring in at its limit price.
CString EstimateText(const COrder& order, const CStockKey& key)
{
    // Elsewhere the label stays empty. The volume is already in shares here, since GetOrder has
    // multiplied it by the unit: 2 lots of 1,000 at 50.5 make an amount of 101,000.
    if (order.dealKind != DealKind::Stock || order.orderType != OrderType::Cash || order.side == Side::None ||
        order.price <= 0 || order.volume < 1 || key.GetInfo().currency != "TWD")
        return {};
    const TaxAndFee& rates = DealMgr()->GetTaxAndFee();
    const double amount = ToDollars(order.price * static_cast<double>(order.volume), MoneyRounding::TowardZero);
    // The fee is cut to the dollar, as the bill cuts it.
    FeeRule feeRule = BrokerageFee(rates);
    feeRule.rounding = MoneyRounding::TowardZero;
    const double fee = Fee(feeRule, amount);
    const auto text = [](UINT id, double total) {
        return Format(LoadStringById(id), COrderUtil::ConvertNumber(FormatDecimals(total, 0)));
    };
    if (order.side == Side::Buy)
        return text(IDS_BAR_ESTIMATE_PAY, amount + fee);
    const int tradeDate = order.tradeDate.IsSet() ? order.tradeDate.GetDateNumber() : 0;
    // Fee and tax are both reckoned on the full amount, and the tax is not lowered by the fee.
    return text(IDS_BAR_ESTIMATE_RECEIVE, amount - fee - Tax(SaleTax(rates, key.GetInfo(), tradeDate), amount));
}

// With the symbol's decimals, unless the price has more: a wrong price is refused, never rounded into another.
CString PriceText(double price, const CStockKey* key)
{
    const int decimals = key ? key->GetInfo().decimals : SymbolInfo().decimals;
    // Rounds both ways and compares. With two decimals for the symbol, 10.5 comes out the same and
    // is shown with two, while 10.125 differs and is shown with four. A price of zero or less
    // gives an empty text.
    const bool fits = CTradeUtility::Rounding(price, decimals) == CTradeUtility::Rounding(price, kPriceDecimals);
    return price > 0 ? FormatDecimals(price, fits ? decimals : kPriceDecimals) : CString();
}

} // namespace

CTradeBar::CTradeBar() : CFormView(kForm)
{
    OnCommand(IDC_BAR_KIND, [this] { OnKindChanged(); });
    OnCommand(IDC_BAR_SYMBOL, [this] { OnSymbolChanged(); });
    OnCommand(IDC_BAR_TRADE_TYPE, [this] { OnTradeTypeChanged(); });
    OnCommand(IDC_BAR_SEND, [this] { OnSend(); });
    // Remembers the choice by account id, because an item's place in the list may mean another
    // account after a refill.
    OnCommand(IDC_BAR_ACCOUNT, [this] { m_accountId = GetOrder().accountId; });
    // Once one of these terms is edited, the message about the last order gives way to the
    // estimate for the new one.
    for (const ControlId id :
         {IDC_BAR_SIDE, IDC_BAR_ORDER_TYPE, IDC_BAR_PRICE_KIND, IDC_BAR_PRICE, IDC_BAR_VOLUME, IDC_BAR_UNIT})
        OnCommand(id, [this] {
            ClearSendStatus();
            UpdateControls();
        });
    // Notices for other symbols are passed over, as only the watched one is on display.
    OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice, const CString& symbol) {
        if (symbol == m_symbol)
            UpdateControls();
    });
    OnMessage(WM_TRADE_NOTIFY, [this](TradeNotifyKind kind, const TradeNotifyRecord* record) {
        if (record)
            FollowSentOrder(kind, *record);
    });
}

CTradeBar::~CTradeBar()
{
    // Done here while the members still exist, because OnDestroy uses m_symbol to give up its
    // quotes.
    DestroyWindow();
}

// Fills the combos that do not depend on the kind of trade. Those that do are left to EnableDeal
// at the end, which needs the controls set up by then.
void CTradeBar::OnCreate()
{
    using enum OrderOffset;
    Offer<Side>(m_side, {Side::Buy, Side::Sell}, COrderUtil::FormatBSString);
    Offer<OrderOffset>(m_offset, {Auto, Open, Close, DayTrade}, CTradeFormatUtil::GetOffserString);
    m_symbolEdit.SetCueBanner(LoadStringById(IDS_BAR_SYMBOL_CUE));
    m_price.AcceptNumbersOnly(kPriceDecimals);
    m_price.SetLimitText(kLongestPrice);
    m_volume.AcceptNumbersOnly(0);
    m_volume.SetLimitText(kLongestVolume);
    // Survives the first fill of the units, since FillUnits empties the volume only when a unit
    // was shown before.
    m_volume.SetWindowText("1");
    StockMgr()->AddNotifyWnd(GetSafeHwnd());

    const CString& serviceId = DealMgr()->GetActServiceTSID();
    EnableDeal(serviceId, IsConnected(DealMgr()->TradeConnState(serviceId)));
}

void CTradeBar::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(GetSafeHwnd());
    // Watching the empty symbol releases the pool entry of the last one.
    WatchSymbol({});
}

// Called for a line that comes up and for one that goes down. The kinds are offered again from the
// accounts, and the entered order is cleared only if the selected kind has changed or there was
// none.
void CTradeBar::EnableDeal(const CString& serviceId, bool connected)
{
    m_serviceId = connected ? serviceId : CString();
    // Taken before the refill below, to tell whether the user's kind is still the selected one.
    const std::optional<DealKind> before = m_kind.GetSelectedData<DealKind>();
    m_creditType = DealMgr()->GetCreditType();
    DealMgr()->InitTaxAndFee();
    std::vector<DealKind> kinds;
    for (const KindOffer& offer : kOffers) {
        if ((GetSupportTrade() & SupportFlag(offer.kind)) != 0)
            kinds.push_back(offer.kind);
    }
    Offer(m_kind, kinds, [](DealKind kind) { return LoadStringById(OfferOf(kind).caption); });
    if (!before || before != m_kind.GetSelectedData<DealKind>()) {
        OnKindChanged();
        return;
    }
    // A line that drops and comes back leaves the order as it was entered.
    FillAccounts();
    // The same symbol is looked up again, and as long as it still resolves to m_symbol the price
    // is left alone.
    OnSymbolChanged();
}

// Sets one bit per kind that at least one account of the service can trade. With no service to be
// found the result is 0, and the kind combo ends up empty.
unsigned CTradeBar::GetSupportTrade() const
{
    // Screens ask when they open, which may be before the line is up.
    const CTradeServiceInterface* service =
        DealMgr()->GetTradeService(m_serviceId.empty() ? DealMgr()->GetActServiceTSID() : m_serviceId);
    unsigned flags = 0;
    for (const KindOffer& offer : kOffers) {
        const auto trades = [&](const TradeAccountRec& account) { return account.TradesOn(MarketOf(offer.kind)); };
        if (service && std::ranges::any_of(service->accounts, trades))
            flags |= SupportFlag(offer.kind);
    }
    return flags;
}

// Returns true when the bar stands on the wanted kind and false when that kind is not on offer.
bool CTradeBar::ChangeTrade(DealKind dealKind, const CString& serviceId)
{
    if (serviceId != m_serviceId && IsConnected(DealMgr()->TradeConnState(serviceId)))
        EnableDeal(serviceId, true);
    // An after-hours order is entered under its day kind.
    const DealKind kind = KindOf(COrder{.dealKind = dealKind});
    // Leaves early because OnKindChanged would wipe the symbol although nothing changed.
    if (m_kind.GetSelectedData<DealKind>() == kind)
        return true;
    if (!m_kind.SelectData(kind))
        return false;
    OnKindChanged();
    return true;
}

CTradeBarCtxInterface* CTradeBar::GetActiveTradeDlgInterface()
{
    // Without a kind on offer there is nothing to enter an order under, so callers must expect
    // null.
    return m_kind.GetCount() > 0 ? this : nullptr;
}

bool CTradeBar::IsReady() const
{
    return m_account.GetCount() > 0;
}

void CTradeBar::SetTradeType(TradeType type)
{
    // A type that the present kind lacks becomes the first on offer. The dependent combos are
    // refilled in either case.
    if (!m_tradeType.SelectData(type))
        m_tradeType.SetCurSel(0);
    OnTradeTypeChanged();
}

void CTradeBar::SetCreditType(CreditType type)
{
    m_creditType = type;
    // The order types are worded by credit type, so they are offered again with the present choice
    // kept.
    FillOrderTypes(m_orderType.GetSelectedData<OrderType>());
}

// The order of steps matters: kind, symbol and account come first, then the trade type, whose
// refills would undo terms selected earlier, and last the volume, which needs the unit settled.
void CTradeBar::SetOrder(const COrder& order)
{
    // An order that cannot be entered here must not leave the previous one standing in its place.
    const bool supported = ChangeTrade(KindOf(order), order.serviceId);
    // Emptied for an unsupported order, and OnSymbolChanged then drops the old symbol from
    // m_symbol as well.
    m_symbolEdit.SetWindowText(supported ? SymbolCode(order.symbol) : CString());
    OnSymbolChanged();
    if (!supported)
        return;

    // Better no account, or no side, than another one than was meant.
    if (!order.accountId.empty()) {
        // FillAccounts selects by this id. If no account on offer has it, the combo is left
        // without a selection.
        m_accountId = order.accountId;
        FillAccounts();
    }
    if (!m_side.SelectData(order.side))
        m_side.SetCurSel(CComboBox::kNone);

    SetTradeType(order.tradeType);
    // Puts the order's own margin or short type among the choices, but does not select it. The
    // next line does that, and adds the type if it is still absent.
    FillOrderTypes(order.orderType);
    SelectOrAdd(m_orderType, order.orderType, COrderUtil::FormatOTString(m_creditType, order.orderType));
    SelectOrAdd(m_priceKind, order.priceKind, PriceKindText(order.priceKind));
    if (!m_condition.SelectData(LetterCondition(order.condition)))
        m_condition.SelectData(OrderCondition::Rod);
    if (!m_offset.SelectData(order.offset))
        m_offset.SelectData(OrderOffset::Auto);

    const CStockKey* key = StockMgr()->GetPoolStockKey(m_symbol);
    m_price.SetWindowText(PriceText(order.price > 0 ? order.price : CStockMgr2::GetPriceNow(key).price, key));

    // Starts from the first unit, lots, so that the remainder is measured against a lot. With lots
    // of 1,000, a volume of 1,500 leaves 500 and switches to shares where they are offered.
    m_unit.SetCurSel(0);
    if (order.volume % GetOrder().GetVolUnit() != 0)
        m_unit.SelectData(UnitMode::Shares);
    // A rest below one lot is left out: the bar never offers more than was asked for.
    const std::int64_t units = order.volume / GetOrder().GetVolUnit();
    const CString text = std::to_string(units);
    m_volume.SetWindowText(units > 0 && std::ssize(text) <= kLongestVolume ? text : CString());
    UpdateControls();
}

// Works without a complete form: an empty combo gives a default, and a missing side or trade type
// stays None for the checks in OnSend to judge.
COrder CTradeBar::GetOrder() const
{
    COrder order{.dealKind = GetKind(), .symbol = m_symbol, .serviceId = m_serviceId};
    order.tradeType = m_tradeType.GetSelectedData<TradeType>().value_or(TradeType::None);
    order.side = m_side.GetSelectedData<Side>().value_or(Side::None);
    order.orderType = m_orderType.GetSelectedData<OrderType>().value_or(OrderType::Cash);
    order.condition = m_condition.GetSelectedData<OrderCondition>().value_or(OrderCondition::Rod);
    order.priceKind = m_priceKind.GetSelectedData<PriceKind>().value_or(PriceKind::Limit);
    order.unitMode = m_unit.GetSelectedData<UnitMode>().value_or(UnitMode::Lots);
    if (IsFutOpt(order.dealKind)) {
        // The combo holds the day kind only, so the trade type decides whether this is a day or an
        // after-hours order.
        order.dealKind = COrderUtil::Convert(order.tradeType);
        order.offset = m_offset.GetSelectedData<OrderOffset>().value_or(OrderOffset::Auto);
    }
    // For other price kinds the text in the box is ignored, even though it may still show a
    // number.
    if (order.priceKind == PriceKind::Limit && order.tradeType != TradeType::FixedPrice)
        order.price = ToDouble(m_price.GetWindowText());
    // Comes after the kind, trade type and unit, from which the size of a unit follows: 3 lots of
    // 1,000 become 3,000. A product too large for the type stops at its limit instead of wrapping
    // round.
    order.volume = SaturatingMultiply(ToInt64(m_volume.GetWindowText()), order.GetVolUnit());
    if (const TradeAccountRec* account = GetAccount()) {
        order.accountId = account->accountId;
        order.secondAccountId = account->secondId;
        order.accountText = account->displayText;
    }
    return order;
}

DealKind CTradeBar::GetKind() const
{
    return m_kind.GetSelectedData<DealKind>().value_or(DealKind::Stock);
}

// An item's data is the account's place in the service's list.
const TradeAccountRec* CTradeBar::GetAccount() const
{
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(m_serviceId);
    const std::optional<std::size_t> place = m_account.GetSelectedData<std::size_t>();
    // The place is checked against the present list, which may have become shorter since the combo
    // was filled.
    return service && place && *place < service->accounts.size() ? &service->accounts[*place] : nullptr;
}

void CTradeBar::FillAccounts()
{
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(m_serviceId);
    m_account.ResetContent();
    for (std::size_t place = 0; service && place < service->accounts.size(); ++place) {
        const TradeAccountRec& account = service->accounts[place];
        if (!account.TradesOn(MarketOf(GetKind())))
            continue;
        const int item = m_account.AddString(account.displayText, place);
        // With no account remembered, the first that trades on this market is taken. A remembered
        // one that is not found is not replaced, and nothing is selected.
        if (m_accountId.empty())
            m_accountId = account.accountId;
        if (account.accountId == m_accountId)
            m_account.SetCurSel(item);
    }
}

void CTradeBar::OnKindChanged()
{
    ClearSendStatus();
    // Must run before FillAccounts, as it reads the old selection. An account that also trades on
    // the new market is kept; otherwise the id is cleared so that the first fitting one is taken.
    if (const TradeAccountRec* account = GetAccount(); !account || !account->TradesOn(MarketOf(GetKind())))
        m_accountId.clear();
    FillAccounts();
    // Goes before OnTradeTypeChanged, which reads the type selected here.
    Offer(m_tradeType, OfferOf(GetKind()).tradeTypes, CTradeFormatUtil::GetTradeTypeString);
    // A code of one market names nothing, or another thing, on the next.
    m_symbolEdit.SetWindowText({});
    OnSymbolChanged();
    OnTradeTypeChanged();
}

void CTradeBar::OnTradeTypeChanged()
{
    using enum OrderCondition;
    const TradeType type = m_tradeType.GetSelectedData<TradeType>().value_or(TradeType::None);
    // Only these types offer the choice of all three conditions; the rest have Rod alone, and
    // UpdateControls then greys the combo.
    const bool continuous = type == TradeType::RoundLot || IsFutOpt(GetKind());
    Offer(m_condition, continuous ? std::vector{Rod, Ioc, Fok} : std::vector{Rod}, CTradeFormatUtil::GetCondString);
    Offer(m_priceKind, PriceKindsOf(type), PriceKindText);
    FillOrderTypes(m_orderType.GetSelectedData<OrderType>());
    FillUnits();
    UpdateControls();
}

// `wanted` only widens the list. What ends up selected is the combo's earlier choice if it is
// still there, else cash.
void CTradeBar::FillOrderTypes(std::optional<OrderType> wanted)
{
    using enum OrderType;
    const std::optional<TradeType> type = m_tradeType.GetSelectedData<TradeType>();
    std::vector types = {Cash};
    if (type == TradeType::RoundLot || type == TradeType::FixedPrice) {
        // A position is closed with the lender that it was opened with, so a screen's type stays on offer.
        const OrderType kept = wanted.value_or(Cash);
        // A margin or short type takes the place of the general one, so the list does not offer
        // two of a sort. A kept type that fits neither place and is not yet listed is added at the
        // end.
        types = {Cash, IsMarginOrder(kept) ? kept : Margin, IsShortOrder(kept) ? kept : Short, DayTradeShort};
        if (std::ranges::count(types, kept) == 0)
            types.push_back(kept);
    }
    Offer(m_orderType, types,
          [this](OrderType orderType) { return COrderUtil::FormatOTString(m_creditType, orderType); });
}

void CTradeBar::FillUnits()
{
    // Units are compared by the text shown, since the same mode can be worded differently for
    // another kind or symbol.
    const CString before = m_unit.GetWindowText();
    COrder order = GetOrder();
    const bool eitherUnit = order.tradeType == TradeType::Emerging && !order.IsEmgGoldSymbol();
    Offer(m_unit, eitherUnit ? std::vector{UnitMode::Lots, UnitMode::Shares} : std::vector{UnitMode::Lots},
          [&](UnitMode mode) {
              // Changes a local copy, only to get the wording for each mode.
              order.unitMode = mode;
              return order.GetVolUnitTypeString();
          });
    // 500 shares must not turn into 500 lots behind the user's back.
    if (!before.empty() && before != m_unit.GetWindowText())
        m_volume.SetWindowText({});
}

void CTradeBar::OnSymbolChanged()
{
    ClearSendStatus();
    const std::optional<SymbolInfo> info = FindSymbol(m_symbolEdit.GetWindowText(), GetKind());
    // Text that resolves to the symbol already watched does not overwrite a price the user has
    // entered. Text that names nothing gives an empty symbol, which ends the watch on the old one.
    if (const CString symbol = info ? info->id : CString(); symbol != m_symbol) {
        WatchSymbol(symbol);
        const CStockKey* key = StockMgr()->GetPoolStockKey(m_symbol);
        m_price.SetWindowText(PriceText(CStockMgr2::GetPriceNow(key).price, key));
        FillUnits();
    }
    UpdateControls();
}

void CTradeBar::WatchSymbol(const CString& symbol)
{
    // The old symbol is released before m_symbol is overwritten, as its name is held nowhere else.
    // Each entry added is thus given back once.
    StockMgr()->DelPoolStockKey(m_symbol);
    m_symbol = symbol;
    StockMgr()->AddPoolStockKey(m_symbol);
}

// Changes only how the form looks, never the entered terms, so it can run on every quote.
void CTradeBar::UpdateControls()
{
    const COrder order = GetOrder();
    const bool futures = IsFutOpt(order.dealKind);
    m_tradeType.ShowWindow(m_tradeType.GetCount() > 1);
    m_orderType.ShowWindow(!futures);
    m_offset.ShowWindow(futures);
    // The unit is never greyed: it must be easy to read.
    for (CComboBox* combo : {&m_orderType, &m_condition, &m_priceKind})
        combo->EnableWindow(combo->GetCount() > 1);
    // The same condition as in GetOrder: the box is open just when its text counts.
    m_price.EnableWindow(order.priceKind == PriceKind::Limit && order.tradeType != TradeType::FixedPrice);

    m_send.EnableWindow(IsReady());
    m_send.SetWindowText(LoadStringById(IDS_BAR_SEND) + COrderUtil::FormatBSString(order.side));
    m_send.SetTextColor(order.side == Side::None ? kBlack : order.side == Side::Buy ? kBuyColor : kSellColor);

    const CStockKey* key = StockMgr()->GetPoolStockKey(m_symbol);
    // Tells an empty box, which shows nothing, from a text that names no symbol of this kind.
    m_quote.SetWindowText(key                                    ? QuoteText(*key)
                          : m_symbolEdit.GetWindowText().empty() ? CString()
                                                                 : LoadStringById(IDS_BAR_NO_SYMBOL));
    // While a message about a sent order stands, quote updates must not replace it with an
    // estimate.
    if (!m_sendStatus)
        ShowStatus(key ? EstimateText(order, *key) : CString(), kBlack);
}

void CTradeBar::OnSend()
{
    // One snapshot is checked, sent and remembered, so the three cannot differ.
    const COrder order = GetOrder();
    CString reason = CheckOrder(order, OrderAction::New);
    // Each further check runs only if the earlier ones found nothing, so the user sees one reason
    // at a time.
    if (reason.empty() && order.price > 0)
        reason = CheckLimitPrice(order.symbol, order.price);
    if (reason.empty() && IsOddLot(order.tradeType) &&
        order.volume >= COrderUtil::GetVolUnit(order.dealKind, TradeType::RoundLot, order.symbol))
        reason = LoadStringById(IDS_BAR_ODD_LOT_TOO_LARGE);
    if (!reason.empty()) {
        qvShowMessageStr(this, reason, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    const bool confirm = DealMgr()->GetTradeSetting().NeedsConfirmation(order.dealKind);
    const SendResult sent =
        DealMgr()->SendOrder({order}, OrderAction::New, this, nullptr, confirm, TakenNotice::Sender);
    // If both lists come back empty, the form and its message stay as they were.
    if (!sent.refused.empty()) {
        // The order stays as it was entered, to be mended and sent again.
        ClearSendStatus();
        ShowStatus(RefusedText(OrderAction::New, sent.refused.front()), kFailureColor);
        m_sendStatus = true;
    } else if (!sent.taken.empty()) {
        // The volume goes with the order, so that a double click cannot send it twice.
        m_volume.SetWindowText({});
        ClearSendStatus();
        ShowStatus(TakenText(order, OrderAction::New, sent.taken.front()), kBlack);
        m_sendStatus = true;
        // Kept with its number so that FollowSentOrder can match later notices to it.
        m_sent = SentOrder{order, sent.taken.front().orderNo};
    }
}

// What the bar says of the order that it sent is kept true: once the order is cancelled or filled, that is said.
void CTradeBar::FollowSentOrder(TradeNotifyKind kind, const TradeNotifyRecord& event)
{
    // After a refusal the flag is set but no order is remembered, so notices leave that message
    // alone.
    if (!m_sendStatus || !m_sent)
        return;
    const std::optional<CString> status = SentOrderStatus(m_sent->order, m_sent->orderNo, m_serviceId, kind, event);
    // Nothing, or an empty text, means that this notice gives no new status to show. m_sent is
    // kept either way, so a later notice can still update the line.
    if (!status || status->empty())
        return;
    ShowStatus(Format(LoadStringById(IDS_ORDER_NOW), *status,
                      Format(LoadStringById(IDS_ORDER_NUMBER), m_sent->orderNo) + " " +
                          OrderTermsText(m_sent->order, OrderAction::New)),
               kBlack);
}

// Leaves the label's text in place. It is replaced by the caller's ShowStatus or by the next
// UpdateControls.
void CTradeBar::ClearSendStatus()
{
    m_sendStatus = false;
    m_sent.reset();
}

void CTradeBar::ShowStatus(const CString& text, COLORREF color)
{
    m_estimate.SetWindowText(text);
    m_estimate.SetTextColor(color);
}

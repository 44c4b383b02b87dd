/*
 * Runs a list of ready-made orders from one traits record, which supplies the columns, the trade
 * types and the functions that make the rows and the orders. A query asks for the account's
 * holdings; MakeResult reads the answer, and BuildRows turns the rows that fit the chosen trade
 * type into records with a default price. When rows are sent, TradeSetOrder changes each row's
 * order into the one that goes out. The list's trade type also governs the price controls and the
 * price column, which are fitted again whenever it changes.
 */
#include "views/tw_holdings/ViewHoldingList.h"

#include "platform/trade/StockMgr.h"
#include "platform/trade/TradeViewSetting.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/HoldingRequest.h"
#include "views/tw_holdings/Holdings.h"

#include <utility>

namespace {

// The first title serves until SetViewData finds the one for the view's trade type, so the traits
// must hold at least one.
ViewTraits ViewTraitsOf(const HoldingListTraits& list)
{
    return {.title = list.titles.front().text, .accounts = IsStockAccount, .lockAccount = true, .autoQuery = true};
}

} // namespace

// The base is built from the parameter, as m_list is not bound until the base is complete.
CViewHoldingList::CViewHoldingList(const HoldingListTraits& traits)
    : CViewOrderList(HoldingListForm(traits.form), ViewTraitsOf(traits), ColumnLooks(traits.columns), traits.items,
                     traits.askHost),
      m_list(traits), m_defaultPrices(this, IDC_DEFAULT_PRICE)
{
    // The choice is read when an answer arrives, so changing it leaves the rows on screen as they
    // are.
    m_defaultPrices.SetToolTip("下次查詢時套用");
}

void CViewHoldingList::SetViewData(DWORD data)
{
    // First, because GetViewTradeType reads the data back from the view. A type without a title of
    // its own leaves the title as it stands.
    CViewOrderList::SetViewData(data);
    const auto title = std::ranges::find(m_list.titles, GetViewTradeType(), &Choice<TradeType>::value);
    if (title != m_list.titles.end())
        SetTitle(title->text);
}

void CViewHoldingList::SetUpView()
{
    // The trade types are filled before the two Arrange steps, which go by the list's trade type.
    FillTradeTypeCombo();
    InitDefaultPriceCombo();
    ArrangePriceControls();
    ArrangeColumns();
}

void CViewHoldingList::InitDefaultPriceCombo()
{
    CTradeViewSetting::InitOderCbn(m_defaultPrices);
    // A remembered price that the box does not offer falls back to its first entry.
    if (!m_defaultPrices.SelectData(DealMgr()->GetTradeSetting().*m_list.rememberedPrice))
        m_defaultPrices.SetCurSel(0);
}

void CViewHoldingList::FillTradeTypeCombo()
{
    // Read before the box is filled again, so that a refill keeps the user's choice; without a
    // selection the view's own type is taken.
    const TradeType type = m_tradeTypes.GetSelectedData<TradeType>().value_or(GetViewTradeType());
    FillCombo(m_tradeTypes, m_list.tradeTypes);
    m_tradeTypes.SelectData(type);
}

void CViewHoldingList::OnTradeTypeChanged()
{
    CViewOrderList::OnTradeTypeChanged();
    ArrangePriceControls();
    ArrangeColumns();
}

bool CViewHoldingList::IsDefaultPriceAllowed() const
{
    return GetListTradeType() != TradeType::FixedPrice && GetListTradeType() != TradeType::Emerging;
}

void CViewHoldingList::ArrangePriceControls()
{
    m_defaultPrices.EnableWindow(IsDefaultPriceAllowed());
    m_checkMenu.GetMenu().EnableMenuItem(IDS_MENU_MARKETABLE_PRICE, IsDefaultPriceAllowed());
    SetPricePicker(GetListTradeType() == TradeType::RoundLot);
}

// The screen for fixed-price orders has no price column, unless the user turns it to orders that do carry a price.
void CViewHoldingList::ArrangeColumns()
{
    // The general visibility goes first, so that the rule for the price column has the last word.
    ApplyColumnVisibility();
    m_report.FindColumn(m_list.items.price)
        ->SetVisible(GetViewTradeType() != TradeType::FixedPrice || GetListTradeType() != TradeType::FixedPrice);
}

void CViewHoldingList::AddMarketablePriceCommand(std::function<void(CStockTradeRec&)> reprice)
{
    m_checkMenu.AddCommand(IDS_MENU_MARKETABLE_PRICE, [this, reprice] { ForEachRow(reprice); });
}

void CViewHoldingList::ForEachRow(const std::function<void(CStockTradeRec&)>& action)
{
    // The cast is unchecked: it holds because BuildRows adds only what MakeRecord returns, which
    // is a CStockTradeRec.
    for (const auto& record : m_report.GetRecords())
        action(static_cast<CStockTradeRec&>(*record));
    m_report.Populate();
}

bool CViewHoldingList::MakeRequest()
{
    return SendQuery(MakeHoldingRequest(*this, IsUserQueryActive()));
}

bool CViewHoldingList::MakeResult(const ITSResult& result)
{
    const TradeAccountRec* account = GetKeptAccount();
    const std::optional<std::vector<Holding>> holdings =
        account ? ReadHoldings(result, *account, [this](std::string_view id) { return IsAskedAccount(id); })
                : std::nullopt;
    // The report has not been touched yet, so a failed answer leaves the earlier rows in place.
    if (!holdings)
        return false;
    ShowQueryTime(result.GetServerTime());
    if (IsUserQueryActive())
        PostRefreshToStockMgr(RefreshKind::Stock);
    BuildRows(*holdings, TakeDefaultPrice());
    return true;
}

// A choice is remembered once it has been used.
DefaultPrice CViewHoldingList::TakeDefaultPrice()
{
    const std::optional<DefaultPrice> choice = m_defaultPrices.GetSelectedData<DefaultPrice>();
    // Where the choice does not apply, the last price is used and the remembered choice is left
    // alone for the next list that can use it.
    if (!choice || !IsDefaultPriceAllowed())
        return DefaultPrice::Last;
    // The exchange stores the new choice and returns the old one, so the settings are saved only
    // when the two differ.
    if (std::exchange(DealMgr()->GetTradeSetting().*m_list.rememberedPrice, *choice) != *choice)
        DealMgr()->SaveSetting();
    return *choice;
}

// Rows of other trade types are not made at all, so that nothing unseen can be ticked or sent.
void CViewHoldingList::BuildRows(const std::vector<Holding>& holdings, DefaultPrice price)
{
    ResetView();
    const TradeType type = GetListTradeType();
    for (ListRow& row : m_list.makeRows(holdings)) {
        if (!IsRowOfList(row, type))
            continue;
        // After the test above, which goes by the board the row was made for. A RoundLot row in a
        // fixed-price list becomes a FixedPrice order here.
        row.order.tradeType = type;
        const CString& symbol = row.order.symbol;
        const CStockKey* quote = m_quotes.AddPoolStockKey(symbol) ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
        ApplyDefaultPrice(row.order, price, quote);

        // The row is moved away here, and with it the string that `symbol` refers to, so neither
        // may be used below.
        std::unique_ptr<CStockTradeRec> record = MakeRecord({std::move(row), quote});
        SetRecordTradeType(*record, type, m_list.items.price, m_list.items.condition);
        m_report.AddRecord(std::move(record));
    }
    ArrangeColumns();
    ShowRecords();
}

PreparedOrders CViewHoldingList::TradeSetOrder(RowCommand, const std::vector<COrder>& orders)
{
    // The command makes no difference: a row gives the same order for each.
    PreparedOrders prepared{.code = OrderOutcome::Prepared};
    std::ranges::transform(orders, std::back_inserter(prepared.orders), m_list.orderOfRow);
    return prepared;
}

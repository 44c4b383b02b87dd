// The open interest's live prices and profit, and the lists under its grid: what a quote moves, and the sums that a
// burst of quotes asks for once.
#include "views/futopt/ViewVorlTFXQueryOI.h"

#include "platform/trade/OrderUtil.h"
#include "platform/trade/StockMgr.h"

#include <set>
#include <utility>

namespace {

// A position without a contract and a contract without a quote come out alike, as nothing.
std::optional<ContractQuote> ValuedQuote(const auto* quoted)
{
    return quoted ? quoted->valuedAt : std::nullopt;
}

} // namespace

// Replaces one position's profit and value in the currency totals. It reads the quotes stored with
// the position's contracts, so a new quote has to be stored before this is called, as OnQuote and
// ValueAll do.
void CViewVorlTFXQueryOI::Value(size_t entry)
{
    const Position& position = m_positions[entry];
    const OpenInterestRecord& record = position.record;
    // Each leg passes its own contract's quote together with the price that came with the record.
    const double reference = ReferencePrice(ValuedQuote(position.quoted), record.optionsPrice);
    const double reference2 = ReferencePrice(ValuedQuote(position.quoted2), record.referencePrice2);
    // A position without its figures adds nothing to the totals of its currency.
    const bool valued = HasPositionFigures(record);
    m_profits.SetRowProfit(entry, record.currency,
                           valued ? std::optional(RecordProfit(record, reference, reference2, TaifexProducts()))
                                  : std::nullopt);
    m_values.SetRowProfit(entry, record.currency,
                          valued ? std::optional(PositionValue(record, reference, reference2, TaifexProducts()))
                                 : std::nullopt);
}

CViewVorlTFXQueryOI::QuotedSymbol* CViewVorlTFXQueryOI::FindContract(const CString& symbol) const
{
    // Find gives a pointer to the stored pointer, or null for a symbol that no position holds,
    // hence the second step.
    QuotedSymbol* const* found = symbol.empty() ? nullptr : m_contractOfSymbol.Find(symbol);
    return found ? *found : nullptr;
}

// Gives 0 both for a symbol that is not among the contracts and for one whose feed has no price.
double CViewVorlTFXQueryOI::LivePriceOf(const CString& symbol) const
{
    const QuotedSymbol* quoted = FindContract(symbol);
    return quoted ? quoted->livePrice : 0;
}

// Reads every contract first and values the positions after, because a combination needs the
// quotes of both its legs. A contract shared by several positions is looked up once. The totals
// are cleared so that no row of an earlier set of positions stays in them.
void CViewVorlTFXQueryOI::ValueAll()
{
    m_profits.Clear();
    m_values.Clear();
    for (QuotedSymbol& quoted : m_contracts) {
        const LiveContract live = LiveContractOf(quoted.symbol);
        quoted.livePrice = live.price;
        quoted.valuedAt = live.quote;
    }
    for (size_t entry = 0; entry < m_positions.size(); ++entry)
        Value(entry);
}

// Takes in one quote and notes what it moved, without drawing: the two notes, m_positionsMoved and
// m_quotedOptions, are what ShowQuotedFigures takes up.
void CViewVorlTFXQueryOI::OnQuote(const CString& symbol)
{
    // Only the contracts of the positions are quoted for this screen.
    QuotedSymbol* const found = FindContract(symbol);
    if (!found)
        return;
    QuotedSymbol& quoted = *found;
    // The answer to a subscription brings the quote of now, which the positions were mostly valued at already.
    // An option's other figures may have moved all the same, for the sums of its underlying below.
    LiveContract live = LiveContractOf(symbol);
    if (quoted.valuedAt != live.quote || quoted.livePrice != live.price) {
        quoted.livePrice = live.price;
        quoted.valuedAt = std::move(live.quote);
        // Only the positions that hold this contract are valued again, each with both of its legs.
        for (const size_t entry : quoted.entries)
            Value(entry);
        m_positionsMoved = true;
    }
    // A set, so an option quoted ten times before the lists are shown is still summed once.
    if (quoted.movesUnderlying)
        m_quotedOptions.insert(symbol);
    // Looks at the notes and not at this quote alone, so work left from earlier quotes is asked
    // for again as well.
    if (m_positionsMoved || !m_quotedOptions.empty())
        m_listsDue.Ask();
}

void CViewVorlTFXQueryOI::ShowQuotedFigures()
{
    // Answers that bring the quotes that the positions were valued at move no total and no cell of the grid.
    const bool moved = std::exchange(m_positionsMoved, false);
    // The totals are already up to date, since OnQuote values the positions as quotes come; this
    // just shows them.
    if (moved)
        FillTotals();
    // Collects the underlyings that changed, so that five quoted options of one underlying update
    // its sums five times but its row once.
    std::set<CString> codes;
    // The exchange empties the member and the loop runs over the old set, so a symbol is not
    // handled again at the next call.
    for (const CString& symbol : std::exchange(m_quotedOptions, {})) {
        if (std::optional<CString> code = UpdateUnderlying(symbol))
            codes.insert(std::move(*code));
    }
    for (const CString& code : codes) {
        // A code without a row in the list is passed over. The at() finds its entry, because
        // UpdateUnderlying returns a code only after finding it among the sums.
        if (const auto row = m_underlyingRows.find(code); row != m_underlyingRows.end())
            m_underlyings.SetRow(row->second, UnderlyingTexts(m_underlyingSums.Underlyings().at(code)));
    }
    if (moved)
        m_report.RedrawControl();
}

// Takes the quote in and answers false for every symbol; the grid is redrawn from
// ShowQuotedFigures instead.
bool CViewVorlTFXQueryOI::UpdateQuoteCells(const CString& symbol, int /*column*/)
{
    OnQuote(symbol);
    return false;
}

// The pointers follow the order of m_positions and hold until that vector changes.
std::vector<const OpenInterestRecord*> CViewVorlTFXQueryOI::ShownRecords() const
{
    std::vector<const OpenInterestRecord*> records;
    records.reserve(m_positions.size());
    for (const Position& position : m_positions)
        records.push_back(&position.record);
    return records;
}

// Shows sums and counts that are already made: SumUnderlyings is not called from here, so it has
// to run first when the positions have changed.
void CViewVorlTFXQueryOI::FillLists()
{
    FillTotals();
    FillUnderlyings();
    m_longShort.SetRows(LongShortRows(m_counts));
}

// Adds each leg of every position, then sums by underlying. Nothing is cleared here and Add builds
// on what is there, so a second run without a Clear between them would count the quantities twice.
void CViewVorlTFXQueryOI::SumUnderlyings()
{
    for (const Position& position : m_positions) {
        const OpenInterestRecord& record = position.record;
        // A leg whose contract is unknown is left out. One whose record lacks its figures is added
        // without a volume, so that its product is listed but weighs nothing.
        const auto addLeg = [&](const CString& symbol, PositionSide side) {
            if (const std::optional<ContractFigures> contract = ContractFiguresOf(symbol))
                m_underlyingSums.Add(
                    {.contract = *contract,
                     .positionKind = COrderUtil::Transform(record.kind),
                     .side = COrderUtil::Transform(side),
                     .volume = HasPositionFigures(record) ? std::optional(record.quantity) : std::nullopt});
        };
        addLeg(record.symbol, record.side);
        // The second leg has its own symbol and side but shares the quantity: a combination of 3
        // adds 3 of each contract.
        if (::HasSecondLeg(record.kind))
            addLeg(record.symbol2, record.side2);
    }
    m_underlyingSums.Sum();
    // Comes after the last Add, as MovesUnderlying looks for the symbol among the products added.
    for (QuotedSymbol& quoted : m_contracts)
        quoted.movesUnderlying = MovesUnderlying(quoted.symbol);
}

// Notes the row of each underlying while building the list, so that ShowQuotedFigures can replace
// one row without filling the rest. The first code gets row 0, the size before its row is added.
void CViewVorlTFXQueryOI::FillUnderlyings()
{
    m_underlyingRows.clear();
    CSummaryList::Rows rows;
    for (const auto& [code, underlying] : m_underlyingSums.Underlyings()) {
        m_underlyingRows[code] = static_cast<int>(rows.size());
        rows.push_back(UnderlyingTexts(underlying));
    }
    m_underlyings.SetRows(rows, UnderlyingListStyles());
}

// The products are keyed by the contract's id, so this look-up by symbol rests on the two being
// the same; UpdateUnderlying relies on it too.
bool CViewVorlTFXQueryOI::MovesUnderlying(const CString& symbol) const
{
    const auto& products = m_underlyingSums.Products();
    const auto product = products.find(symbol);
    return product != products.end() && IsQuotedOptionKind(product->second.positionKind);
}

std::optional<CString> CViewVorlTFXQueryOI::UpdateUnderlying(const CString& symbol)
{
    CStockKey* key = StockMgr()->GetPoolStockKey(symbol);
    if (!key)
        return std::nullopt;
    // Refreshed first, so that the figures handed on are those of now.
    key->UpdateQuote();
    return m_underlyingSums.UpdateOption(symbol, OptionFiguresOf(*key));
}

// Without positions the list is emptied and shows no captions or zeros.
void CViewVorlTFXQueryOI::FillTotals()
{
    if (m_positions.empty()) {
        m_totals.Clear();
        return;
    }
    m_totals.SetRows(TotalsRows(m_counts, m_values, m_profits), TotalsStyles());
}

/*
 * Builds the probe screen and the fixture that drives it. A test sets the broker's reply, opens
 * the view with its traits and queries; ParseReply then turns each reply row into a record, with
 * an order and a quote entry where the row has a code. Quote messages and row buttons come back
 * through the handlers set in the constructor.
 */
#include "tests/framework/ProbeView.h"

#include "framework/orders/OrderSetup.h"
#include "platform/trade/TradeViewParser.h"
#include "resources/common/Strings.h"

namespace {

const Form kForm{IDD_VIEW_BASE,
                 Band{Combo{IDC_ACCOUNT}, DatePicker{IDC_DATE_FROM}, DatePicker{IDC_DATE_TO}, QueryButton{},
                      Label{IDC_QUERY_TIME}, Stretch{}, ExportButton{}},
                 GridArea{}};

constexpr ColumnLook kColumns[] = {
    {.item = CProbeView::CheckItem, .caption = IDS_COL_SELECT, .sortable = false},
    {.item = CProbeView::NameItem, .caption = IDS_COL_SYMBOL},
    {.item = CProbeView::PriceItem, .caption = IDS_COL_LAST_PRICE},
    {.item = CProbeView::NoteItem, .caption = IDS_COL_WARNING},
    {.item = CProbeView::ButtonItem, .caption = IDS_COL_ACTION},
    {.item = CProbeView::SymbolCodeItem,
     .caption = IDS_COL_EXPORT_SYMBOL_CODE,
     .exportAsText = true,
     .exportOnly = true},
};

enum Field
{
    Code,
    Name,
    Note
};
constexpr ViewFieldDef kFields[] = {{Code, "CODE"}, {Name, "NAME"}, {Note, "NOTE"}};

// The factory below takes no arguments, so OpenProbe leaves the traits here before it opens the
// view.
ViewTraits g_traits;
const CRuntimeClass kClass{"CProbeView", [] { return std::make_unique<CProbeView>(g_traits); }};

} // namespace

CProbeView::CProbeView(const ViewTraits& traits) : CViewTitleReport(kForm, traits, kColumns)
{
    WatchTradeEvents(kFillCategory);
    WatchRequery(RefreshKind::Stock);
    OnMessage(WM_QUOTE_UPDATE,
              [this](QuoteNotice, const CString& symbol) { UpdateListedQuoteCells(symbol, PriceItem); });
    // The outcome of a row button is kept in rowOutcome, since a click returns nothing to the
    // test.
    OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) { rowOutcome = ExecuteRowCommand(notify); });
}

bool CProbeView::ParseReply(const CString& text)
{
    ResetView();
    CString symbols;
    // A reply that cannot be parsed counts as one without rows, and the method still returns true.
    for (const ReplyRow& row : CTradeViewParser::ParseXml(text, kFields).value_or(ReplyRows{})) {
        auto record = std::make_unique<CStockTradeRec>();
        // Items are added in the order of CProbeView::Item, which the columns use to find them; a
        // new item needs the same place in both.
        record->AddItem<CQvtRecItemCheck>(false);
        record->AddText(row[Name]);
        record->AddNumber(0.0);
        record->AddText(row[Note]);
        record->AddItem<CQvtRecItemButton>(std::vector<CellButton>{{RowCommand::Send}, {RowCommand::Buy}});
        // Code "2330" becomes "2330.TW". A row without a code gets an empty symbol and neither
        // order nor quote entry, which lets tests reach a row that cannot be sent.
        const CString symbol = row[Code].empty() ? CString() : row[Code] + ".TW";
        record->AddText(symbol);
        if (!symbol.empty()) {
            COrder order{.symbol = symbol, .side = Side::Buy, .priceKind = PriceKind::LimitDown};
            order.volume = 1000;
            EnsureOrderTSID(order);
            FillOrderAccount(order);
            // The record gets a copy, so the order must be complete by now.
            record->SetOrder(std::make_shared<COrder>(order));
            // The quote table takes a plain pointer. Moving the unique_ptr into the report below
            // leaves the record at the same address, so the pointer still fits.
            m_quotes.AddQuoteRecord(order.symbol, record.get());
            symbols += order.symbol + ",";
        }
        m_report.AddRecord(std::move(record));
    }
    ShowRecords();
    RefreshListedQuotes(symbols, PriceItem);
    return true;
}

CProbeView& ProbeTest::OpenProbe(const ViewTraits& traits)
{
    g_traits = traits;
    // The cast is to a reference, so a view of another class throws instead of giving null.
    return dynamic_cast<CProbeView&>(Open("CProbeView"));
}

void ProbeTest::SetStocks(const Texts& codes)
{
    Texts rows;
    for (const CString& code : codes)
        rows.push_back("CODE='" + code + "' NAME='" + code + "'");
    Broker().SetReply(kProbeService, ReplyOf(rows));
}

void ProbeTest::AnswerLate()
{
    Broker().ReleaseHeldRequests();
    Settle();
}

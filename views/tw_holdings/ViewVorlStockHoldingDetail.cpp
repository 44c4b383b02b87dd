// The screen of the open positions of one account or of all, trade by trade, with totals by symbol and by currency.
#include "framework/query/QueryChain.h"
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/base/ReplyReading.h"
#include "platform/base/Text.h"
#include "platform/proxy/TSResult.h"
#include "resources/tw_holdings/Forms.h"
#include "resources/tw_holdings/Strings.h"
#include "views/tw_holdings/PositionSummary.h"
#include "views/tw_holdings/StockHoldingDetailSubReportDlg.h"
#include "views/tw_holdings/VorlHoldingDetailReportRec.h"

namespace {

constexpr ViewTraits kTraits{.title = IDS_TITLE_HOLDING_DETAIL,
                             .accounts = IsStockAccount,
                             .allAccountsItem = true,
                             .autoQuery = true,
                             .queryOnOpen = true};

const int kLivePriceItem = CVorlHoldingDetailReportRec::ItemOf(DetailCell::LivePrice);
const int kLastPriceItem = CVorlHoldingDetailReportRec::ItemOf(DetailCell::LastPrice);

// What one query has brought in, over all its requests.
struct PositionAnswer
{
    CString accountId; // empty for all accounts
    std::vector<CString> cacheTexts;
    std::vector<Position> positions;
    CString serverTime;

    void Add(const ITSResult& result)
    {
        cacheTexts.push_back(result.GetCacheText());
        std::vector<Position> parsed = ParsePositions(result.GetReplyText());
        if (positions.empty())
            positions = std::move(parsed);
        else
            std::ranges::move(parsed, std::back_inserter(positions));
        serverTime = result.GetServerTime();
    }
};

class CViewVorlStockHoldingDetail : public CViewTitleReport
{
public:
    CViewVorlStockHoldingDetail()
        : CViewTitleReport(kHoldingDetailForm, kTraits, CVorlHoldingDetailReportRec::Columns())
    {
        WatchStockMgr();
        OnMessage(WM_QUOTE_UPDATE, [this](QuoteNotice notice, const CString& symbol) {
            if (IsQuoteChange(notice))
                OnQuoteNotify(symbol);
        });
        OnMessage(NM_REPORT_ROW_BUTTON, [this](const ReportNotify& notify) {
            if (notify.command == RowCommand::Detail)
                CStockHoldingDetailSubReportDlg(this).DoModal();
        });
    }

    void EnableDeal(const CString& tsid, bool connected) override
    {
        CViewTitleReport::EnableDeal(tsid, connected);
        m_toAsk.Clear();
        m_answer = {};
        ResetView();
    }

    void ResetView() override
    {
        CViewTitleReport::ResetView();
        m_summary.Clear();
    }

private:
    void SetUpView() override
    {
        DealMgr()->InitTaxAndFee();
        if (!IsAutoQueryOnOpen())
            RestoreCachedResult();
    }

    // A query of all accounts that was interrupted goes on with the account at which it stopped.
    bool PrepareQuery() override
    {
        const CString accountId = m_accounts.GetSelectedAccountId();
        if (accountId.empty() && m_answer.accountId.empty() && m_toAsk.GetCurrent())
            return true;

        std::vector<CString> accounts;
        for (const TradeAccountRec& account : m_accounts.GetAccounts()) {
            if (accountId.empty() || account.accountId == accountId)
                accounts.push_back(account.accountId);
        }
        m_toAsk.Start(accounts);
        m_answer = {.accountId = accountId};
        ResetView();
        return true;
    }

    bool MakeRequest() override
    {
        const CString* accountId = m_toAsk.GetCurrent();
        const std::optional<KXP_ACCOUNT_INFO> account =
            accountId ? m_accounts.BuildAccInfoFor(*accountId) : std::nullopt;
        return account && SendQuery(kServicePositions, {}, {*account});
    }

    bool MakeResult(const ITSResult& result) override
    {
        ShowQueryTime(result.GetServerTime());
        m_answer.Add(result);
        // A damaged part ends the query: nothing of it is shown or kept, and no other account is asked after it.
        if (!IsReplySoundSoFar()) {
            m_toAsk.Clear();
            m_answer = {};
            return false;
        }
        if (m_toAsk.Advance()) {
            ContinueQuery();
            return true;
        }
        ShowAnswer();
        SaveToCache();
        if (IsUserQueryActive())
            ShowNoData(m_report.GetRecords().size());
        return true;
    }

    void OnAccountChanged() override
    {
        OnAccountSelected(m_accounts.GetCurSel(), true);
        ShowAnswer();
        SaveToCache();
    }

    bool IsAnswerComplete() const { return !m_toAsk.GetCurrent() && !m_answer.cacheTexts.empty(); }

    // Nothing shows unless the answer tells of everything that is selected: a part must not pass for the whole.
    void ShowAnswer()
    {
        ResetView();
        const CString accountId = m_accounts.GetSelectedAccountId();
        if (!IsAnswerComplete() || !(m_answer.accountId.empty() || m_answer.accountId == accountId))
            return;

        ShowQueryTime(m_answer.serverTime);
        const std::vector<const Position*> positions = PositionsOfAccount(m_answer.positions, accountId);
        m_summary.Show(AccumulateCurrencyTotals(positions), !accountId.empty());
        std::vector<CString> symbols;
        for (const SymbolPositions& groups : GroupReplyRows(positions))
            symbols.push_back(AddSymbolRecord(groups));
        RefreshListedQuotes(Join(symbols, ","), kLivePriceItem);
        ShowRecords();
    }

    // Returns the symbol's id.
    CString AddSymbolRecord(const SymbolPositions& groups)
    {
        auto record = std::make_unique<CVorlHoldingDetailReportRec>(groups, GetSelectedAccount());
        const CString symbol = record->GetOrder()->symbol;
        m_quotes.AddQuoteRecord(symbol, record.get());
        for (const auto& child : record->GetChilds()) {
            if (auto* row = static_cast<CStockTradeRec*>(child.get()); row->GetOrder())
                m_quotes.AddQuoteRecord(symbol, row);
        }
        m_report.AddRecord(std::move(record));
        return symbol;
    }

    // The price on show is the server's until the symbol trades again. The amounts stay as they were queried.
    void OnQuoteNotify(const CString& symbol)
    {
        if (!UpdateListedQuoteCells(symbol, kLivePriceItem))
            return;
        for (const CStockTradeRec* record : m_quotes.GetRecords(symbol)) {
            if (const double price = record->GetOrder()->livePrice; price > 0)
                record->GetItem<CXTPReportRecordItemNumber>(kLastPriceItem)->SetValue(price);
        }
    }

    void SaveToCache()
    {
        CQvtCacheItem* item = GetResetCacheItem(GetCacheKey());
        if (!item || !IsAnswerComplete())
            return;
        item->account = m_accounts.GetSelectedAccountId();
        item->text = m_answer.accountId;
        item->texts = m_answer.cacheTexts;
    }

    bool RestoreCachedResult() override
    {
        const CQvtCacheItem* item = FindCacheItem(GetCacheKey());
        if (!item || item->texts.empty())
            return false;
        if (item->account.empty())
            SelectAccountItem(0);
        else if (!SelectAccount(item->account, false))
            return false;

        m_toAsk.Clear();
        m_answer = {.accountId = item->text};
        for (const CString& text : item->texts) {
            if (const std::shared_ptr<ITSResult> result = KXPCreateResult({}, text))
                m_answer.Add(*result);
        }
        ShowAnswer();
        return true;
    }

    CPositionSummary m_summary{this};
    CQueryChain<CString> m_toAsk; // account ids
    PositionAnswer m_answer;
};

const ViewClass<CViewVorlStockHoldingDetail> kClass{"CViewVorlStockHoldingDetail", kHoldingsFamily,
                                                    IDS_TITLE_HOLDING_DETAIL};

} // namespace

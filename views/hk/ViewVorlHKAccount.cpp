// The bank balances of a Hong Kong account: a column a currency of each bank, a row a kind of amount.
#include "framework/report/ViewTitleReport.h"
#include "framework/view/ViewClass.h"
#include "platform/proxy/HKBalances.h"
#include "resources/hk/Forms.h"
#include "resources/hk/Strings.h"
#include "views/hk/HKBankBalances.h"

namespace {

constexpr int kAmountWidth = 106;
constexpr const char* kAmountFormat = "%.2f";
constexpr const char* kSingleBankService = "eHKSingleBankBalance";
constexpr int kAllMarkets = 99;

constexpr ColumnLook kItemColumn{.item = 0, .caption = IDS_COL_HK_BALANCE_ITEM, .width = kAmountWidth};
// A single bank's table is headed by the currency.
constexpr ColumnLook kCurrencyColumn{.item = 0, .caption = IDS_COL_CURRENCY, .width = kAmountWidth};

// The user's choice of an account queries it at once, and the last one's figures go meanwhile.
constexpr ViewTraits kTraits{.title = IDS_TITLE_HK_BANK_BALANCE,
                             .accounts = IsHKAccount,
                             .rememberedAccount = false,
                             .emptyOnConnect = true,
                             .emptyOnAccountChange = true};

class CVorlHKAccountRec : public CStockTradeRec
{
public:
    explicit CVorlHKAccountRec(const HKBalanceRow& row, std::size_t columns)
    {
        if (row.values.empty()) {
            // A heading of the rows below, in the middle of the table.
            for (std::size_t cell = 0; cell <= columns; ++cell)
                AddText(cell == (columns + 1) / 2 ? row.caption : CString());
            return;
        }
        AddText(row.caption);
        for (const std::optional<double> value : row.values) {
            if (value)
                AddItem<CReportRecordItemNumber>(*value, kAmountFormat);
            else
                AddText({});
        }
    }
};

class CViewVorlHKAccount : public CViewTitleReport
{
public:
    CViewVorlHKAccount() : CViewTitleReport(kHKBankBalanceForm, kTraits, ColumnLooks{{kItemColumn}}) {}

private:
    void OnAccountChanged() override
    {
        CViewTitleReport::OnAccountChanged();
        SetUserQueryActive(true);
        QueryIfEnabled();
    }

    // An account at a single bank is asked of that bank alone; its answer is read the way it was asked for.
    bool MakeRequest() override
    {
        const TradeAccountRec* account = GetSelectedAccount();
        if (!account)
            return false;
        m_singleBank = account->singleBank;
        if (m_singleBank)
            return SendQuery(KXPRequest_MIXHKQueryData(DealMgr()->GetTSObject(), kSingleBankService, {kAllMarkets}));
        return SendQuery(KXPRequest_HKBankBalanceWithCache(DealMgr()->GetTSObject(), {}));
    }

    bool MakeResult(const ITSResult& result) override
    {
        return m_singleBank ? ShowSingleBank(result) : ShowBanks(result);
    }

    bool ShowSingleBank(const ITSResult& result)
    {
        ShowQueryTime(result.GetServerTime());
        ResetView();
        const std::optional<std::vector<HKSingleBankBalance>> reported =
            ParseHKSingleBankBalances(result.GetReplyText());
        if (!reported)
            return false;
        if (ShowNoData(reported->size())) {
            ShowColumns(kItemColumn, {});
            return true;
        }
        const std::vector<HKSingleBankBalance> balances = WithSomeAmount(*reported);
        std::vector<CString> captions;
        for (const HKSingleBankBalance& balance : balances)
            captions.push_back(GetCurrencyName(balance.currency));
        ShowColumns(kCurrencyColumn, captions);
        for (const HKBalanceRow& row : HKSingleBankRows(balances))
            m_report.AddRecord(std::make_unique<CVorlHKAccountRec>(row, balances.size()));
        ShowRecords();
        return true;
    }

    bool ShowBanks(const ITSResult& result)
    {
        const std::optional<std::vector<HKBankBalanceFigures>> records = KXPResult_HKBankBalanceFigures(result);
        if (!records)
            return false;
        ShowQueryTime(result.GetServerTime());
        ResetView();
        ShowColumns(kItemColumn, HKBalanceCaptions(*records, &GetCurrencyName));
        if (ShowNoData(records->size()))
            return true;
        for (const HKBalanceRow& row : HKBalanceRows(*records))
            m_report.AddRecord(std::make_unique<CVorlHKAccountRec>(row, records->size()));
        ShowRecords();
        return true;
    }

    // A column a currency: the header is made once with all its captions, at a cost that grows with the columns.
    void ShowColumns(const ColumnLook& first, const std::vector<CString>& captions)
    {
        std::vector<ColumnLook> looks{first};
        std::vector<CString> headings{Caption(first.caption).Text()};
        for (std::size_t index = 0; index < captions.size(); ++index) {
            looks.push_back(
                {.item = static_cast<int>(index) + 1, .width = kAmountWidth, .align = Align::Right, .sortable = false});
            headings.push_back(captions[index]);
        }
        m_report.InitHeader(looks, headings);
    }

    bool m_singleBank = false; // how the last request was made
};

const ViewClass<CViewVorlHKAccount> kClass{"CViewVorlHKAccount", kHKFamily, IDS_TITLE_HK_BANK_BALANCE};

} // namespace

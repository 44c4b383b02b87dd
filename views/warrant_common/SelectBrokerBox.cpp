/*
 * Turns a tab's saved issuer text into rows, lets the user edit them in a dialog, and turns the
 * result back into text. SelectBrokerBox drives the round trip: IssuerChoicesOf merges the feed's
 * issuers with the saved ids and limits, the dialog shows one record per choice, and the two text
 * functions write the confirmed choices to the tab's settings. The dialog works on its own copy,
 * so a cancel leaves those settings as they were.
 */
#include "views/warrant_common/SelectBrokerBox.h"

#include "framework/controls/ViewMessage.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/report/CheckColumn.h"
#include "platform/report/EditItems.h"
#include "platform/report/ReportCtrl.h"
#include "platform/ui/Dialog.h"
#include "resources/warrant_common/Forms.h"
#include "resources/warrant_common/Strings.h"
#include "views/warrant_common/IssuerCaps.h"

#include <algorithm>

namespace {

constexpr int kLimitDecimals = 2;

// Accepts both separators and keeps the order of first appearance: "A;B, A" gives A and B.
// Dropping blanks and repeats matters because an id that the market does not list becomes a row of
// its own.
std::vector<CString> IdsOf(const CString& text)
{
    std::vector<CString> ids;
    for (const CString& part : Split(ReplaceAll(text, ";", ","), ',')) {
        const CString id = Trim(part);
        if (!id.empty() && std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

CString LimitText(double limit)
{
    // The fixed two decimals guarantee a point at which the stripping of zeros stops: 100.00
    // becomes "100", not "1", and 12.50 becomes "12.5".
    CString text = FormatDecimals(limit, kLimitDecimals);
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

CellItem LimitCell(const IssuerChoice& row)
{
    // A row without a limit gets an empty cell rather than a 0, so that Choice() can tell the two
    // apart.
    auto cell = row.limit ? std::make_unique<CQvtRecItemEdit>(*row.limit) : std::make_unique<CQvtRecItemEdit>();
    cell->SetDP(kLimitDecimals);
    return cell;
}

const RecordColumn<IssuerChoice> kColumns[] = {
    CheckColumn<IssuerChoice, &IssuerChoice::chosen>(IDS_COL_CHECK),
    {.caption = IDS_COL_ISSUER_ID,
     .width = 72,
     .align = Align::Left,
     .cell = [](const IssuerChoice& row) { return TextItem(row.code); }},
    {.caption = IDS_COL_ISSUER_NAME,
     .width = 120,
     .align = Align::Left,
     .cell = [](const IssuerChoice& row) { return TextItem(row.name); }},
    {.caption = IDS_COL_ISSUER_LIMIT, .width = 90, .cell = LimitCell},
};

constexpr int kCheckItem = 0;
// Found through the cell's maker, so it follows the limit column if the table is reordered.
// kCheckItem is a plain position and has to be kept in step with the check column by hand.
constexpr int kLimitItem = ItemOf(kColumns, &LimitCell);

class IssuerRecord : public CTableRecord<IssuerChoice>
{
public:
    explicit IssuerRecord(IssuerChoice choice) : CTableRecord(kColumns, std::move(choice)) {}

    // The row as the user left it.
    IssuerChoice Choice() const
    {
        // The stored row supplies the code and name; the tick and the limit come from the cells,
        // where the user's edits are.
        IssuerChoice choice = GetRow();
        choice.chosen = IsItemChecked(*this, kCheckItem);
        const auto* limit = GetItem<CQvtRecItemEdit>(kLimitItem);
        // Clearing the cell removes the limit, while a typed 0 remains a limit of 0.
        choice.limit = limit && !limit->IsEmpty() ? std::optional<double>(limit->GetValue()) : std::nullopt;
        return choice;
    }
};

class CSelectBrokerDlg : public CDialog
{
public:
    CSelectBrokerDlg(CWnd* parent, std::vector<IssuerChoice> choices)
        : CDialog(kSelectIssuersForm, parent), m_report(this, IDC_REPORT), m_choices(std::move(choices))
    {
        m_report.InitHeader(ColumnLooks(kColumns));
        OnMessage(NM_REPORT_HEADER_CLICK,
                  [this](const ReportNotify& notify) { m_checkAll.OnHeaderClick(m_report, notify); });
    }

    const std::vector<IssuerChoice>& Choices() const { return m_choices; }

protected:
    void OnInitDialog() override
    {
        for (const IssuerChoice& choice : m_choices)
            m_report.AddRecord(std::make_unique<IssuerRecord>(choice));
        m_report.Populate();
        m_report.ExpandAll();
    }

    void OnOK() override
    {
        // The rows are gathered in a local list first, so a refused confirmation leaves m_choices
        // untouched and the dialog open with the user's edits.
        std::vector<IssuerChoice> choices;
        for (const auto& record : m_report.GetRecords()) {
            if (const auto* row = dynamic_cast<const IssuerRecord*>(record.get()))
                choices.push_back(row->Choice());
        }
        // A tab without issuers would ask the server for none, and so could never list a warrant.
        if (std::ranges::none_of(choices, &IssuerChoice::chosen)) {
            ShowViewMessageId(this, IDS_MSG_NO_ISSUER_CHOSEN);
            return;
        }
        m_choices = std::move(choices);
        EndDialog(DialogResult::Ok);
    }

private:
    CQvtReportCtrl m_report;
    std::vector<IssuerChoice> m_choices;
    CCheckAllHeader m_checkAll{kCheckItem};
};

} // namespace

std::vector<IssuerChoice> IssuerChoicesOf(const std::vector<BrokerInfo>& brokers, const CString& ids,
                                          const CString& caps)
{
    const std::vector<CString> chosen = IdsOf(ids);
    const IssuerCaps limits = ParseIssuerCaps(caps);
    // Ticks compare the code as text, but limits are looked up by the code's number.
    const auto choiceOf = [&](const CString& code, const CString& name) {
        return IssuerChoice{.code = code,
                            .name = name,
                            .chosen = std::ranges::find(chosen, code) != chosen.end(),
                            .limit = LookupIssuerCap(limits, ToInt(code))};
    };
    std::vector<IssuerChoice> choices;
    for (const BrokerInfo& broker : brokers)
        choices.push_back(choiceOf(broker.code, broker.name));
    // These rows have no name and come out ticked, because their codes are taken from the chosen
    // ids themselves.
    for (const CString& code : chosen) {
        if (std::ranges::find(brokers, code, &BrokerInfo::code) == brokers.end())
            choices.push_back(choiceOf(code, {}));
    }
    return choices;
}

CString IssuerIdsText(const std::vector<IssuerChoice>& choices)
{
    std::vector<CString> codes;
    for (const IssuerChoice& choice : choices) {
        if (choice.chosen)
            codes.push_back(choice.code);
    }
    return Join(codes, ",");
}

CString IssuerCapsText(const std::vector<IssuerChoice>& choices)
{
    CString text;
    for (const IssuerChoice& choice : choices) {
        // A limit on an unticked issuer is not written, so it is gone the next time the text is
        // read. Ticked A with 50.00 and B without a limit give "A-50;".
        if (choice.chosen && choice.limit)
            text += choice.code + "-" + LimitText(*choice.limit) + ";";
    }
    return text;
}

bool SelectBrokerBox(CWnd* parent, CWarrantArgv& argv)
{
    const std::shared_ptr<IQuoteFeed> feed = GetQuoteFeed();
    // Without a feed the picker offers just the issuers already named in the settings.
    const std::vector<BrokerInfo> brokers = feed ? feed->GetWarrantIssuers() : std::vector<BrokerInfo>{};
    CSelectBrokerDlg dialog(parent, IssuerChoicesOf(brokers, argv.issuerIds, argv.issuerCaps));
    if (dialog.DoModal() != DialogResult::Ok)
        return false;
    argv.issuerIds = IssuerIdsText(dialog.Choices());
    argv.issuerCaps = IssuerCapsText(dialog.Choices());
    return true;
}

// The open interest's orders: closing a row or every ticked position, and netting off positions at the trade server.
#include "views/futopt/ViewVorlTFXQueryOI.h"

#include "framework/controls/ViewMessage.h"
#include "framework/dialogs/HtmlMessageDlg.h"
#include "framework/host/ReportConfig.h"
#include "framework/query/BlockingRequest.h"
#include "platform/base/Format.h"
#include "platform/trade/OrderUtil.h"
#include "resources/common/Strings.h"
#include "resources/futopt/Strings.h"

// Walks the grid's lines from the top until GetLine gives null, so the entries come in the order
// of the rows. What it returns are indexes into m_positions, not row numbers. The entry is used
// before the kind of the line is tested, so a line of another kind has to carry a valid index too.
std::vector<int> CViewVorlTFXQueryOI::CheckedEntries() const
{
    std::vector<int> entries;
    for (int row = 0; const Line* line = GetLine(row); ++row) {
        const Position& position = m_positions[line->entry];
        // A tick alone is not enough: the record must be closable now, whatever it was when it was
        // ticked.
        if (line->kind == RowKind::Order && position.checked && position.record.closable)
            entries.push_back(line->entry);
    }
    return entries;
}

// Serves the tick box and the close button of an order line; a click on another kind of line, or
// outside the lines, does nothing.
void CViewVorlTFXQueryOI::OnRowButton(const ReportNotify& notify)
{
    const Line* line = GetLine(notify.row);
    if (!line || line->kind != RowKind::Order)
        return;
    Position& position = m_positions[line->entry];
    if (notify.item == kPositionCheckItem) {
        // A position that cannot be closed ends unticked whatever it was before: with checked
        // false and closable false, true && false gives false.
        position.checked = !position.checked && position.record.closable;
        // The tick is kept in m_positions and not in the grid, so the grid has to be drawn again
        // to show it.
        m_report.RedrawControl();
    } else if (notify.item == kPositionCloseItem && notify.command == RowCommand::Send && position.record.closable &&
               !position.record.symbol.empty()) {
        // The live price passed on is that of the second leg, and is 0 when the position names no
        // second symbol. A refusal by the trade dialog is reported here for a two-leg position
        // alone.
        COrder order = GetEntryOrder(line->entry);
        // The trade bar deals one contract: it empties itself for a combination, which is closed from the
        // host's list of orders instead, and the trader is told so before reaching for the bar.
        if (!PrefillTradeDialog(MakeClosingOrder(order, order.tradeType, IsOptionsPositions(), position.record.day,
                                                 LivePriceOf(position.record.symbol2))) &&
            ::HasSecondLeg(position.record.kind))
            ShowViewMessageId(this, IDS_MSG_CLOSE_COMBINATION_FROM_LIST, MessageIcon::Exclamation);
    }
}

// All or nothing: the orders gather in a local vector and reach the order list after the last one
// has passed, so one blocked position leaves the list as it was, even when those before it could
// be closed.
void CViewVorlTFXQueryOI::BuildCloseOrders()
{
    const std::vector<int> entries = CheckedEntries();
    if (entries.empty()) {
        ShowViewMessageId(this, IDS_MSG_NOTHING_CHECKED, MessageIcon::Exclamation);
        return;
    }
    std::vector<COrder> orders;
    for (const int entry : entries) {
        COrder order = GetEntryOrder(entry);
        DealMgr()->GetOrderTDate(order);
        // Tested after GetOrderTDate, so the flags are read as that call leaves them.
        if (order.flags & OrderFlag::Blocked) {
            ShowViewMessageId(this, IDS_MSG_OUTSIDE_ORDER_HOURS, MessageIcon::Exclamation);
            return;
        }
        const OpenInterestRecord& record = m_positions[entry].record;
        const double livePrice2 = LivePriceOf(record.symbol2);
        orders.push_back(MakeClosingOrder(order, order.tradeType, IsOptionsPositions(), record.day, livePrice2));
    }
    ShowInOrderListTab(std::move(orders));
}

// Asks for consent with the server's footer text first; without that page, or without OK, nothing
// is sent. The caller's make function then turns the ticked records into a request, or into the
// message that says why there is none.
void CViewVorlTFXQueryOI::OnNetOffChecked(DWORD footer,
                                          NetOffRequest (*make)(std::span<const OpenInterestRecord* const>))
{
    const std::optional<FooterPage> page = DealMgr()->GetFooter(DealMgr()->GetActServiceTSID(), footer);
    if (!page || CHtmlMessageDlg(this, CHtmlMessageDlg::Mode::HtmlText, page->html).DoModal() != DialogResult::Ok)
        return;
    // The ticks are read once the dialog has closed. The pointers lead into m_positions and hold
    // only while that vector is not rebuilt, so make gets them at once and they are not kept.
    std::vector<const OpenInterestRecord*> checked;
    for (const int entry : CheckedEntries())
        checked.push_back(&m_positions[entry].record);
    // There is no test for an empty selection here, unlike in BuildCloseOrders: make gets the
    // empty span and answers for it.
    const NetOffRequest request = make(checked);
    if (!request.info) {
        ShowViewMessageId(this, request.message, MessageIcon::Exclamation);
        return;
    }
    SendNetOffRequest(*request.info);
}

// Nets off for the whole account, so no ticks are read. The page to confirm comes from the report
// configuration as an address, where OnNetOffChecked shows a text.
void CViewVorlTFXQueryOI::OnNetOffAccount(DWORD page, NetOffFunction function)
{
    IActReportConfig* config = GetActiveConfigFace();
    if (!config)
        return;
    const CString address = config->GetConfigText(page, ConfigKey::PageAddress);
    if (CHtmlMessageDlg(this, CHtmlMessageDlg::Mode::Address, address).DoModal() != DialogResult::Ok)
        return;
    SendNetOffRequest(MakeAccountNetOff(function));
}

// Both ways of netting off end here, after the user's consent. The call waits for the server's
// reply, then either queries the positions again or tells the user what came back.
void CViewVorlTFXQueryOI::SendNetOffRequest(const KXP_TFX_NETOPTAS_INFO& info)
{
    const TradeAccountRec* account = GetSelectedAccount();
    const std::shared_ptr<ITSObject> object = DealMgr()->GetTSObject();
    if (!account || !object)
        return;
    const BlockingReply reply =
        RunBlockingRequest(KXPRequest_TFXNetOPtas(object, info), m_accounts.BuildAccInfo(),
                           RequestSigning{DealMgr()->GetActServiceTSID(), account->ownerId, MarketKind::FutOpt});
    // An error code is shown to the user; another outcome that is not an answer ends the call
    // below without a message from here.
    if (reply.outcome == RequestOutcome::ErrorCode) {
        ShowNetOffError(*reply.result);
        return;
    }
    if (reply.outcome != RequestOutcome::Answered)
        return;
    // A damaged answer says nothing of whether the positions were netted: the user is told so, and nothing
    // is queried on it.
    const std::optional<std::vector<KXP_TFX_NETOPTAS_REPLY>> answers =
        ReadBlockingReply(reply, [](const ITSResult& result) { return KXPResult_TFXNetOPtas(result); });
    // Nothing means that the reply could not be read. An empty vector is a readable reply, and
    // goes on to the test below.
    if (!answers) {
        ShowViewMessage(this, LoadStringById(IDS_MSG_UNREADABLE_REPLY), MessageIcon::Error);
        return;
    }
    // No entries, or a first entry with status 0, counts as done, and the positions are queried
    // anew. With status 1 the two texts of that entry are shown instead and no query follows.
    // Further entries are not looked at.
    if (answers->empty() || answers->front().status == 0) {
        SetUserQueryActive(true);
        QueryIfEnabled();
        return;
    }
    const KXP_TFX_NETOPTAS_REPLY& answer = answers->front();
    ShowViewMessage(this,
                    Format("%s:%s\n%s:%s", LoadStringById(IDS_NET_OFF_STATUS), answer.text1,
                           LoadStringById(IDS_REPLY_MESSAGE), answer.text2),
                    MessageIcon::Information);
}

// Prefers the text that CDealMgr knows for the code, and otherwise shows the code and message as
// the result carries them.
void CViewVorlTFXQueryOI::ShowNetOffError(const ITSResult& result)
{
    const std::optional<CString> known = CDealMgr::XferErrorCode(result.GetResultCode());
    const CString text = known ? *known
                               : Format("%s:%s\n%s:%s", LoadStringById(IDS_ERROR_CODE), result.GetCodeText(),
                                        LoadStringById(IDS_ERROR_MESSAGE), result.GetCodeMsg());
    ShowViewMessage(this, text, MessageIcon::Error);
}

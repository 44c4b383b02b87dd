#include "framework/detail/ViewVorlMatchDetailDlg.h"

#include "framework/detail/RecordsFromOrder.h"
#include "framework/detail/StockDetailRecs.h"

namespace {

constexpr int kWidth = 106;

} // namespace

CViewVorlMatchDetailDlg::CViewVorlMatchDetailDlg(CString serviceId, std::optional<COrder> order, CWnd* parent)
    : CDetailDialog({"成交明細", kWidth, GetMatchDetailColumns(), DetailHeaderStyle::Match}, std::move(serviceId),
                    std::move(order), parent)
{}

std::shared_ptr<ITSRequest> CViewVorlMatchDetailDlg::MakeRequest(const std::shared_ptr<ITSObject>& object) const
{
    return KXPRequest_QueryMatchDetail(object, MakeStockQueryInfo());
}

std::optional<CDetailDialog::Rows> CViewVorlMatchDetailDlg::MakeRows(const ITSResult& result) const
{
    std::optional<std::vector<KXP_QUERYMATCH_RECORD>> fills = KXPResult_QueryMatchDetail(result);
    if (!fills)
        return std::nullopt;
    if (fills->empty())
        fills->push_back(MakeMatchRecord(GetOrder()));
    Rows rows;
    for (const KXP_QUERYMATCH_RECORD& fill : *fills)
        rows.push_back(std::make_unique<CVorlStockMatchDetailRec>(fill));
    return rows;
}

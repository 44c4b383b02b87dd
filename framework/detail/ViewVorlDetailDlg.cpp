#include "framework/detail/ViewVorlDetailDlg.h"

#include "framework/detail/FutOptDetailRecs.h"
#include "framework/detail/RecordsFromOrder.h"
#include "framework/detail/StockDetailRecs.h"

namespace {

using Rows = CXTPReportRecord::Records;

constexpr const char* kTitle = "委託明細";
constexpr int kStockWidth = 190;
constexpr int kFutOptWidth = 136;

template <class Rec, class Step, class... Arguments>
Rows RowsOf(const std::vector<Step>& steps, Arguments... arguments)
{
    Rows rows;
    for (const Step& step : steps) {
        auto row = std::make_unique<Rec>(step, arguments...);
        if constexpr (std::is_base_of_v<CFutOptDetailRec, Rec>) {
            if (!rows.empty())
                row->RecalcRemaining(*rows.back());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// An order that the server has no step for is shown as the caller knows it.
template <class Rec, class Step>
std::optional<Rows> TodaysRows(const std::optional<std::vector<Step>>& steps, const Step& fromOrder)
{
    if (!steps)
        return std::nullopt;
    return steps->empty() ? RowsOf<Rec>(std::vector{fromOrder}, true) : RowsOf<Rec>(*steps, false);
}

std::shared_ptr<ITSRequest> HistoryRequest(const std::shared_ptr<ITSObject>& object, const char* service,
                                           const std::optional<ITSParam>& params)
{
    return params ? KXPRequest_MIXQueryData(object, service, *params) : nullptr;
}

} // namespace

CViewVorlDetailDlg::CViewVorlDetailDlg(QueryType kind, CString serviceId, std::optional<COrder> order, CWnd* parent)
    : CDetailDialog(LookOf(kind), std::move(serviceId), std::move(order), parent), m_kind(kind)
{}

CDetailDialog::Look CViewVorlDetailDlg::LookOf(QueryType kind)
{
    switch (kind) {
    case QueryType::Stock:
    case QueryType::StockHistory:
        return {kTitle, kStockWidth, GetStockDetailColumns()};
    case QueryType::FutOpt:
    case QueryType::FutOptHistory:
        return {kTitle, kFutOptWidth, GetFutOptDetailColumns()};
    }
    return {kTitle, kStockWidth, {}};
}

std::shared_ptr<ITSRequest> CViewVorlDetailDlg::MakeRequest(const std::shared_ptr<ITSObject>& object) const
{
    switch (m_kind) {
    case QueryType::Stock:
        return KXPRequest_QueryOrderDetail(object, MakeStockQueryInfo());
    case QueryType::StockHistory:
        return HistoryRequest(object, kServiceStockHisOrder, MakeStockHisParams(GetOrder()));
    case QueryType::FutOpt:
        return KXPRequest_TFXQueryOrderDetail(object, MakeFutOptQueryInfo());
    case QueryType::FutOptHistory:
        return HistoryRequest(object, kServiceFutOptHisOrder, MakeFutOptHisParams(GetOrder()));
    }
    return nullptr;
}

std::optional<Rows> CViewVorlDetailDlg::MakeRows(const ITSResult& result) const
{
    switch (m_kind) {
    case QueryType::Stock:
        return TodaysRows<CVorlStockDetailRec>(KXPResult_QueryOrderDetail(result), MakeStockDetailRecord(GetOrder()));
    case QueryType::StockHistory:
        return RowsOf<CVorlStockHisOrderDetailRec>(BuildStockHisEntries(result.GetReplyText()));
    case QueryType::FutOpt:
        return TodaysRows<CVorlTFXQueryDetailRec>(KXPResult_TFXQueryOrderDetail(result),
                                                  MakeFutOptDetailRecord(GetOrder()));
    case QueryType::FutOptHistory:
        return RowsOf<CVorlTFXHisQueryDetailRec>(BuildFutOptHisEntries(result.GetReplyText()));
    }
    return std::nullopt;
}

void qvTradeViewOpenDetail(QueryType type, CString serviceId, COrder* order, CWnd* parent)
{
    const std::unique_ptr<COrder> owned(order);
    CViewVorlDetailDlg(type, std::move(serviceId), owned ? std::optional(*owned) : std::nullopt, parent).DoModal();
}

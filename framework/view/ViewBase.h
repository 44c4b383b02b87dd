// The base of every view: the interface through which a host drives it.
#pragma once

#include "framework/host/ReportConfig.h"
#include "framework/host/ViewInterface.h"
#include "platform/base/Export.h"
#include "platform/ui/FormView.h"

#include <variant>

class CXTPPropExchange;

// An order with two legs takes two rows, and only the first stands for the order.
enum class RowKind
{
    Order = 0,
    SecondLeg = 1
};

struct OrderRow
{
    RowKind kind = RowKind::Order;
    COrder order;
};

// The record behind a row; the first alternative, an empty order, means that there is none.
using RecordVariant = std::variant<COrder, OrderRow>;

// A host creates a view by class name, gives it its view data, footer id and interfaces, creates its window and calls
// OnInitialUpdate. It closes the view with CWnd::CloseAndDelete.
class QV_EXPORT CViewBase : public CFormView
{
public:
    static constexpr DWORD kNoViewData = ~DWORD{0};

    CViewBase();
    explicit CViewBase(Form form);

    // The footer id also selects the view's configuration entries.
    void SetFooterID(DWORD id) { m_footerId = id; }
    DWORD GetFooterID() const { return m_footerId; }
    // Both belong to the host, and may be null.
    void SetQvtViewFace(CQvtViewInterface* host) { m_host = host; }
    CQvtViewInterface* GetQvtViewFace() const { return m_host; }
    void SetActiveConfigFace(IActReportConfig* config) { m_config = config; }
    IActReportConfig* GetActiveConfigFace() const { return m_config; }
    // Whether the title band shows.
    void EnableIndicator(bool show) { m_indicator = show; }
    bool HasIndicator() const { return m_indicator; }
    // A host's own text for the view. This and the serial's reader, DoPropExchange, ResetQuest, GetXMLExport and
    // ImportFromXML are part of the interface that a host may call, though qvhost calls none of them.
    void SetSerial(const CString& serial) { m_serial = serial; }
    const CString& GetSerial() const { return m_serial; }

    // Which variant of its screen the view is.
    virtual void SetViewData(DWORD data) { m_viewData = data; }
    DWORD GetViewData() const { return m_viewData; }

    virtual void DoPropExchange(CXTPPropExchange* /*exchange*/) {}
    // The trade service has connected or disconnected.
    virtual void EnableDeal(const CString& /*tsid*/, bool /*connected*/) {}
    virtual void ResetView() {}
    virtual bool ResetQuest() { return false; }
    virtual bool DoActive(bool /*active*/) { return false; }
    virtual void SetOrder(const std::vector<COrder>& /*orders*/) {}
    virtual CString GetXMLExport() { return {}; }
    virtual bool ImportFromXML(const CString& /*xml*/) { return false; }
    virtual RecordVariant GetRecordData(int /*row*/) { return {}; }
    // Selects an account, and perhaps queries it.
    virtual bool SetQueryData(const CString& /*account*/, bool /*query*/) { return false; }
    virtual bool SetQueryData(const COrder& /*order*/) { return false; }

protected:
    int GetConfigInt(ConfigKey key) const;
    CString GetConfigText(ConfigKey key) const;

private:
    DWORD m_viewData = kNoViewData;
    DWORD m_footerId = 0;
    bool m_indicator = true;
    CString m_serial;
    CQvtViewInterface* m_host = nullptr;
    IActReportConfig* m_config = nullptr;
};

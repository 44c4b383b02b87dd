// A view with an optional notice page at its foot, which can also hand orders to the host.
#pragma once

#include "framework/view/ViewBase.h"
#include "platform/ui/HtmlMessageWnd.h"

class CViewBaseFooter : public CViewBase
{
public:
    static constexpr int kNoColumn = -1;

    CViewBaseFooter();
    explicit CViewBaseFooter(const Form& form, bool autoQuery = false);

    void OnInitialUpdate() override;

    // 0 without a footer.
    int GetFooterHeight() const { return m_footerHeight; }

protected:
    void OnCreate() override;

    // The item index of the grid's check boxes.
    virtual int GetCheckColumn() const { return kNoColumn; }

    // A view that queries by itself also redoes its whole set-up at every initial update.
    bool IsAutoQuery() const { return m_autoQuery; }
    bool IsInitialUpdated() const { return m_initialUpdated && !m_autoQuery; }
    void ClearInitialUpdated() { m_initialUpdated = false; }

    void LoadFooter(DWORD footerId);

    // A settings file in the host's user folder. A failure is logged, and leaves the earlier file whole.
    bool SaveUserFile(const CString& fileName, std::string_view bytes);
    std::optional<std::string> ReadUserFile(const CString& fileName) const;

    HWND GetHostActiveWnd() const;
    HWND GetHostHwnd();

    // None of these sends an order: each shows it in one of the host's windows, for the user to send.
    bool PrefillTradeDialog(const COrder& order);
    // The trade bar's entry for the order's kind of deal, on the host's trade service of this view, as it stands.
    bool PrefillTradeBar(const COrder& order);
    // The host's list of orders takes the orders, as the message's own copies: whether the host takes them or not,
    // nothing is left for the view to free.
    bool ShowInOrderListTab(std::vector<COrder> orders);
    bool ShowInOrderEntry(const COrder& order) { return SendHostOrder(HostOrderCommand::FillOrderEntry, order); }
    // After a send: the host's trade tab of the order's kind (the emerging market's for a pre-order) goes on with a
    // copy of it. False without a host window.
    bool PostToTradeTab(COrder order);
    bool ShowInQuickOrder(const COrder& order) { return SendHostOrder(HostOrderCommand::FillQuickOrder, order); }
    void ActivateTradeTab(DealKind kind, int tab, int param);

    void ApplyOrderDefaults(COrder& order);

private:
    bool SendHostOrder(HostOrderCommand command, const COrder& order);

    CHtmlMessageWnd m_footer;
    int m_footerHeight = 0;
    bool m_autoQuery;
    bool m_initialUpdated = false;
};

// The order-entry bar that the host docks, and that screens fill in for the user.
#pragma once

#include "platform/trade/Order.h"
#include "platform/trade/TradeNotify.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormView.h"

struct TradeAccountRec;

inline constexpr ControlId IDC_BAR_KIND{8201};
inline constexpr ControlId IDC_BAR_ACCOUNT{8202};
inline constexpr ControlId IDC_BAR_SYMBOL{8203};
inline constexpr ControlId IDC_BAR_QUOTE{8204};
inline constexpr ControlId IDC_BAR_TRADE_TYPE{8205};
inline constexpr ControlId IDC_BAR_ORDER_TYPE{8206};
inline constexpr ControlId IDC_BAR_OFFSET{8207};
inline constexpr ControlId IDC_BAR_CONDITION{8208};
inline constexpr ControlId IDC_BAR_SIDE{8209};
inline constexpr ControlId IDC_BAR_PRICE_KIND{8210};
inline constexpr ControlId IDC_BAR_PRICE{8211};
inline constexpr ControlId IDC_BAR_VOLUME{8212};
inline constexpr ControlId IDC_BAR_UNIT{8213};
inline constexpr ControlId IDC_BAR_SEND{8214};
inline constexpr ControlId IDC_BAR_ESTIMATE{8215};

// The bit of CTradeBar::GetSupportTrade for a kind of trade: 32 for emerging stocks.
constexpr unsigned SupportFlag(DealKind kind)
{
    return 1U << static_cast<int>(kind);
}

// What a screen may do with the bar's entry fields.
class CTradeBarCtxInterface
{
public:
    // Whether the bar has an account to trade with.
    virtual bool IsReady() const = 0;
    // One that is not on offer, such as AllStock, selects the first.
    virtual void SetTradeType(TradeType type) = 0;
    virtual void SetCreditType(CreditType type) = 0;
    // Shows the order's account, symbol and terms. It sends nothing.
    virtual void SetOrder(const COrder& order) = 0;

protected:
    ~CTradeBarCtxInterface() = default;
};

// The host calls Create, puts GetWidget in place, shows it and calls EnableDeal whenever the connection changes.
class CTradeBar : public CFormView, public CTradeBarCtxInterface
{
public:
    CTradeBar();
    ~CTradeBar() override;

    void EnableDeal(const CString& serviceId, bool connected);

    // Taiwan stocks, emerging stocks, futures and options, as far as the service has accounts for them.
    unsigned GetSupportTrade() const;
    // False, leaving the bar as it is, for a kind that is not supported.
    bool ChangeTrade(DealKind kind, const CString& serviceId);
    // Null while there is no kind of trade to enter an order for.
    CTradeBarCtxInterface* GetActiveTradeDlgInterface();

    bool IsReady() const override;
    void SetTradeType(TradeType type) override;
    void SetCreditType(CreditType type) override;
    void SetOrder(const COrder& order) override;

    // The order as the fields stand.
    COrder GetOrder() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnKindChanged();
    void OnTradeTypeChanged();
    void OnSymbolChanged();
    void OnSend();
    void FollowSentOrder(TradeNotifyKind kind, const TradeNotifyRecord& event);
    void ClearSendStatus();
    void ShowStatus(const CString& text, COLORREF color);
    void FillAccounts();
    void FillOrderTypes(std::optional<OrderType> wanted);
    void FillUnits();
    void WatchSymbol(const CString& symbol);
    void UpdateControls();
    DealKind GetKind() const;
    const TradeAccountRec* GetAccount() const;

    CString m_serviceId;
    CString m_accountId; // the chosen account, which outlasts a dropped line
    CString m_symbol;    // the id of the typed symbol; empty while it names none of this kind
    CreditType m_creditType = CreditType::Single;
    // The answer to the last send stands where the estimate would, through quotes, until the order is changed.
    bool m_sendStatus = false;
    // The order that the last send placed, which the status then follows.
    struct SentOrder
    {
        COrder order;
        CString orderNo;
    };
    std::optional<SentOrder> m_sent;

    CComboBox m_kind{this, IDC_BAR_KIND};
    CComboBox m_account{this, IDC_BAR_ACCOUNT};
    CEdit m_symbolEdit{this, IDC_BAR_SYMBOL};
    CStatic m_quote{this, IDC_BAR_QUOTE};
    CComboBox m_tradeType{this, IDC_BAR_TRADE_TYPE};
    CComboBox m_orderType{this, IDC_BAR_ORDER_TYPE};
    CComboBox m_offset{this, IDC_BAR_OFFSET};
    CComboBox m_condition{this, IDC_BAR_CONDITION};
    CComboBox m_side{this, IDC_BAR_SIDE};
    CComboBox m_priceKind{this, IDC_BAR_PRICE_KIND};
    CEdit m_price{this, IDC_BAR_PRICE};
    CEdit m_volume{this, IDC_BAR_VOLUME};
    CComboBox m_unit{this, IDC_BAR_UNIT};
    CButton m_send{this, IDC_BAR_SEND};
    CStatic m_estimate{this, IDC_BAR_ESTIMATE};
};

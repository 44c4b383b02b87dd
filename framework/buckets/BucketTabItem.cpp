#include "framework/buckets/BucketTabItem.h"

#include "framework/orders/OrderSetup.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Xml.h"
#include "platform/trade/DealMgr.h"

namespace {

// Nothing for a code that is no kind of order.
std::optional<MarketKind> AccountKindFor(DealKind kind)
{
    const bool known = IsTaiwanStock(kind) || IsFutOpt(kind) || kind == DealKind::HongKong;
    return known ? std::optional(MarketOf(kind)) : std::nullopt;
}

} // namespace

CBucketTabItem::CBucketTabItem() = default;
CBucketTabItem::~CBucketTabItem() = default;

CBucketTabItem::CBucketTabItem(CString instrument, BucketType type, CString name)
    : m_instrument(std::move(instrument)), m_type(type), m_name(std::move(name))
{}

bool CBucketTabItem::IsMyGroup(const CString& instrument, BucketType type) const
{
    return instrument == m_instrument && type == m_type;
}

void CBucketTabItem::FillParam(CBucketSyncParam& param) const
{
    param.instrument = m_instrument;
    param.type = m_type;
}

std::shared_ptr<COrder> CBucketTabItem::GetOrder(const CString& key) const
{
    const auto found = m_orders.find(key);
    return found == m_orders.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<COrder>> CBucketTabItem::GetOrders() const
{
    std::vector<std::shared_ptr<COrder>> orders;
    for (const CString& key : m_orderKeys) {
        if (std::shared_ptr<COrder> order = GetOrder(key))
            orders.push_back(std::move(order));
    }
    return orders;
}

CString CBucketTabItem::AddOrder(COrder order)
{
    return m_orderKeys.emplace_back(SetOderKey(std::move(order)));
}

bool CBucketTabItem::DeleteOder(const COrder& order)
{
    return m_orders.erase(CString(order.textTag)) > 0; // a copy: the order may be the one that goes
}

bool CBucketTabItem::ModifyOrder(const COrder& order)
{
    const std::shared_ptr<COrder> stored = GetOrder(order.textTag);
    if (stored)
        *stored = order;
    return stored != nullptr;
}

void CBucketTabItem::Clear()
{
    m_orderKeys.clear();
    m_orders.clear();
}

// The counter only ever rises, so the key is new to this tab.
CString CBucketTabItem::GenOrderKey()
{
    return Format("%s_%d_%d", m_instrument, m_type, ++m_keyCounter);
}

CString CBucketTabItem::SetOderKey(COrder order)
{
    CString key = GenOrderKey();
    order.textTag = key;
    m_orders[key] = std::make_shared<COrder>(std::move(order));
    return key;
}

void CBucketTabItem::SaveItem(CString& text) const
{
    using CXMLHelper::Escape;
    text += Format("<Tab Inst='%s' Type='%d' Name='%s' Key='%s' ActiveTab='%d' KeepOrder='%d' >", Escape(m_instrument),
                   m_type, Escape(m_name), Escape(m_key), m_active, m_keepOrder);
    for (const std::shared_ptr<COrder>& order : GetOrders())
        text += order->GetXML();
    text += "</Tab>";
}

bool CBucketTabItem::LoadItem(const XmlElement& element)
{
    Clear();
    const std::optional<CString> instrument = element.Attribute("Inst");
    const std::optional<CString> type = element.Attribute("Type");
    const std::optional<CString> name = element.Attribute("Name");
    const std::optional<CString> key = element.Attribute("Key");
    if (!instrument || !type || !name || !key)
        return false;
    m_instrument = *instrument;
    m_type = static_cast<BucketType>(ToInt(*type));
    m_name = *name;
    m_key = *key;
    m_active = ToInt(element.Attribute("ActiveTab").value_or(CString()));
    m_keepOrder = ToInt(element.Attribute("KeepOrder").value_or(CString()));

    for (const XmlElement& child : element.children) {
        COrder order;
        if (!order.ReadXML(child.ToXml())) {
            Clear();
            return false;
        }
        if (FillAccInfo(order))
            AddOrder(std::move(order));
    }
    return true;
}

bool CBucketTabItem::FillAccInfo(COrder& order)
{
    if (!order.accountText.empty() && !order.secondAccountId.empty())
        return true;
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (!service)
        return false;
    const auto account = std::ranges::find_if(service->accounts, [&](const TradeAccountRec& candidate) {
        return candidate.marketKind == AccountKindFor(order.dealKind) && candidate.accountId == order.accountId;
    });
    if (account == service->accounts.end())
        return false;
    order.serviceId = service->id;
    SetOrderAccount(order, *account);
    order.accountOwnerId = account->ownerId;
    return true;
}

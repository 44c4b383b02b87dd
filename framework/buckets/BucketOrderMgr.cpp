/*
 * Holds the bucket tabs in one list and tells the registered windows when a tab or an order is
 * added, changed or deleted, or tabs are reordered. The tabs of one instrument and type form a
 * group, which is placed by its first tab in the list. A change finds its tab by key, and SyncData
 * then builds the message that SendCmd passes to the windows in turn. A window may call back into
 * the manager while it handles a message, so tabs are held by shared pointer across the sending.
 * LoadXml replaces the list without telling the windows.
 */
#include "framework/buckets/BucketOrderMgr.h"

#include "framework/Library.h"
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/StringTable.h"
#include "platform/base/System.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "resources/dialogs/Strings.h"

namespace {

constexpr const char* kFileName = "OrderBucket.xml";
constexpr const char* kRootElement = "BucketTabs";

struct BucketKind
{
    BucketType type;
    int hostKind;
    int secondNumber;
    UINT namePattern;
};

// The host kinds do not follow the order of the types, so conversions search this table instead of
// calculating.
constexpr BucketKind kKinds[] = {
    {BucketType::First, 500, 21, IDS_BUCKET_NAME},
    {BucketType::Second, 501, 22, IDS_BUCKET_NAME_SECOND_TYPE},
    {BucketType::Third, 511, 23, IDS_BUCKET_NAME_THIRD_TYPE},
    {BucketType::Fourth, 509, 24, IDS_BUCKET_NAME_FOURTH_TYPE},
};

// Searches by whichever field the caller names: host kind 511 finds the Third row, whose second
// number is 23. A value not in the table gives a zeroed row, so ConvertType then returns 0.
template <class Value>
BucketKind FindKind(Value BucketKind::*member, Value value)
{
    const auto* found = std::ranges::find(kKinds, value, member);
    return found == std::end(kKinds) ? BucketKind{} : *found;
}

// In capitals but for the third group, as the keys in the users' files are.
CString MakeTabKey()
{
    constexpr size_t kLowerCaseGroup = 2;
    const CString guid = CreateGuid();
    std::vector<CString> groups = Split(ToUpper(guid), '-');
    // Groups count from 0, so index 2 is the third: 5e6f-7a8b-9c0d in the middle of a GUID becomes
    // 5E6F-7a8b-9C0D.
    groups[kLowerCaseGroup] = Split(guid, '-')[kLowerCaseGroup];
    return Join(groups, "-");
}

void LogAddTab(const CString& text)
{
    GetLogMgr()->WriteLog("CBucketOrderMgr", "AddTab", text);
}

} // namespace

CBucketOrderMgr::CBucketOrderMgr() = default;
CBucketOrderMgr::~CBucketOrderMgr() = default;

void CBucketOrderMgr::AddNotifyWnd(HWND window)
{
    // Not checked for duplicates: a window added twice gets each message twice, and DelNotifyWnd
    // takes out one entry at a time.
    m_windows.push_back(window);
}

void CBucketOrderMgr::DelNotifyWnd(HWND window)
{
    if (const auto found = std::ranges::find(m_windows, window); found != m_windows.end())
        m_windows.erase(found);
}

CBucketTabItem* CBucketOrderMgr::AddTab(HWND sender, const CString& instrument, BucketType type, int position,
                                        const CString& name)
{
    if (std::ssize(GetTabGroupItem(instrument, type)) >= kMaxTabsInGroup) {
        LogAddTab("exceeded max count");
        return nullptr;
    }
    const auto tab = std::make_shared<CBucketTabItem>(instrument, type, name);
    tab->SetTabKey(MakeTabKey());
    // The position counts from the group's first tab: a group that starts at 3 and position 1 give
    // index 4. A negative position counts as 0, and a new group starts at the end of the list.
    const size_t index = std::min(FindGroupStart(instrument, type) + std::max(position, 0), m_tabs.size());
    m_tabs.insert(m_tabs.begin() + static_cast<std::ptrdiff_t>(index), tab);
    LogAddTab("add new tab");
    SyncData(sender, BucketCommand::AddTab, tab.get(), nullptr, position);
    // Looked up again because a window may have deleted the tab during the message; the caller
    // then gets null and not a dangling pointer.
    return Hold(tab.get()).get();
}

bool CBucketOrderMgr::DelTab(HWND sender, const CString& tabKey)
{
    // Held so that the tab outlives its removal from the list. The windows are told while it is
    // still listed, and an unknown key ends in SyncData's false.
    const std::shared_ptr<CBucketTabItem> tab = Hold(GetTab(tabKey));
    if (!SyncData(sender, BucketCommand::DeleteTab, tab.get()))
        return false;
    std::erase(m_tabs, tab);
    return true;
}

bool CBucketOrderMgr::ChangeTabName(HWND sender, const CString& tabKey, const CString& name)
{
    CBucketTabItem* tab = GetTab(tabKey);
    if (tab)
        tab->ModifyTabName(name);
    return SyncData(sender, BucketCommand::RenameTab, tab);
}

// Works on a copy, so a refused order leaves the list as it was. A null entry keeps the tab now in
// that place: for a group A, B, C the list C, null, A gives C, B, A.
bool CBucketOrderMgr::ChangeTabOrder(HWND sender, const CString& instrument, BucketType type,
                                     const std::vector<CBucketTabItem*>& tabs)
{
    Tabs reordered = m_tabs;
    size_t index = FindGroupStart(instrument, type);
    for (const CBucketTabItem* tab : tabs) {
        if (tab) {
            // Each named tab must land in a place that its own group already holds, so other
            // groups do not move.
            if (index >= m_tabs.size() || !m_tabs[index]->IsMyGroup(instrument, type))
                return false;
            reordered[index] = Hold(tab);
        }
        ++index;
    }
    // Refuses a list that repeats a tab, drops one or names one that is not held: B, B, null on A,
    // B, C would lose A.
    if (!std::ranges::is_permutation(reordered, m_tabs))
        return false;
    m_tabs = std::move(reordered);
    if (!tabs.empty())
        SyncData(sender, BucketCommand::ReorderTabs, tabs.back());
    return true;
}

CBucketTabItem* CBucketOrderMgr::GetTab(const CString& tabKey) const
{
    // Searches from the back, so if two tabs share a key the later one is found.
    const auto found =
        std::find_if(m_tabs.rbegin(), m_tabs.rend(), [&](const auto& tab) { return tab->GetTabKey() == tabKey; });
    return found == m_tabs.rend() ? nullptr : found->get();
}

std::vector<CBucketTabItem*> CBucketOrderMgr::GetTabGroupItem(const CString& instrument, BucketType type) const
{
    std::vector<CBucketTabItem*> group;
    for (const std::shared_ptr<CBucketTabItem>& tab : m_tabs) {
        if (tab->IsMyGroup(instrument, type))
            group.push_back(tab.get());
    }
    return group;
}

bool CBucketOrderMgr::FindDuplicate(const CString& name, BucketType type, const CString& instrument) const
{
    return std::ranges::count(GetTabGroupItem(instrument, type), name, &CBucketTabItem::GetTabName) > 0;
}

CString CBucketOrderMgr::FindUnuseTabMame(const CString& instrument, BucketType type) const
{
    const CString pattern = LoadStringById(FindKind(&BucketKind::type, type).namePattern);
    int number = 1;
    // The last number needs no test: a group with room for one more tab has at most
    // kMaxTabsInGroup - 1 names, so if they use up the lower numbers, this one is free.
    while (number < kMaxTabsInGroup && FindDuplicate(Format(pattern, number), type, instrument))
        ++number;
    return Format(pattern, number);
}

bool CBucketOrderMgr::SetActiveTab(const CString& instrument, BucketType type, int index)
{
    const std::vector<CBucketTabItem*> group = GetTabGroupItem(instrument, type);
    // An index outside the group leaves all its tabs inactive and returns false.
    for (int position = 0; position < std::ssize(group); ++position)
        group[position]->SetActiveTab(position == index);
    return index >= 0 && index < std::ssize(group);
}

bool CBucketOrderMgr::SetKeepOrder(const CString& tabKey, int keep)
{
    CBucketTabItem* tab = GetTab(tabKey);
    if (tab)
        tab->SetKeepOrder(keep);
    return tab != nullptr;
}

std::optional<CString> CBucketOrderMgr::AddOrder(HWND sender, const CString& tabKey, const COrder& order)
{
    CBucketTabItem* tab = GetTab(tabKey);
    if (sender == HWND::None || !tab)
        return std::nullopt;
    COrder copy = order;
    // An order that leaves the flag unset is stored with true; an explicit false is kept.
    copy.boolTag = order.boolTag.value_or(true);
    const CString key = tab->AddOrder(std::move(copy));
    SyncData(sender, BucketCommand::AddOrder, tab, tab->GetOrder(key).get());
    return key;
}

bool CBucketOrderMgr::DelOrder(HWND sender, const CString& tabKey, const COrder& order)
{
    const std::shared_ptr<CBucketTabItem> tab = Hold(GetTab(tabKey));
    // A window may free the caller's order when it hears of this.
    const COrder doomed = order;
    // The windows hear first, while the tab still has the order; only then is it deleted, by the
    // copy.
    return SyncData(sender, BucketCommand::DeleteOrder, tab.get(), &order) && tab->DeleteOder(doomed);
}

bool CBucketOrderMgr::ModifyOrder(HWND sender, const CString& tabKey, const COrder& order)
{
    CBucketTabItem* tab = GetTab(tabKey);
    // Here the tab changes first, so the windows are told only of a change that it accepted.
    return tab && tab->ModifyOrder(order) && SyncData(sender, BucketCommand::ModifyOrder, tab, &order);
}

// Returns false only when there is no tab; true says that the message was sent, not that a window
// acted on it.
bool CBucketOrderMgr::SyncData(HWND sender, BucketCommand command, CBucketTabItem* tab, const COrder* order, int extra)
{
    using enum BucketCommand;
    if (!tab)
        return false;
    const bool aboutOrder = command == AddOrder || command == ModifyOrder || command == DeleteOrder;
    const bool aboutTab = command == AddTab || command == RenameTab || command == DeleteTab;
    CBucketSyncParam param;
    param.command = command;
    param.sender = sender;
    param.extra = command == AddTab ? extra : 0;
    // A reorder carries neither tab nor order here; its tab serves only to fill in the param.
    param.tab = aboutTab || aboutOrder ? tab : nullptr;
    param.order = aboutOrder ? order : nullptr;
    tab->FillParam(param);

    // One window may delete what the next is about to be told of.
    const std::shared_ptr<CBucketTabItem> heldTab = Hold(tab);
    // The param has bare pointers, so the tab's own order with this tag is kept alive until the
    // last window has been told.
    const std::shared_ptr<COrder> heldOrder = param.order ? tab->GetOrder(param.order->textTag) : nullptr;
    SendCmd(param);
    return true;
}

int CBucketOrderMgr::ConvertType(int hostKind)
{
    return FindKind(&BucketKind::hostKind, hostKind).secondNumber;
}

BucketType CBucketOrderMgr::ToBucketType(int hostKind)
{
    return FindKind(&BucketKind::hostKind, hostKind).type;
}

bool CBucketOrderMgr::SaveXml(const CString& path) const
{
    const bool big5 = IsTraditionChinese();
    // The declared encoding must match the code page used for the bytes below, or the file will
    // not read back properly.
    CString text = Format("<?xml version='1.0' encoding='%s' ?>\n<%s>\n", big5 ? "big5" : "gb2312", kRootElement);
    for (const std::shared_ptr<CBucketTabItem>& tab : m_tabs)
        tab->SaveItem(text);
    text += Format("</%s>", kRootElement);
    return WriteFileBytes(path.empty() ? m_path : path, EncodeXmlText(text, big5 ? CodePage::Big5 : CodePage::Gb2312));
}

bool CBucketOrderMgr::LoadXml(const CString& folder)
{
    m_tabs.clear();
    // Set before parsing, so that SaveXml without a path writes to this folder even if no file
    // could be read.
    m_path = JoinPath(folder, kFileName);
    const std::optional<XmlElement> root = CXMLHelper::ParseXMLFile(m_path);
    if (!root)
        return false;
    if (root->name != kRootElement) {
        Clear(); // the windows too: the host must register them again
        return false;
    }
    for (const XmlElement& element : root->children) {
        // An element that LoadItem refuses is skipped, and the rest still load.
        if (auto tab = std::make_shared<CBucketTabItem>(); tab->LoadItem(element))
            m_tabs.push_back(std::move(tab));
    }
    return true;
}

size_t CBucketOrderMgr::FindGroupStart(const CString& instrument, BucketType type) const
{
    const auto first = std::ranges::find_if(m_tabs, [&](const auto& tab) { return tab->IsMyGroup(instrument, type); });
    // Without a match this is the size of the list, which makes AddTab append and ChangeTabOrder
    // refuse a named tab.
    return static_cast<size_t>(first - m_tabs.begin());
}

// Turns a bare pointer into a share in the tab by comparing addresses only, so even a pointer to a
// deleted tab can be asked about.
std::shared_ptr<CBucketTabItem> CBucketOrderMgr::Hold(const CBucketTabItem* tab) const
{
    const auto found = std::ranges::find_if(m_tabs, [&](const auto& held) { return held.get() == tab; });
    return found == m_tabs.end() ? nullptr : *found;
}

void CBucketOrderMgr::SendCmd(const CBucketSyncParam& param) const
{
    // A copy: a window may register or leave meanwhile.
    for (const HWND window : std::vector(m_windows))
        SendMessage(window, WM_BUCKET_SYNC, &param);
}

void CBucketOrderMgr::Clear()
{
    m_tabs.clear();
    m_windows.clear();
}

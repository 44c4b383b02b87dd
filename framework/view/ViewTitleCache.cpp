// CViewTitleBase: the last answer, left with the host for the view's next life.
#include "framework/view/ViewTitleBase.h"
#include "platform/trade/DealMgr.h"

// Leaves the last answer with the host, so that a view opened again can show it without a query.
// CacheResult stores the reply's text with the account and dates it was asked for.
// RestoreCachedResult puts these back into the controls and passes the rebuilt result through
// ProcessResult, as for a fresh answer.
CQvtCacheItem* CViewTitleBase::GetResetCacheItem(const CString& key)
{
    CQvtViewInterface* host = GetQvtViewFace();
    if (!host)
        return nullptr;
    if (const std::vector<CQvtCacheItem*> items = host->FindCacheItems(key); !items.empty()) {
        items.front()->ResetElement();
        return items.front();
    }
    auto item = std::make_unique<CQvtCacheItem>(CQvtCacheItem{.key = key});
    CQvtCacheItem* added = item.get();
    host->AddCacheItem(std::move(item));
    return added;
}

const CQvtCacheItem* CViewTitleBase::FindCacheItem(const CString& key) const
{
    if (!GetQvtViewFace())
        return nullptr;
    const std::vector<CQvtCacheItem*> items = GetQvtViewFace()->FindCacheItems(key);
    return items.size() == 1 ? items.front() : nullptr;
}

bool CViewTitleBase::CacheResult(const ITSResult& result)
{
    if (m_traits.cache == CachePolicy::None)
        return true;
    CQvtCacheItem* item = GetResetCacheItem(GetCacheKey());
    // An answer about all accounts has no account id and is not stored; the item is emptied by
    // now, so the previous answer is gone as well.
    if (!item || m_queried.accountId.empty())
        return false;
    item->ids = result.GetResultIds();
    item->text = result.GetCacheText();
    item->account = m_queried.accountId;
    item->from = m_queried.from;
    item->to = m_queried.to;
    SaveCacheChoices(*item);
    return true;
}

bool CViewTitleBase::RestoreCachedResult()
{
    const CQvtCacheItem* item = FindCacheItem(GetCacheKey());
    const std::shared_ptr<ITSResult> result = item ? KXPCreateResult(item->ids, item->text) : nullptr;
    if (!result || !SelectAccount(item->account, false))
        return false;
    m_dateFrom.SetTime(item->from);
    m_dateTo.SetTime(item->to);
    RestoreCacheChoices(*item);

    // Must follow the account and the dates set above: ProcessResult files the kept answer under
    // the account in m_queried.
    m_queried = GetSelection();
    SetUserQueryActive(false);
    ProcessResult(result);
    // ProcessResult does not lead here by itself; for a live answer HandleResult makes this call.
    AfterQueryResult();
    return true;
}

bool CViewTitleBase::IsAutoQueryOnOpen() const
{
    return GetSelectedAccount() && DealMgr()->GetTradeSetting().queryOnOpen;
}

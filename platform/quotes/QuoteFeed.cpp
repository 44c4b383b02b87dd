/*
 * Holds the one quote feed that all callers share, null until set.
 */
#include "platform/quotes/QuoteFeed.h"

namespace {

std::shared_ptr<IQuoteFeed> g_feed;

} // namespace

void SetQuoteFeed(std::shared_ptr<IQuoteFeed> feed)
{
    g_feed = std::move(feed);
}

const std::shared_ptr<IQuoteFeed>& GetQuoteFeed()
{
    return g_feed;
}

#include "platform/quotes/QuoteFeed.h"

#include <algorithm>

namespace {

std::shared_ptr<IQuoteFeed> g_feed;

} // namespace

void CopyQuote(const Quote& from, Quote& to)
{
    to.numbers = from.numbers;
    const bool sameFields = std::ranges::equal(from.texts, to.texts, {}, &std::pair<const QuoteField, CString>::first,
                                               &std::pair<const QuoteField, CString>::first);
    if (!sameFields) {
        to.texts = from.texts;
        return;
    }
    auto into = to.texts.begin();
    for (const auto& [field, text] : from.texts)
        (into++)->second = text;
}

void SetQuoteFeed(std::shared_ptr<IQuoteFeed> feed)
{
    g_feed = std::move(feed);
}

std::shared_ptr<IQuoteFeed> GetQuoteFeed()
{
    return g_feed;
}

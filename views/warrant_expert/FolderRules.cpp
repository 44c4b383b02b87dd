/*
 * Works out what a folder asks for, how it is numbered and laid out, and at what price its rows
 * are bought. The functions take plain values and return results without touching a screen or a
 * file; only CFolderNumbers keeps state, the set of numbers in use. Column numbers come in as the
 * settings file lists them and leave FolderHeader as a complete header, while quotes come in as
 * optional values and leave FolderBuyPrice as a kind, a price or a mark that the price is missing.
 */
#include "views/warrant_expert/FolderRules.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "resources/common/Strings.h"

#include <algorithm>

namespace {

// Places of the buy query's texts, as the folders fill them.
enum FolderParam
{
    Underlying = 0,
    Issuer = 1,
    RemainDaysFrom = 4,
    RemainDaysTo = 5,
    PdRatioFrom = 6,
    PdRatioTo = 7,
    OutstandingFrom = 8,
    OutstandingTo = 9,
    Kind = 10,
    Side = 11,
    ImpliedVolFrom = 13,
    ImpliedVolTo = 14,
    PriceFrom = 15,
    PriceTo = 16,
    LeverFrom = 21,
    LeverTo = 22,
    // Of calls and puts together, each kind's own bounds.
    CallLeverFrom = 26,
    CallLeverTo = 27,
    PutLeverFrom = 28,
    PutLeverTo = 29,
};

constexpr int kAllKinds = 0;
constexpr int kPuts = 2;
constexpr const char* kSuffix = ".TW";
// The place of a folder column in the table; the first is the check column.
constexpr int kCheckItem = 0;
// Left out of DefaultFolderColumns; FolderHeader still adds them as hidden columns.
constexpr int kHiddenAtFirst[] = {9, 10};

} // namespace

ITSParam FolderQueryParams(const FolderCriteria& criteria)
{
    ITSParam params;
    // The highest place filled below is 29, so the 30 texts just hold it.
    params.SetCount(kFolderQueryParams);
    params.SetTextAt(Underlying, criteria.symbol.empty() ? CString("ALL") : criteria.symbol);
    params.SetTextAt(Issuer, criteria.brokerId);
    params.SetTextAt(RemainDaysFrom, criteria.remainDaysFrom);
    params.SetTextAt(RemainDaysTo, criteria.remainDaysTo);
    params.SetTextAt(PdRatioFrom, criteria.pdRatioFrom);
    params.SetTextAt(PdRatioTo, criteria.pdRatioTo);
    params.SetTextAt(OutstandingFrom, criteria.outstandingFrom);
    params.SetTextAt(OutstandingTo, criteria.outstandingTo);
    params.SetTextAt(Side, "B");
    params.SetTextAt(ImpliedVolFrom, criteria.impliedVolFrom);
    params.SetTextAt(ImpliedVolTo, criteria.impliedVolTo);
    params.SetTextAt(PriceFrom, criteria.priceFrom);
    params.SetTextAt(PriceTo, criteria.priceTo);
    // The kind decides where the leverage bounds go. With both kinds, calls and puts have separate
    // bounds in places 26 to 29; with one kind, its bounds go to 21 and 22 and the other kind's
    // are not sent.
    if (criteria.warrantKind == kAllKinds) {
        params.SetTextAt(Kind, "A");
        params.SetTextAt(CallLeverFrom, criteria.callLeverFrom);
        params.SetTextAt(CallLeverTo, criteria.callLeverTo);
        params.SetTextAt(PutLeverFrom, criteria.putLeverFrom);
        params.SetTextAt(PutLeverTo, criteria.putLeverTo);
    } else if (criteria.warrantKind == kPuts) {
        params.SetTextAt(Kind, "P");
        params.SetTextAt(LeverFrom, criteria.putLeverFrom);
        params.SetTextAt(LeverTo, criteria.putLeverTo);
    } else {
        // Any number other than 0 and 2 is asked for as calls.
        params.SetTextAt(Kind, "C");
        params.SetTextAt(LeverFrom, criteria.callLeverFrom);
        params.SetTextAt(LeverTo, criteria.callLeverTo);
    }
    return params;
}

CString NormalizeFolderSymbol(const CString& symbol)
{
    if (symbol.empty())
        return {};
    // Upper case must come first, since the suffix is matched in capitals. Removing every suffix
    // before adding one turns "1234.TW.TW" into "1234" and then "1234.TW".
    const CString code = ReplaceAll(ToUpper(symbol), kSuffix, "");
    return code + kSuffix;
}

void CFolderNumbers::Take(int number)
{
    // A number is its own index in an array of kMaxFolders + 1 places, so place 0 stays unused and
    // the test keeps the index inside.
    if (number >= 1 && number <= kMaxFolders)
        m_used[number] = true;
}

void CFolderNumbers::Release(int number)
{
    if (number >= 1 && number <= kMaxFolders)
        m_used[number] = false;
}

// Only looks and does not reserve: until Take is called, the same number comes back. With 1 and 3
// taken it gives 2.
std::optional<int> CFolderNumbers::Next() const
{
    for (int number = 1; number <= kMaxFolders; ++number) {
        if (!m_used[number])
            return number;
    }
    return std::nullopt;
}

// The result has each of the 15 columns exactly once, whatever the selection holds. A selection of
// 3, 1, 3, 99 shows 0, 3 and 1, then adds 2 and 4 to 14 as hidden.
std::vector<FolderColumn> FolderHeader(std::span<const int> selection)
{
    std::vector<FolderColumn> header{{kCheckItem, true}};
    // Searches the header as built so far, which is how a repeated number is dropped.
    const auto listed = [&](int item) { return std::ranges::find(header, item, &FolderColumn::item) != header.end(); };
    for (const int item : selection) {
        if (item > kCheckItem && item < kFolderColumnCount && !listed(item))
            header.push_back({item, true});
    }
    for (int item = kCheckItem + 1; item < kFolderColumnCount; ++item) {
        if (!listed(item))
            header.push_back({item, false});
    }
    return header;
}

// Gives 1 to 8 and 11 to 14, in that order; the check column is left to FolderHeader, which puts
// it first itself.
std::vector<int> DefaultFolderColumns()
{
    std::vector<int> columns;
    for (int item = kCheckItem + 1; item < kFolderColumnCount; ++item) {
        if (std::ranges::find(kHiddenAtFirst, item) == std::end(kHiddenAtFirst))
            columns.push_back(item);
    }
    return columns;
}

std::optional<FolderPrice> FolderBuyPrice(int type, const FolderQuote& quote, double ownPrice,
                                          const std::function<double(double)>& upperTick)
{
    // A quote without a value gives no price: the row is not priced at a sentinel or at 0 as if it were a price.
    const auto fromQuote = [](std::optional<double> price) {
        return price && *price > 0 ? FolderPrice{.price = *price} : FolderPrice{.missing = true};
    };
    // The type may be any integer; one outside 1 to 7 matches no case and reaches the empty result
    // at the end.
    switch (static_cast<FolderPriceType>(type)) {
    case FolderPriceType::LimitDown:
        return FolderPrice{.kind = PriceKind::LimitDown, .caption = IDS_PRICE_LIMIT_DOWN};
    case FolderPriceType::OneTickUp:
        // `upperTick` is called only with a reference above 0.
        return quote.reference && *quote.reference > 0 ? FolderPrice{.price = upperTick(*quote.reference)}
                                                       : FolderPrice{.missing = true};
    case FolderPriceType::BestAsk:
        return fromQuote(quote.bestAsk);
    case FolderPriceType::BestBid:
        return fromQuote(quote.bestBid);
    case FolderPriceType::Reference:
        return FolderPrice{.kind = PriceKind::Reference, .caption = IDS_PRICE_REFERENCE};
    case FolderPriceType::LimitUp:
        return FolderPrice{.kind = PriceKind::LimitUp, .caption = IDS_PRICE_LIMIT_UP};
    case FolderPriceType::OwnPrice:
        // Passed on without the check that quotes get; ParseFolderPrice lets only prices above 0
        // through.
        return FolderPrice{.price = ownPrice};
    }
    return std::nullopt;
}

// Blanks around the number are ignored: " 12.5 " gives 12.5, while "0" and "-5" give nothing.
std::optional<double> ParseFolderPrice(const CString& text)
{
    const CString trimmed = Trim(text);
    if (trimmed.empty())
        return std::nullopt;
    const double price = ToDouble(trimmed);
    return price > 0 ? std::optional(price) : std::nullopt;
}

/*
 * Nets the legs of the positions by contract and weighs their Greeks into sums by underlying. Add
 * gathers the legs into products, Sum builds the underlyings from them, and UpdateOption then
 * corrects one option's share when its figures change. The products are the source and the
 * underlyings are derived, so Sum has to run after the last Add before the sums are read. Clear
 * empties both for a new set of positions.
 */
#include "views/futopt/UnderlyingSums.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

// A side that is neither counts 0, so its leg has a known quantity of 0 and not a missing one.
int SignOf(Side side)
{
    if (side == Side::Buy)
        return 1;
    return side == Side::Sell ? -1 : 0;
}

// The futures kinds whose underlying names a combined name.
bool NamesUnderlying(TradeType kind)
{
    return kind == TradeType::Futures || kind == TradeType::FuturesSpread || kind == TradeType::AfterHoursFutures;
}

// The options kinds whose product names a combined name.
bool NamesOptionProduct(TradeType kind)
{
    return kind == TradeType::Option || kind == TradeType::OptionCombo || kind == TradeType::AfterHoursOption;
}

} // namespace

// Needs one product of each sort: a futures kind gives the underlying's code, an options kind the
// product's, and A with B gives "A B". It returns at the first pair; without a pair the name is
// empty.
CString CombinedName(std::span<const ProductSummary* const> products)
{
    CString underlying;
    CString optionProduct;
    for (const ProductSummary* product : products) {
        if (NamesUnderlying(product->positionKind))
            underlying = product->underlyingCode;
        else if (NamesOptionProduct(product->positionKind))
            optionProduct = product->productCode;
        if (!underlying.empty() && !optionProduct.empty())
            return Format("%s %s", underlying, optionProduct);
    }
    return {};
}

// Each figure is weighted by the signed quantity: a net -2 at a delta of 0.5 adds -1. A product of
// unknown quantity adds nothing.
RiskFigures WeightedSums(std::span<const ProductSummary* const> products)
{
    RiskFigures sums{};
    for (const ProductSummary* product : products) {
        for (size_t figure = 0; figure < kRiskFigureCount; ++figure)
            sums[figure] += static_cast<double>(product->netQuantity.value_or(0)) * product->figures[figure];
    }
    return sums;
}

UnderlyingSums::UnderlyingSums(std::span<const ProductRow> products, std::span<const UnderlyingRow> underlyings)
    : m_productTable(products), m_underlyingTable(underlyings)
{}

void UnderlyingSums::Clear()
{
    m_products.clear();
    m_underlyings.clear();
}

const ProductRow* UnderlyingSums::RowOf(const CString& productCode) const
{
    // The first row with the code wins, and null says that the table has none.
    for (const ProductRow& row : m_productTable) {
        if (row.code == productCode)
            return &row;
    }
    return nullptr;
}

CString UnderlyingSums::UnderlyingName(const CString& underlyingCode) const
{
    for (const UnderlyingRow& row : m_underlyingTable) {
        if (row.code == underlyingCode)
            return row.name;
    }
    return {};
}

// Adds one leg to the product of its contract. The sums by underlying do not change until Sum
// runs.
void UnderlyingSums::Add(const ProductLeg& leg)
{
    const ContractFigures& contract = leg.contract;
    if (contract.productCode.empty())
        return;
    const ProductRow* row = RowOf(contract.productCode);
    // A product that the table does not list, or whose row has an entry in unsummarised, is left
    // out of the sums.
    if (!row || !row->unsummarised.empty())
        return;
    // Sold contracts count as negative: a volume of 3 on the sell side is -3. An unknown volume
    // stays unknown.
    const std::optional<std::int64_t> quantity =
        leg.volume ? std::optional(*leg.volume * SignOf(leg.side)) : std::nullopt;
    // A contract seen before changes in quantity only and keeps the kind and figures of its first
    // leg. Legs of +5 and -2 give 3; an unknown quantity followed by 4 gives 4; a leg of unknown
    // quantity changes nothing.
    if (const auto known = m_products.find(contract.symbolId); known != m_products.end()) {
        if (quantity)
            known->second.netQuantity = known->second.netQuantity.value_or(0) + *quantity;
        return;
    }
    // Kinds that are not quoted options take the delta of the product table, and their other three
    // figures are 0. That is why UpdateOption has nothing to do for them.
    m_products[contract.symbolId] = {.symbolId = contract.symbolId,
                                     .productCode = contract.productCode,
                                     .underlyingCode = row->underlying,
                                     .underlyingName = UnderlyingName(row->underlying),
                                     .positionKind = leg.positionKind,
                                     .netQuantity = quantity,
                                     .figures = IsQuotedOptionKind(leg.positionKind)
                                                    ? contract.optionFigures
                                                    : RiskFigures{static_cast<double>(ToInt(row->futuresDelta))}};
}

// Builds the underlyings anew from the products, so it can be run again after more legs are added.
void UnderlyingSums::Sum()
{
    m_underlyings.clear();
    // The pointers lead into m_products, which gains and loses no entry while they are in use.
    std::map<CString, std::vector<ProductSummary*>> productsOf;
    for (auto& [id, product] : m_products)
        productsOf[product.underlyingCode].push_back(&product);
    for (const auto& [code, products] : productsOf) {
        const bool options = std::ranges::any_of(products, IsQuotedOptionKind, &ProductSummary::positionKind);
        // True when at least one product is not a quoted option.
        const bool futures = !std::ranges::all_of(products, IsQuotedOptionKind, &ProductSummary::positionKind);
        // Held both ways, the underlying is listed under a name that says so.
        if (options && futures) {
            // Written to every product of the group, as the entry below takes its name from the
            // first. A group comes into being with its first product, so front() exists.
            const CString name = CombinedName(products);
            for (ProductSummary* product : products)
                product->underlyingName = name;
        }
        m_underlyings[code] = {.name = products.front()->underlyingName,
                               .sums = WeightedSums(products),
                               .valued = std::ranges::any_of(products, [](const ProductSummary* product) {
                                   // One known quantity is enough for the underlying to show its
                                   // sums; with none, FigureSum leaves the cells blank.
                                   return product->netQuantity.has_value();
                               })};
    }
}

// Returns the code of the underlying whose sums moved, or nothing when the symbol is no quoted
// option among the products or its underlying has not been summed.
std::optional<CString> UnderlyingSums::UpdateOption(const CString& symbolId, const RiskFigures& figures)
{
    const auto found = m_products.find(symbolId);
    if (found == m_products.end() || !IsQuotedOptionKind(found->second.positionKind))
        return std::nullopt;
    ProductSummary& product = found->second;
    // The new figures are stored before the underlying is looked for, so a later Sum uses them
    // even when there is no entry to correct now. The old ones are kept for the difference: 3
    // contracts whose delta goes from 0.50 to 0.52 add 0.06.
    const RiskFigures old = std::exchange(product.figures, figures);
    const auto underlying = m_underlyings.find(product.underlyingCode);
    if (underlying == m_underlyings.end())
        return std::nullopt;
    // By the change alone, whatever else the underlying holds.
    for (size_t figure = 0; figure < kRiskFigureCount; ++figure)
        underlying->second.sums[figure] +=
            static_cast<double>(product.netQuantity.value_or(0)) * (figures[figure] - old[figure]);
    return product.underlyingCode;
}

// The open positions summed by underlying: each contract's net quantity weighted by four figures of the contract, so
// that a trader sees how the whole account moves with each underlying.
#pragma once

#include "platform/trade/OrderCodes.h"
#include "platform/trade/TaifexProducts.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

// An option's delta, gamma, theta and vega, from its quote; a futures contract's delta from its product, then 0.
inline constexpr size_t kRiskFigureCount = 4;
using RiskFigures = std::array<double, kRiskFigureCount>;

// What the feed says of the contract of a leg.
struct ContractFigures
{
    CString symbolId;
    CString productCode;
    RiskFigures optionFigures{};
};

// One leg of a position shown. A combination's legs both carry its kind and its volume.
struct ProductLeg
{
    ContractFigures contract;
    TradeType positionKind = TradeType::None;
    Side side = Side::None;
    std::optional<std::int64_t> volume; // nothing where the reply gives no quantity
};

// One contract of the positions shown.
struct ProductSummary
{
    CString symbolId;
    CString productCode;
    CString underlyingCode;
    CString underlyingName;
    TradeType positionKind = TradeType::None; // of the position that first held the contract
    std::optional<std::int64_t> netQuantity;  // bought less sold; nothing where no leg gives its quantity
    RiskFigures figures{};
};

struct UnderlyingSummary
{
    CString name;
    RiskFigures sums{};
    bool valued = false; // some contract of the underlying gives its quantity; without one, the sums are no figures
};

// The kinds whose contracts are valued by their own quote and mark their underlying as held in options. An
// after-hours option is the same series as the day's, and moves its underlying as the day's does.
constexpr bool IsQuotedOptionKind(TradeType kind)
{
    return kind == TradeType::Option || kind == TradeType::OptionCombo || kind == TradeType::AfterHoursOption;
}

// The name of an underlying held both in futures and in options: its code and the product code of one of its options,
// "TXF TXO", as the first contracts in key order that give both make it. Empty when none do.
CString CombinedName(std::span<const ProductSummary* const> products);

// Each contract's net quantity times its figures, summed figure by figure; a contract without one adds nothing.
RiskFigures WeightedSums(std::span<const ProductSummary* const> products);

class UnderlyingSums
{
public:
    explicit UnderlyingSums(std::span<const ProductRow> products = TaifexProducts(),
                            std::span<const UnderlyingRow> underlyings = TaifexUnderlyings());

    void Clear();
    // Nothing for a contract without a product code, or whose product has no row or is left out of the sums.
    void Add(const ProductLeg& leg);
    // Names the underlyings held both in futures and in options, and sums each underlying. After the last leg.
    void Sum();
    // New figures of a contract valued by its quote, which move its underlying's sums by their change. The code of
    // that underlying; nothing for a contract that the sums do not value so, or before they are summed.
    std::optional<CString> UpdateOption(const CString& symbolId, const RiskFigures& figures);

    // By symbol id.
    const std::map<CString, ProductSummary>& Products() const { return m_products; }
    // By underlying code.
    const std::map<CString, UnderlyingSummary>& Underlyings() const { return m_underlyings; }

private:
    const ProductRow* RowOf(const CString& productCode) const;
    CString UnderlyingName(const CString& underlyingCode) const;

    std::span<const ProductRow> m_productTable;
    std::span<const UnderlyingRow> m_underlyingTable;
    std::map<CString, ProductSummary> m_products;
    std::map<CString, UnderlyingSummary> m_underlyings;
};

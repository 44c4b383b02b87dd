#include "platform/trade/TaifexProducts.h"

namespace {

// The index options move 50 a point, as the mini index future does; the stock futures and options are both on 2,000
// shares. Gold trades in US dollars and is not summed with the index and the shares.
const ProductRow kTaifexProducts[] = {
    {"TXF", "200", "TXF", "4"},   {"MXF", "50", "TXF", "1"},      {"TXO", "50", "TXF", "0"},
    {"CDF", "2000", "2330", "1"}, {"GDF", "10", "GDF", "1", "Y"},
};

const UnderlyingRow kTaifexUnderlyings[] = {{"TXF", "臺股指數"}, {"2330", "台積電"}, {"GDF", "黃金"}};

} // namespace

std::span<const ProductRow> TaifexProducts()
{
    return kTaifexProducts;
}

std::span<const UnderlyingRow> TaifexUnderlyings()
{
    return kTaifexUnderlyings;
}

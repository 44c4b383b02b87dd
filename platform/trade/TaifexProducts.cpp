#include "platform/trade/TaifexProducts.h"

namespace {

const ProductRow kTaifexProducts[] = {
    {"TXF", "200", "TXF"}, {"MXF", "50", "TXF"}, {"TXO", "50", "TXF"}, {"CDF", "2000", "2330"}, {"GDF", "10", "GDF"},
};

} // namespace

std::span<const ProductRow> TaifexProducts()
{
    return kTaifexProducts;
}

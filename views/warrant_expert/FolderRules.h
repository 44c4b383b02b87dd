// The rules of the warrant folders: the query a folder's criteria make, the numbers and columns of the folders, and
// how a row's buy price comes from the quotes.
#pragma once

#include "platform/proxy/TSParam.h"
#include "platform/proxy/TradeCodes.h"
#include "views/warrant_expert/FolderFiles.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

inline constexpr int kFolderQueryParams = 30;

// The 30 texts of the warrant buy query that a folder sends.
ITSParam FolderQueryParams(const FolderCriteria& criteria);

// Upper case with one market suffix: "03456.tw" is "03456.TW", "1234.TW.TW" is "1234.TW". Empty stays empty.
CString NormalizeFolderSymbol(const CString& symbol);

// The folder numbers in use, 1 to kMaxFolders. A number outside that range has no place and is not kept.
class CFolderNumbers
{
public:
    void Clear() { m_used.fill(false); }
    void Take(int number);
    void Release(int number);
    // The lowest number from 1 that is free; nothing when every number is taken.
    std::optional<int> Next() const;

private:
    std::array<bool, kMaxFolders + 1> m_used{};
};

// One column of a folder's header: the check column first, the chosen ones shown in their order, then the rest hidden.
struct FolderColumn
{
    int item;
    bool visible;
    bool operator==(const FolderColumn&) const = default;
};
inline constexpr int kFolderColumnCount = 15;
std::vector<FolderColumn> FolderHeader(std::span<const int> selection);
// The columns shown before the user chooses.
std::vector<int> DefaultFolderColumns();

// The quotes that a buy price can come from; none where the feed has no value.
struct FolderQuote
{
    std::optional<double> reference; // the price from which type 2 steps one tick up
    std::optional<double> bestAsk;
    std::optional<double> bestBid;
};

// How a folder prices its rows; the criteria hold its number.
enum class FolderPriceType
{
    LimitDown = 1,
    OneTickUp = 2,
    BestAsk = 3,
    BestBid = 4,
    Reference = 5,
    LimitUp = 6,
    OwnPrice = 7
};

// What a row's price cell and order take.
struct FolderPrice
{
    PriceKind kind = PriceKind::Limit;
    double price = 0;
    std::optional<UINT> caption; // a kind that carries no price is shown by name
    bool missing = false;        // the quote that the price comes from has no value: shown as "-"
    bool operator==(const FolderPrice&) const = default;
};

// Null for a type that prices nothing; the row keeps what it has. `upperTick` gives the next price above one.
std::optional<FolderPrice> FolderBuyPrice(int type, const FolderQuote& quote, double ownPrice,
                                          const std::function<double(double)>& upperTick);

// The price that the user typed for every row; nothing for a text that is no price above 0.
std::optional<double> ParseFolderPrice(const CString& text);

// The rows of the warrant agent's buy pane: a warrant of the buy query's reply, or a stock future of its underlying,
// with the book that it shows and what the pick made of it.
#pragma once

#include "platform/trade/Order.h"
#include "views/warrant_common/BuyFilter.h"
#include "views/warrant_common/QuoteCells.h"
#include "views/warrant_common/WarrantFields.h"

#include <optional>
#include <vector>

class CStockKey;

enum class BuyRowKind
{
    Warrant = 1,
    StockFuture = 2
};

// One row of the "eWBuyQuery" reply, as the server wrote it.
struct WarrantOffer : WarrantFigures
{
    CString outstandingRate;
};

// Nothing for a reply that is not XML of the service; an empty reply has no rows.
std::optional<std::vector<WarrantOffer>> ParseWarrantOffers(const CString& reply);

struct BuyRow
{
    BuyRowKind kind = BuyRowKind::Warrant;
    int tabKind = 1;
    COrder order;
    CString underlying; // "2330.TW"
    CString underlyingLabel;
    WarrantOffer offer;
    // None where the reply gives none; a stock future's leverage is 0, so that its value is 0.
    std::optional<double> effectiveLeverage;
    int issuer = 0;
    std::optional<int> remainDays;
    int multiplier = 0; // contracts of a stock future
    double hedgeFactor = 0;

    BookQuote book;
    std::optional<double> underlyingPrice;
    bool underlyingShown = false; // the underlying has a last price, so its cells show it

    // Worked out once a pick, from the book as the pick began.
    bool figuresDone = false;
    LevelFigures figures;
    double referenceRatio = -100;
    double priceDiffRatio = 0;
    bool volumeRatioOk = true;

    // What the pick, or the user, made of the row.
    int units = 0;                     // trading units of a warrant, contracts of a future
    double amount = 0;                 // units of 10,000
    std::optional<double> value = 0.0; // none without the effective leverage
    bool ticked = false;
    bool manualPick = false;

    bool IsFuture() const { return kind == BuyRowKind::StockFuture; }
    // A stock future of a put tab, or of a sell tab, is sold: it trades at the bid.
    bool IsSoldFuture() const { return IsFuture() && tabKind != 1 && tabKind != 4; }
    int VolumeUnit() const;
    std::optional<double> TakeBidOrAsk(int level) const;
    std::optional<int> TakeVolume(int level) const;

    // Price and volume from the user or the pick: the order and the amounts follow.
    void SetPick(double price, int pickedUnits);
};

// How the buy rows name an underlying: its name and code, or its code alone while the feed does not know it.
CString BuyUnderlyingLabel(const CString& underlying);

// The labels of the underlyings of one reply's rows, each looked up once while the rows name it in turn: a reply lists
// many warrants of one underlying, or of few.
class CUnderlyingLabels
{
public:
    const CString& Of(const CString& underlying);

private:
    std::optional<CString> m_underlying; // the one labelled last
    CString m_label;
};

BuyRow MakeWarrantRow(WarrantOffer offer, int tabKind, const COrder& base, const CString& underlyingLabel);
BuyRow MakeFutureRow(const CString& underlying, const CString& future, int tabKind, int multiplier, const COrder& base);

// Refreshes the book from the key; the figures of a pick only while they are not done.
void RefreshRowQuote(BuyRow& row, const CStockKey& key, int volumeRatioLimit);
// The underlying's price that the rows follow: the last, or the reference price before the first trade; nothing
// without a price above 0, which leaves the rows as they were. Read once for all the rows that follow it.
struct UnderlyingNow
{
    double price = 0;
    bool traded = false; // a last price, which the rows' cells show
};
std::optional<UnderlyingNow> ReadUnderlyingNow(const CStockKey& underlying);
void UpdateRowUnderlying(BuyRow& row, const std::optional<UnderlyingNow>& underlying);

// The rows as the pick sees them, and its result written back.
FilterRow ToFilterRow(const BuyRow& row);
void ApplyPick(BuyRow& row, const FilterPick& pick);

// A row's own button hands over the order of that row as it is shown, whichever row is under the pointer after a sort,
// an edit or a push: into the host's trade bar, or to the broker once the user confirms. A screen with such a button
// joins with one entry of kScreens.
#include "framework/query/QueryMessages.h"
#include "tests/sent_as_shown/ShownOrders.h"

namespace {

using namespace Customer;
using namespace shown;
using enum KXP_BSType;

enum class Lands
{
    TradeBar, // the host's order entry, filled in for the user to send
    Broker,   // sent, after a confirmation
};

struct CellEdit
{
    const char* column;
    const char* text;
};

struct RowButtonScreen
{
    const char* name;
    const char* account;
    Lands lands;
    // The caption of the column that holds the button; a cell without a button is pressed by a click.
    const char* button;
    bool buttonIsCell = false;
    // Where the row shows its order. Without a side column every row sells.
    const char* side = nullptr;
    const char* symbol = "商品";
    const char* volume = nullptr;
    const char* price = nullptr;
    // For a row that shows what its order takes only in parts: the volume from the row's cells.
    std::function<double(const CGridDriver& grid, int row)> volumeOf = {};
    // A row whose order the host's entry cannot take: pressing it must leave the entry empty, and not holding the
    // order of the row pressed before.
    std::function<bool(const CGridDriver& grid, int row)> cannotBeEntered = {};
    // What pressing such a row tells the user instead, so that nobody reaches for an empty entry.
    const char* cannotBeEnteredSays = nullptr;
    // Board lots of 1,000 shares, as Taiwan rows count.
    bool taiwanLots = false;
    // A closing order reverses the side of the position that the row shows.
    bool closes = false;
    const char* sortBy = nullptr;
    // Typed into the first row before its button is pressed.
    std::vector<CellEdit> edits = {};
    Push addsRow = {};
};

void PrintTo(const RowButtonScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

// What the Hong Kong holdings' button sells: the shares held now.
double HeldShares(const CGridDriver& grid, int row)
{
    const auto number = [&](const char* column) { return ToDouble(ReplaceAll(grid.Cell(row, column), ",", "")); };
    return number("昨日庫存") + number("今日買進") - number("今日賣出");
}

// The host's order entry takes one leg: a spread, whose second leg is the row below it with no date of its own, is
// closed from the host's list of orders.
bool IsSpread(const CGridDriver& grid, int row)
{
    return row + 1 < grid.RowCount() && grid.Cell(row + 1, "成交日期").empty();
}

const RowButtonScreen kScreens[] = {
    {.name = "CViewVorlHKHolding",
     .account = kHongKongAccount,
     .lands = Lands::TradeBar,
     .button = "賣出",
     .price = "現價",
     .volumeOf = HeldShares,
     .sortBy = "現價",
     .addsRow = Trading(kHongKongAccount, "1299.HK", Buy, 80, 200)},
    {.name = "CViewVorlHKHoldingSell",
     .account = kHongKongAccount,
     .lands = Lands::Broker,
     .button = "下單",
     .volume = "賣出股數",
     .price = "賣出價格",
     .sortBy = "現價",
     .edits = {{"賣出股數", "100"}, {"賣出價格", "20.30"}},
     .addsRow = Trading(kHongKongAccount, "1299.HK", Buy, 80, 200)},
    {.name = "CViewVorlTFXQueryOI",
     .account = kFuturesAccount,
     .lands = Lands::TradeBar,
     .button = "平倉",
     .side = "買賣",
     .volume = "可平倉口數",
     .price = "市價",
     .cannotBeEntered = IsSpread,
     .cannotBeEnteredSays = "勾選平倉",
     .closes = true,
     .sortBy = "成交日期"},
    {.name = "CViewVorlStockOrderEstimate",
     .account = kMainAccount,
     .lands = Lands::Broker,
     .button = "動作",
     .buttonIsCell = true,
     .side = "動作",
     .volume = "委託量",
     .price = "委託價",
     .taiwanLots = true,
     .sortBy = "現價",
     .edits = {{"委託量", "1"}, {"委託價", "7.85"}},
     .addsRow = Trading(kMainAccount, "2454.TW", Buy, 1300, 1000)},
};

class RowButtonsTest : public ScreenTest, public testing::WithParamInterface<RowButtonScreen>
{
protected:
    void SetUp() override
    {
        Open(Screen().name);
        SelectAccount(Screen().account);
        Settle();
        ASSERT_GT(Grid().RowCount(), 1) << "the sample customer has rows to press";
    }

    const RowButtonScreen& Screen() const { return GetParam(); }

    // The row's order as the user reads it.
    CString Shown(int row)
    {
        const RowButtonScreen& screen = Screen();
        const char side = screen.side ? SideIn(Grid().Cell(row, screen.side)) : 'S';
        return ShownOrder{.account = screen.account,
                          .side = screen.closes ? Reversed(side) : side,
                          .code = CodeIn(Grid().Cell(row, screen.symbol)),
                          .volume = screen.volumeOf ? Number(screen.volumeOf(Grid(), row))
                                                    : NumberIn(Grid().Cell(row, screen.volume)),
                          .price = NumberIn(Grid().Cell(row, screen.price))}
            .Line();
    }

    // Presses the row's button, and gives what it handed over in the same form: one line, or none.
    Texts Press(int row, bool enterable = true)
    {
        const size_t handovers = Handovers().size();
        const size_t tickets = Tickets().size();
        if (Screen().lands == Lands::Broker)
            AcceptDialog();
        if (Screen().buttonIsCell)
            Grid().ClickCell(row, Screen().button);
        else
            Grid().ClickButton(row, Screen().button);
        if (enterable)
            EXPECT_THAT(TakeMessages(), OnlyRefusals());
        else
            EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr(Screen().cannotBeEnteredSays)));

        Texts lines;
        if (Screen().lands == Lands::TradeBar) {
            if (Handovers().size() > handovers || Tickets().size() > tickets)
                ADD_FAILURE() << "the trade bar is filled in, and nothing is sent or listed";
            const COrder order = TradeBarOrder();
            if (order.symbol.empty())
                return lines;
            const char side = order.side == Side::Buy ? 'B' : order.side == Side::Sell ? 'S' : '?';
            lines.push_back(ShownOrder{.account = order.accountId,
                                       .side = side,
                                       .code = CodeIn(order.symbol),
                                       .volume = Number(static_cast<double>(order.volume)),
                                       .price = Number(order.price)}
                                .Line());
            return lines;
        }
        constexpr std::int64_t kBoardLot = 1000;
        for (size_t index = tickets; index < Tickets().size(); ++index) {
            const KXP_ORDER_TICKET& ticket = Tickets()[index];
            const std::int64_t unit = Screen().taiwanLots && ticket.tradeType == KXP_TTType::RoundLot ? kBoardLot : 1;
            lines.push_back(ShownOrder{.account = ticket.account.accountId,
                                       .side = ticket.side == Buy    ? 'B'
                                               : ticket.side == Sell ? 'S'
                                                                     : '?',
                                       .code = CodeIn(ticket.symbol),
                                       .volume = Number(static_cast<double>(ticket.volume) / unit),
                                       .price = Number(ticket.price)}
                                .Line());
        }
        return lines;
    }

    bool HasButton(int row)
    {
        return Screen().buttonIsCell ? !Grid().Cell(row, Screen().button).empty()
                                     : !Grid().Metrics(row, Screen().button).buttons.empty();
    }

    // Presses every row that has the button, and counts them. A send may take a row away: the rows are counted
    // afresh.
    int ExpectEachRowHandsOverWhatItShows()
    {
        int pressed = 0;
        for (int row = 0; row < Grid().RowCount(); ++row) {
            if (!HasButton(row))
                continue;
            SCOPED_TRACE(Format("row %d: %s", row, Join(Grid().Row(row), "|")));
            ++pressed;
            if (Screen().cannotBeEntered && Screen().cannotBeEntered(Grid(), row)) {
                EXPECT_THAT(Press(row, false), IsEmpty());
                continue;
            }
            const CString shown = Shown(row);
            EXPECT_THAT(Press(row), ElementsAre(shown));
        }
        EXPECT_GT(pressed, 0);
        return pressed;
    }
};

TEST_P(RowButtonsTest, EachRowsButtonHandsOverThatRowAsShownBeforeAndAfterASort)
{
    int pressed = 0;
    for (const char* phase : {"as listed", "sorted", "sorted back"}) {
        SCOPED_TRACE(phase);
        pressed += ExpectEachRowHandsOverWhatItShows();
        Grid().ClickHeader(Screen().sortBy);
    }
    EXPECT_GT(pressed, 3) << "rows in more than one order";
}

TEST_P(RowButtonsTest, AnEditedRowHandsOverItsEdits)
{
    if (Screen().edits.empty())
        GTEST_SKIP() << "the screen's rows cannot be changed";
    Grid().ClickHeader(Screen().sortBy);
    for (const CellEdit& edit : Screen().edits)
        Grid().EditCell(0, edit.column, edit.text);
    ASSERT_THAT(TakeMessages(), IsEmpty()) << "the edits are sound";
    const CString shown = Shown(0);
    for (const CellEdit& edit : Screen().edits)
        EXPECT_THAT(shown, HasSubstr(Number(ToDouble(edit.text)))) << edit.column;
    EXPECT_THAT(Press(0), ElementsAre(shown));
}

// A row that a push brings in moves the others: each button still hands over its own row.
TEST_P(RowButtonsTest, AfterAPushAddsARowEachButtonHandsOverItsOwnRow)
{
    if (!Screen().addsRow)
        GTEST_SKIP() << "no push adds a row to this screen";
    Grid().ClickHeader(Screen().sortBy);
    const int before = Grid().RowCount();
    Screen().addsRow(Broker().Book());
    Settle();
    Advance(kHousekeepingMilliseconds);
    ASSERT_GT(Grid().RowCount(), before);
    ExpectEachRowHandsOverWhatItShows();
}

INSTANTIATE_TEST_SUITE_P(Screens, RowButtonsTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<RowButtonScreen>& screen) { return screen.param.name; });

} // namespace

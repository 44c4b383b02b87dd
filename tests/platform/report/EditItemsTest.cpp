/*
 * Edits grid cells as a user would, by typing, stepping, picking from lists and pressing row
 * buttons, and checks the cell's value, the text shown and the notifications sent. The fixture
 * installs a feed with fixed quotes and fills the grid with order rows, from which the pickers get
 * their price ticks, lots and lists. Heard() empties the record of notifications, so a check
 * covers just what came since the call before it. Later tests let a notification handler clear the
 * grid or close the view in the middle of an edit.
 */
#include "platform/quotes/QuoteFeed.h"
#include "platform/trade/Order.h"
#include "platform/trade/OrderItems.h"
#include "tests/platform/report/GridFixture.h"

#include <QPointer>

using namespace GridInput;

namespace {

// The values are item indexes, so Refill must add a record's cells in this order. They are also
// the second number of a notification: "changed 0,1" is the VolumeItem of row 0.
enum Item
{
    AmountItem,
    VolumeItem,
    PriceItem,
    ConditionItem,
    SendItem
};

// The button column stands first though its item is the last, so that an item index differs from
// its column's position: VolumeItem is item 1 in column 2.
const ColumnLook kColumns[] = {{SendItem}, {AmountItem}, {VolumeItem}, {PriceItem}, {ConditionItem}};

// Gives the same quote for every symbol. The expected price lists come from these numbers, and
// there is no odd lot ask among them, which shortens the odd lot list.
struct Feed : IQuoteFeed
{
    std::optional<SymbolInfo> FindSymbol(const CString& id) const override { return SymbolInfo{id, "台積電"}; }
    Quote GetQuote(const CString&) const override
    {
        using enum QuoteField;
        return {{{LastPrice, 99.9}, {BidPrice, 99.8}, {AskPrice, 100}, {OddLotBidPrice, 99.5}}};
    }
    void Subscribe(const CString&) override {}
    void Unsubscribe(const CString&) override {}
    std::vector<BrokerInfo> GetBrokers() const override { return {}; }
    std::vector<SymbolList> GetSymbolLists() const override { return {}; }
};

// Cells and a list of the caller's own, on a row that stands for no order: the grid knows no more than they tell it.
constexpr int kHalfKind = 7;

// Its step up depends on the row as well as on the value, which shows that the grid hands the
// cell's own row to GetNextValue.
struct DoublingItem : CSpinItem
{
    DoublingItem() : CSpinItem(4) {}
    double GetNextValue(const CXTPReportRecord& row, bool up) const override
    {
        return up ? GetValue() * 2 + row.GetItemCount() : GetValue() / 2;
    }
    // Takes its own kind by changing the caption alone and leaves every other choice to the base
    // class. The result tells whether the choice was taken.
    bool PickChoice(const CellChoice& choice) override
    {
        if (choice.kind == kHalfKind)
            SetCaption("half");
        return choice.kind == kHalfKind || CSpinItem::PickChoice(choice);
    }
};

// One choice is marked by a kind, one carries a fixed number and one takes the cell's value at the
// time the list is built.
struct ListPicker : CQvtPicker
{
    std::vector<CellChoice> GetChoices(const CQvtRecItemEdit& cell, const CXTPReportRecord&) const override
    {
        return {{.text = "half", .kind = kHalfKind}, {.text = "one", .value = 1}, {"many", "at most", cell.GetValue()}};
    }
};

// Installs the feed before the first rows are made and removes it in the destructor, so that it
// does not outlast the test.
struct EditItemsTest : GridFixture
{
    EditItemsTest()
    {
        SetQuoteFeed(std::make_shared<Feed>());
        grid.InitHeader(kColumns);
        grid.FindColumn(VolumeItem)->SetPicker(std::make_unique<CQvtVolPicker>());
        grid.FindColumn(PriceItem)->SetPicker(std::make_unique<CQvtPricePicker2>(true));
        Refill(2);
    }
    ~EditItemsTest() override { SetQuoteFeed(nullptr); }

    // The amounts count up from 1.
    void Refill(int rows, const COrder& order = {.symbol = "2330.TW"})
    {
        // Records are appended, so the old ones go first and a second Refill replaces the rows
        // instead of adding to them.
        grid.RemoveAllRecords();
        for (int row = 0; row < rows; ++row) {
            // AddRow returns the base type but makes a CStockTradeRec, so the cast holds.
            auto& record = static_cast<CStockTradeRec&>(AddRow());
            // Each row gets its own copy of the order, so no two rows share one.
            record.SetOrder(std::make_shared<COrder>(order));
            record.AddItem<CQvtRecItemEdit>(row + 1).SetDP(2).SetMaxValue(5000);
            record.AddItem<CQvtRecItemComboSpin>(7);
            record.AddItem<CQvtRecItemComboSpinButton2>(100);
            record.AddItem<CQvtRecItemComboCond>(OrderCondition::StockRod);
            record.AddItem<CQvtRecItemButton>(CellButton{RowCommand::Send});
        }
        // Added records show only from the next Populate on, so the widths are fitted after it.
        grid.Populate();
        grid.AdjustColWidth();
    }

    // The record counts in the grid's list of records, not in the rows shown. The two differ once
    // rows are sorted or hidden: with record 0 hidden, record 1 is in row 0.
    template <class Cell = CQvtRecItemEdit>
    Cell& CellOf(int record, int item) const
    {
        return *grid.GetRecords().at(record)->GetItem<Cell>(item);
    }
};

TEST_F(EditItemsTest, TakesOnlyTextsThatPlainlyAreAnAllowedNumber)
{
    // An entry without a value is a text that must be refused. The amount cell allows two decimals
    // and at most 5000, so 1.234 and 5000.01 fail, and so does 1,5, whose comma does not part
    // thousands. An empty text is taken as 0.
    const std::pair<CString, std::optional<double>> cases[] = {
        {"12.5", 12.5}, {" 1,234.50 ", 1234.5},
        {".5", 0.5},    {"5000", 5000},
        {"", 0},        {"5000.01", {}},
        {"1.234", {}},  {"1,5", {}},
        {"-5", {}},     {"1e3", {}},
        {"12a", {}},    {".", {}},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        // Starts each case from an amount of 1 and ends the editor that a refused text left open.
        Refill(1);
        Type(grid, 0, AmountItem, text);
        // A refused text leaves the 1 from Refill in place, sends no notification and keeps the
        // editor open for correction.
        EXPECT_EQ(CellOf(0, AmountItem).GetValue(), value.value_or(1));
        EXPECT_EQ(Heard(), value ? Texts{"changed 0,0"} : Texts{});
        EXPECT_EQ(Editor(grid) == nullptr, value.has_value());
    }
    // Read as a count, a typed fraction is cut off.
    const std::pair<CString, int> counts[] = {{"12.5", 12}, {"4,999.99", 4999}, {".5", 0}};
    for (const auto& [text, count] : counts) {
        Refill(1);
        Type(grid, 0, AmountItem, text);
        EXPECT_EQ(CellOf(0, AmountItem).GetWholeValue(), count) << text;
    }
    // EnterText is called on the cell itself, without an editor. No decimals were set for this
    // cell and it refuses a fraction, while full-width digits are read as digits and shown again
    // as plain ones.
    EXPECT_FALSE(CellOf(0, VolumeItem).EnterText("1.5"));
    EXPECT_TRUE(CellOf(0, VolumeItem).EnterText("１２００"));
    EXPECT_EQ(Shown(VolumeItem), Texts{"1,200"});
}

TEST_F(EditItemsTest, CommitEditTakesTheTextOverOrBringsTheInvalidOneIntoView)
{
    // Enough rows that row 0 can be scrolled out of sight below.
    Refill(100);
    StartTyping(grid, 0, VolumeItem, "3");
    // F2 inside the open editor must neither lose the typed text nor cause a notification of its
    // own.
    QTest::keyClick(Editor(grid), Qt::Key_F2);
    EXPECT_TRUE(grid.CommitEdit());
    EXPECT_EQ(CellOf(0, VolumeItem).GetValue(), 3);
    // With no edit open there is nothing to take over: the call still succeeds, and the one
    // notification below is from the first commit.
    EXPECT_TRUE(grid.CommitEdit());
    EXPECT_EQ(Heard(), Texts{"changed 0,1"});

    StartTyping(grid, 0, VolumeItem, "3x");
    // Moves the edited row out of sight, so the editor can only be inside the viewport again if
    // the failed commit scrolled back to it.
    grid.SetTopRow(60);
    EXPECT_FALSE(grid.CommitEdit());
    ASSERT_NE(Editor(grid), nullptr);
    EXPECT_TRUE(table.viewport()->rect().contains(Editor(grid)->geometry()));
    // Escape drops the invalid text. The commit after it then succeeds and the cell keeps its 3.
    QTest::keyClick(Editor(grid), Qt::Key_Escape);
    EXPECT_TRUE(grid.CommitEdit());
    EXPECT_EQ(CellOf(0, VolumeItem).GetValue(), 3);
    EXPECT_EQ(Heard(), Texts{});
}

TEST_F(EditItemsTest, LeavingTheEditorTakesTheTextOver)
{
    // Qt moves the keyboard focus only within an active window, so without this wait the editor
    // might not lose it.
    view->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->GetWidget()));
    StartTyping(grid, 1, VolumeItem, "3");
    view->GetDlgItem(IDC_OTHER)->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(Shown(VolumeItem), (Texts{"7", "3"}));
}

TEST_F(EditItemsTest, ARowButtonGoesByWhatWasTypedOrNotAtAll)
{
    // The typed text is committed before the button is reported, so the button's handler finds the
    // new value.
    StartTyping(grid, 0, VolumeItem, "3");
    ClickButton(grid, 0, SendItem);
    EXPECT_EQ(Heard(), (Texts{"changed 0,1", "button 0,4"}));

    // An invalid text holds the button back altogether, even when it is pressed by a double click.
    StartTyping(grid, 0, VolumeItem, "4x");
    DoubleClickAt(grid, grid.LocateButton(0, SendItem, 0));
    EXPECT_EQ(Heard(), Texts{});

    // The new amount sorts another row under the pointer.
    ClickHeader(grid, AmountItem);
    Heard();
    // The handler sorts anew between the commit and the button. The amounts are 1 and 2, so typing
    // 9 into the first row moves it below the other one, and the button must not be reported for
    // the row that took its place.
    onNotify = [&] { grid.Populate(); };
    StartTyping(grid, 0, AmountItem, "9");
    ClickButton(grid, 0, SendItem);
    EXPECT_EQ(Heard(), Texts{"changed 0,0"});
}

TEST_F(EditItemsTest, AnEditFollowsItsRecordAndEndsWithIt)
{
    StartTyping(grid, 1, VolumeItem, "3");
    // Hiding record 0 moves record 1 up to row 0. The editor has to move with it, and the
    // notification names the new row.
    grid.GetRecords()[0]->SetVisible(false);
    grid.Populate();
    EXPECT_EQ(table.rowAt(Editor(grid)->geometry().center().y()), 0);
    EXPECT_TRUE(grid.CommitEdit());
    EXPECT_EQ(CellOf(1, VolumeItem).GetValue(), 3);
    EXPECT_EQ(Heard(), Texts{"changed 0,1"});

    // Each ending takes away something the edit needs: its record, the row's place in the grid,
    // the cell itself or the leave to edit it.
    const std::function<void()> endings[] = {
        [&] { Refill(2); },
        [&] { grid.GetRecords()[0]->SetVisible(false); },
        [&] { grid.GetRecords()[0]->ReplaceItem(VolumeItem, std::make_unique<CXTPReportRecordItemText>()); },
        [&] { CellOf(0, VolumeItem).Enable(false); },
    };
    // Every ending runs once against an open editor and once against an open list, each time on
    // fresh rows, because the ending spoils the old ones.
    for (const auto& end : endings) {
        Refill(2);
        StartTyping(grid, 0, VolumeItem, "3");
        end();
        grid.Populate();
        EXPECT_EQ(Editor(grid), nullptr);

        Refill(2);
        const QMenu& list = OpenList(grid, 0, VolumeItem);
        end();
        grid.Populate();
        EXPECT_FALSE(list.isVisible());
        // The typed 3 goes with the edit and is not committed, so neither run sends a
        // notification.
        EXPECT_EQ(Heard(), Texts{});
    }
}

TEST_F(EditItemsTest, PricesStepByTheSymbolsTicks)
{
    // The tick changes at 100: a step up adds 0.50, while a step down takes off 0.10. The double
    // click counts as two steps, so the second row goes from 100 by way of 99.90 to 99.80.
    ClickPart(grid, 0, PriceItem, CellPart::StepUp);
    DoubleClickAt(grid, grid.LocatePart(1, PriceItem, CellPart::StepDown));
    EXPECT_EQ(Shown(PriceItem), (Texts{"100.50", "99.80"}));

    // The keys step from the typed text and cross a change of tick at 50: 49.95 and 0.05 make
    // 50.00, then 0.10 makes 50.10. The editor must stay open after the first key for the second
    // to reach it.
    StartTyping(grid, 0, PriceItem, "49.95");
    QTest::keyClick(Editor(grid), Qt::Key_Up);
    ASSERT_NE(Editor(grid), nullptr);
    QTest::keyClick(Editor(grid), Qt::Key_Up);
    EXPECT_EQ(Shown(PriceItem)[0], "50.10");
}

TEST_F(EditItemsTest, QuantitiesStepByLotsWithinTheirLimits)
{
    // The first row already stands at its limit of 7 and must stay there, while the second one,
    // without that limit, goes on to 8.
    CellOf(0, VolumeItem).SetMaxValue(7);
    ClickPart(grid, 0, VolumeItem, CellPart::StepUp);
    ClickPart(grid, 1, VolumeItem, CellPart::StepUp);
    EXPECT_EQ(Shown(VolumeItem), (Texts{"7", "8"}));
    EXPECT_EQ(Choices(grid, 0, VolumeItem), (Texts{"7", "1", "2", "3", "4", "5"}));

    // Now a lot is 500, and the 7 from Refill lies below the first lot. Up goes to 500. Down goes
    // to 0, and the second press of the double click leaves it there.
    Refill(2, {.dealKind = DealKind::HongKong, .symbol = "0700.HK", .unitSize = 500});
    ClickPart(grid, 0, VolumeItem, CellPart::StepUp);
    DoubleClickAt(grid, grid.LocatePart(1, VolumeItem, CellPart::StepDown));
    EXPECT_EQ(Shown(VolumeItem), (Texts{"500", "0"}));
    Pick(grid, 1, VolumeItem, "1,500");
    EXPECT_EQ(CellOf(1, VolumeItem).GetValue(), 1500);
}

// A quantity typed between two lots steps to the lot beside it, above or below, not a lot beyond.
TEST_F(EditItemsTest, AQuantityBetweenLotsStepsToTheLotBesideIt)
{
    Refill(2, {.dealKind = DealKind::HongKong, .symbol = "0700.HK", .unitSize = 500});
    const struct
    {
        double quantity;
        double up;
        double down;
    } cases[] = {
        {1'100, 1'500, 1'000}, // 2.2 lots
        {1'250, 1'500, 1'000}, // 2.5 lots
        {1'400, 1'500, 1'000}, // 2.8 lots
        {1'500, 2'000, 1'000}, // whole lots step by one
        {300, 500, 0},         // below the first lot
    };
    // Two rows start from the same quantity, one for each direction, so that one step does not
    // disturb the other. SetValue puts both back for every case.
    for (const auto& [quantity, up, down] : cases) {
        CellOf(0, VolumeItem).SetValue(quantity);
        CellOf(1, VolumeItem).SetValue(quantity);
        ClickPart(grid, 0, VolumeItem, CellPart::StepUp);
        ClickPart(grid, 1, VolumeItem, CellPart::StepDown);
        EXPECT_EQ(CellOf(0, VolumeItem).GetValue(), up) << quantity;
        EXPECT_EQ(CellOf(1, VolumeItem).GetValue(), down) << quantity;
    }
}

TEST_F(EditItemsTest, ThePriceListOffersKindsAndTheBookOfTheRowsBoard)
{
    // The kinds come first, then the feed's ask, bid and last price.
    EXPECT_EQ(Choices(grid, 0, PriceItem), (Texts{"現價", "漲停", "跌停", "平盤", "市價", "100.00", "99.80", "99.90"}));
    // For an odd lot the list takes the odd lot bid of 99.50 and the last price; the feed gives no
    // odd lot ask. With the cell's button disabled, no kinds are listed.
    Refill(1, {.tradeType = TradeType::OddLot, .symbol = "2330.TW"});
    CellOf<CQvtRecItemComboSpinButton2>(0, PriceItem).EnableButton(false);
    EXPECT_EQ(Choices(grid, 0, PriceItem), (Texts{"99.50", "99.90"}));
}

TEST_F(EditItemsTest, APriceKindHoldsUntilTheUserGivesAPrice)
{
    const auto& price = CellOf<CQvtRecItemComboSpinButton2>(0, PriceItem);
    Pick(grid, 0, PriceItem, "跌停");
    EXPECT_EQ(Shown(PriceItem)[0], "跌停");
    // In an amount cell an empty text means 0. Here it leaves the kind as it is, and only the pick
    // before it is heard.
    Type(grid, 0, PriceItem, "");
    EXPECT_EQ(price.GetPriceKind(), PriceKind::LimitDown);
    EXPECT_EQ(Heard(), Texts{"kind 0,2"});

    // Picking a number turns the kind back to Limit, and this is reported as a change of value,
    // not of kind.
    Pick(grid, 0, PriceItem, "99.80");
    EXPECT_EQ(price.GetPriceKind(), PriceKind::Limit);
    EXPECT_EQ(price.GetValue(), 99.8);
    EXPECT_EQ(Heard(), Texts{"changed 0,2"});

    // The price of 99.80 is kept while a kind is shown, so the step goes on from there by one
    // tick.
    Pick(grid, 0, PriceItem, "市價");
    ClickPart(grid, 0, PriceItem, CellPart::StepUp);
    EXPECT_EQ(Shown(PriceItem)[0], "99.90");
}

TEST_F(EditItemsTest, AComboTakesTheCodeOfItsChoiceUnlessItIsDisabled)
{
    Pick(grid, 1, ConditionItem, "FOK");
    auto& condition = CellOf<CQvtRecItemComboCond>(1, ConditionItem);
    EXPECT_EQ(condition.GetValue(), OrderCondition::StockFok);
    EXPECT_EQ(Heard(), Texts{"changed 1,3"});

    condition.Enable(false);
    Click(grid, 1, ConditionItem);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(EditItemsTest, AHandlerMayClearTheGridOrCloseTheView)
{
    // The last entry must stay the one that types and then presses a button, because the case of
    // the closed view below runs it by its place in the array.
    const std::function<void()> edits[] = {
        [&] { Type(grid, 1, VolumeItem, "3"); },
        [&] { Pick(grid, 1, PriceItem, "漲停"); },
        [&] { DoubleClickAt(grid, grid.LocatePart(1, VolumeItem, CellPart::StepUp)); },
        [&] {
            StartTyping(grid, 1, VolumeItem, "3");
            QTest::keyClick(Editor(grid), Qt::Key_Up);
        },
        [&] {
            StartTyping(grid, 1, VolumeItem, "3");
            ClickButton(grid, 1, SendItem);
        },
    };
    // Destroys the edited record and its cell while the grid is still in the middle of notifying.
    // Nothing may follow that first notification, so the last edit reports its change but not its
    // button.
    onNotify = [&] { grid.RemoveAllRecords(); };
    for (const auto& edit : edits) {
        Refill(2);
        edit();
        EXPECT_EQ(Heard().size(), 1u);
        EXPECT_EQ(Editor(grid), nullptr);
    }

    Refill(2);
    // A QPointer turns null when its widget is deleted, which a plain reference could not show.
    const QPointer<QWidget> widget = &table;
    onNotify = [&] {
        // From here on grid and table refer into a view that is gone, so nothing after this may
        // use them.
        CWnd::CloseAndDelete(std::move(view));
        Settle(); // as under a message box
    };
    edits[std::size(edits) - 1]();
    Settle();
    EXPECT_EQ(Heard(), Texts{"changed 1,1"});
    EXPECT_TRUE(widget.isNull());
}

} // namespace

TEST_F(EditItemsTest, TheGridStepsAndListsCellsByWhatTheCallerGives)
{
    // Replaces the order rows and the column's picker by the caller's own, so neither lots nor
    // quotes play a part.
    grid.RemoveAllRecords();
    grid.FindColumn(VolumeItem)->SetPicker(std::make_unique<ListPicker>());
    CXTPReportRecord& record = grid.AddRecord(std::make_unique<CXTPReportRecord>());
    // Fills item 0, so that the doubling cell becomes item 1, the one that the VolumeItem column
    // shows.
    record.AddText();
    auto& cell = record.AddItem<DoublingItem>();
    grid.Populate();

    ClickPart(grid, 0, VolumeItem, CellPart::StepUp);
    EXPECT_EQ(cell.GetValue(), 10); // twice 4, and the row's two cells
    ClickPart(grid, 0, VolumeItem, CellPart::StepDown);
    EXPECT_EQ(cell.GetValue(), 5);
    EXPECT_EQ(Heard(), (Texts{"changed 0,1", "changed 0,1"}));

    EXPECT_EQ(Choices(grid, 0, VolumeItem), (Texts{"half", "one", "many"}));
    // A choice with a kind is reported as "kind" and one with a value as "changed". Taking the
    // value also replaces the caption that the first pick had set.
    Pick(grid, 0, VolumeItem, "half");
    EXPECT_EQ(Shown(VolumeItem), Texts{"half"});
    EXPECT_EQ(Heard(), Texts{"kind 0,1"});
    Pick(grid, 0, VolumeItem, "one");
    EXPECT_EQ(Shown(VolumeItem), Texts{"1"});
    EXPECT_EQ(Heard(), Texts{"changed 0,1"});
}

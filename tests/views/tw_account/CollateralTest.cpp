/*
 * Checks the collateral screen, which parts the entries of one reply into a margin grid and a
 * short grid, each closed by a total line. The tests feed rows through the simulated broker and
 * compare the lines, totals and colours of both grids, the code sent for a typed symbol, the
 * effect of a link and the exported file. Grid() without an id is the margin grid.
 */
#include "platform/base/Big5.h"
#include "platform/base/Files.h"
#include "resources/tw_account/TradingForms.h"
#include "tests/support/ScreenTest.h"

namespace {

class CollateralTest : public ScreenTest
{
protected:
    CollateralTest() { Open("CVorlViewStockGuaranteeDetail"); }

    // The reply has to be in place before the query is sent, because the query is what fetches it.
    void QueryRows(const Texts& rows)
    {
        Broker().SetReply("eGuarantyDetail", ReplyOfBlocks({{"Data1", rows}}));
        Query();
    }

    const CString m_account = Customer::FindAccount(Customer::kMainAccount)->displayText;
};

// Leaves out OTYPE and RTAMT, which each test appends to pick the grid and the amount. It ends in
// a space so that the next field can follow directly.
constexpr const char* kEntry = "SEQ='9' STOCK='2303' SNAME='聯電' TDATE='20260302' TERMSEQNO='X01' STOCK_RT='0050' "
                               "SNAME_RT='台灣50' QTY='1000' DISCOUNT='0.7' RPRICE='1000' ADJPRICE='1000' ";

TEST_F(CollateralTest, SplitsTheEntriesByTypeAndTotalsEachGrid)
{
    // Type 3 goes to the margin grid, type 4 to the short one, and type 5 to neither. The margin
    // total drops the fractions: 2000000012.5 and 2000000000.9 give 4,000,000,012, not the
    // 4,000,000,013 of their exact sum, and it is too large for a 32-bit integer.
    QueryRows({kEntry + CString("OTYPE='3' RTAMT='2000000012.5'"), "OTYPE='5' RTAMT='1'", "OTYPE='4' RTAMT='7'",
               "OTYPE='3' SEQ='10' RPRICE='10.0' ADJPRICE='10' RTAMT='2000000000.9'"});
    EXPECT_EQ(Grid().Lines().front(),
              "9|" + m_account + "|聯電(2303)|2026/03/02|X01|台灣50(0050)|1,000|0.70|1,000.00|2,000,000,012.5");
    EXPECT_EQ(Grid().Lines().back(), "合計|||||||||4,000,000,012");
    EXPECT_EQ(Grid().Metrics(0, "抵繳價格").color, std::nullopt);
    // The second row's prices, '10.0' and '10', are equal as numbers but differ as text, and the
    // cell is red; the first row has '1000' twice and no colour of its own.
    EXPECT_EQ(Grid().Metrics(1, "抵繳價格").color, RGB(255, 0, 0));
    EXPECT_THAT(Grid(IDC_SHORT_COLLATERAL).Column("抵繳金額"), ElementsAre("7", "7"));

    Grid().ClickHeader("序號");
    // By value 9 comes before 10, where a text sort would turn them round, and the total line
    // stays last.
    EXPECT_THAT(Grid().Column("序號"), ElementsAre("9", "10", "合計"));

    SelectAccount(Customer::kBranchAccount);
    EXPECT_EQ(Grid().RowCount() + Grid(IDC_SHORT_COLLATERAL).RowCount(), 0);
}

TEST_F(CollateralTest, ShowsAFigureWithoutAValueEmptyAndTotalsOnlyTheAmountsGiven)
{
    // Margin: one amount given among empty and dashed ones. Short: none given, and a written 0 stays a figure.
    QueryRows({"OTYPE='3' SEQ='1' DISCOUNT='' ADJPRICE='--' RTAMT=''", "OTYPE='3' SEQ='2' RTAMT='--'",
               "OTYPE='3' SEQ='3' RTAMT='5'", "OTYPE='4' SEQ='4' DISCOUNT='0' ADJPRICE='0' RTAMT=''"});
    EXPECT_THAT(Grid().Column("抵繳價格"), ElementsAre("", "", "", ""));
    EXPECT_EQ(Grid().Lines().back(), "合計|||||||||5");
    EXPECT_THAT(Grid(IDC_SHORT_COLLATERAL).Column("抵繳價格"), ElementsAre("0.00", ""));
    // Without any amount the total stays empty rather than showing 0.
    EXPECT_EQ(Grid(IDC_SHORT_COLLATERAL).Lines().back(), "合計|||||||||");
}

TEST_F(CollateralTest, SendsTheTypedCodeAsItStands)
{
    // Blanks in front and the name after the code are dropped, and an empty box is sent as an
    // empty code.
    for (const auto& [typed, sent] :
         {std::pair{"6999", "6999"}, {" 0050 元大台灣50", "0050"}, {"2881A", "2881A"}, {"", ""}}) {
        Type(IDC_SYMBOL, typed);
        Query();
        EXPECT_EQ(LastParams(), (ITSParam{sent, ""}));
    }

    // An emerging stock that was queried before must not stand in for the unknown one.
    Type(IDC_SYMBOL, "6999");
    Query();
    Broker().ClearReceived();
    Type(IDC_SYMBOL, "8888");
    Query();
    EXPECT_THAT(RequestedServices(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("8888")));
}

TEST_F(CollateralTest, ALinkQueriesAllStocksOfItsAccount)
{
    Broker().ClearReceived();
    Type(IDC_SYMBOL, "2330");
    const COrder link{.symbol = Customer::FindAccount(Customer::kBranchAccount)->displayText};
    // The empty list names no account and sends nothing. The link then asks with an empty code
    // although 2330 is still typed.
    for (const std::vector<COrder>& orders : {std::vector<COrder>{}, {link}}) {
        SendMessage(View().GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::OpenLinkedScreen, orders);
        Settle();
    }
    EXPECT_THAT(RequestedServices(), SizeIs(1));
    EXPECT_THAT(LastAccounts(), ElementsAre(Customer::kBranchAccount));
    EXPECT_EQ(LastParams(), (ITSParam{"", ""}));
    EXPECT_THAT(Host().FindCacheItems("2eRtTrans"), SizeIs(1));
    Query();
    EXPECT_THAT(Host().FindCacheItems("2eRtTrans2"), SizeIs(1));
}

TEST_F(CollateralTest, ExportsBothGridsToOneFile)
{
    // The one entry is short, so the margin grid contributes its header alone, followed by a blank
    // line. Figures are written without thousands separators, 1000 rather than 1,000, so that they
    // do not split a column.
    QueryRows({kEntry + CString("OTYPE='4' RTAMT='1200'")});
    AnswerFileDialog(UserFile("collateral.csv"));
    Click(IDC_EXPORT);

    const CString header = "序號,帳號,股票,成交日期,委託書號,抵繳股票,抵繳數量,折數,抵繳價格,抵繳金額\r\n";
    EXPECT_EQ(ReadFileBytes(UserFile("collateral.csv")),
              EncodeText(header + "\r\n" + header + "9," + m_account +
                         ",聯電(2303),2026/03/02,X01,台灣50(0050),1000,0.70,1000.00,1200\r\n合計,,,,,,,,,1200\r\n"));
}

} // namespace

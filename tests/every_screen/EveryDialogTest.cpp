// What every dialog that asks the server must survive, as the screens that open it do. A dialog joins with one entry
// of kDialogs: the screen that opens it, and what the user does to open it.
#include "framework/query/QueryMessages.h"
#include "platform/base/Text.h"
#include "resources/common/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "tests/every_screen/BadReplies.h"
#include "tests/support/ScreenTest.h"

#include <QTableView>

namespace {

struct ScreenDialog
{
    const char* name; // of the test
    const char* screen;
    // What the user does to open it; it asks as it opens.
    std::function<void(ScreenTest& test)> open;
    // What the screen needs first, such as a query of its own.
    std::function<void(ScreenTest& test)> prepare = {};
};

void PrintTo(const ScreenDialog& dialog, std::ostream* out)
{
    *out << dialog.name;
}

const ScreenDialog kDialogs[] = {
    {"OrderDetail", "CViewVorlQueryOrder", [](ScreenTest& test) { test.Grid().ClickButton(0, RowCommand::Detail); }},
    {"UnrealizedLots", "CVorlViewUnrealizedProfit",
     [](ScreenTest& test) { test.Grid().ClickButton(test.Grid().FindRow("交易別", "現股"), RowCommand::Detail); }},
    {"EstimateDetail", "CViewVorlStockOrderEstimate", [](ScreenTest& test) { test.Grid().ClickCell(0, "明細"); }},
    {"HistoryOrderSteps", "CViewVorlStockHisOrder",
     [](ScreenTest& test) { test.Grid().ClickButton(test.Grid().FindRow("商品", "鴻海(2317)"), RowCommand::Detail); },
     [](ScreenTest& test) {
         test.Select(IDC_QUOTA_CATEGORY, 1);
         test.Query();
     }},
    {"DealFills", "CViewVorlStockMatchSum", [](ScreenTest& test) { test.Grid().ClickCell(0, "明細"); },
     [](ScreenTest& test) { test.Query(Customer::kMainAccount); }},
    {"QuotaDetail", "CViewVorlQueryQuota", [](ScreenTest& test) { test.Grid().ClickButton(0, RowCommand::Detail); },
     [](ScreenTest& test) {
         test.Select(IDC_QUOTA_CATEGORY, 1);
         test.Query();
     }},
    {"TradeDetail", "CVorlViewStockRtTransDetail",
     [](ScreenTest& test) {
         const CGridDriver trades = test.Grid(IDC_REPORT);
         for (int row = 0; row < trades.RowCount(); ++row) {
             if (!trades.Metrics(row, "明細").buttons.empty())
                 return trades.ClickButton(row, "明細");
         }
         ADD_FAILURE() << "no trade has its details";
     },
     [](ScreenTest& test) { test.Query(Customer::kMainAccount); }},
};

class EveryDialogTest : public ScreenTest, public testing::WithParamInterface<ScreenDialog>
{
protected:
    void SetUp() override
    {
        Open(GetParam().screen);
        Settle();
        if (GetParam().prepare)
            GetParam().prepare(*this);
        m_good = OpenAndRead();
        ASSERT_THAT(m_good, testing::Not(IsEmpty())) << "the dialog shows the sample customer's answer";
        ASSERT_THAT(TakeMessages(), IsEmpty());
    }

    // Opens the dialog, lets it ask, and reads what its grids and lists show; the dialog is then closed.
    Texts OpenAndRead()
    {
        Texts shown;
        OnDialog([&] {
            Settle();
            QWidget& dialog = *QApplication::activeModalWidget();
            dialog.grab();
            for (const auto& tables : {ShownGrids(dialog), ShownLists(dialog)}) {
                for (const QTableView* table : tables) {
                    for (const Texts& row : ReadRows(*table, false))
                        shown.push_back(Join(row, "|"));
                }
            }
        });
        GetParam().open(*this);
        return shown;
    }

    Texts m_good;
};

TEST_P(EveryDialogTest, SurvivesBadRepliesAndShowsTheNextGoodOneAsTheFirst)
{
    for (const BadReply& bad : BadReplies()) {
        SCOPED_TRACE(bad.name);
        bool changed = false; // a reply with no field of the kind that is spoilt stays as it was
        Broker().SetReplyTransform([&](const CString&, const CString& text) {
            CString spoiltText = bad.spoil(text);
            changed = changed || spoiltText != text;
            return spoiltText;
        });
        Broker().ClearReceived();
        const Texts spoilt = OpenAndRead();
        // A dialog that shows what its screen holds asks nothing of its own.
        const bool asked = !RequestedServices().empty();
        Broker().SetReplyTransform(nullptr);
        if (bad.check != BadReply::Check::Survived) {
            EXPECT_THAT(spoilt, testing::Not(Contains(testing::Truly(IsImpossibleFigure))));
        }
        if (bad.check == BadReply::Check::Unreadable && asked && changed) {
            EXPECT_THAT(TakeMessages(), Contains(LoadStringById(IDS_MSG_UNREADABLE_REPLY))) << "nothing says so";
        }
        TakeMessages();
        EXPECT_EQ(OpenAndRead(), m_good);
        EXPECT_THAT(TakeMessages(), IsEmpty());
    }
}

TEST_P(EveryDialogTest, SurvivesAnAnswerThatComesAfterItIsClosed)
{
    Broker().SetSilent(kAllServices);
    OpenAndRead();
    Broker().ClearReply();
    Broker().ReleaseHeldRequests();
    Advance(kQueryTimeoutMilliseconds);
    TakeMessages();
    EXPECT_EQ(OpenAndRead(), m_good);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTest, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<ScreenDialog>& dialog) { return dialog.param.name; });

} // namespace

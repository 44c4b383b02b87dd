// What every dialog that a screen's row opens must survive, as the screens that open it do. A dialog joins with one
// entry of kDialogs: the screen that opens it, and what the user does to open it.
#include "framework/query/QueryMessages.h"
#include "platform/base/Numbers.h"
#include "platform/base/QtText.h"
#include "platform/base/Text.h"
#include "resources/common/Strings.h"
#include "resources/tw_account/TradingForms.h"
#include "tests/every_screen/BadReplies.h"
#include "tests/every_screen/ShownTables.h"
#include "tests/support/ScreenTest.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

constexpr const char* kScreenAsks = "the screen asks for the dialog's rows: a damaged or late answer opens no dialog";

struct ScreenDialog
{
    const char* name; // of the test
    const char* screen;
    // What the user does to open it; it asks as it opens.
    std::function<void(ScreenTest& test)> open;
    // What the screen needs first, such as a query of its own.
    std::function<void(ScreenTest& test)> prepare = {};
    // The screen asks for what the dialog shows, and opens the dialog on a sound answer alone.
    bool screenAsks = false;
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
    {"RealizedTrades", "CViewVorlStockRealizedGainLoss", [](ScreenTest& test) { test.Grid().ClickButton(0, "明細"); },
     [](ScreenTest& test) { test.Query(Customer::kMainAccount); }, true},
};

// Presses the button that ends a dialog, 確定 or 關閉; a dialog without one, the close box of its frame.
void CloseByItsButton(QWidget& dialog)
{
    const Texts closing{"確定", LoadStringById(IDS_BUTTON_CLOSE)};
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isVisible() &&
            std::ranges::find(closing, ReplaceAll(FromQt(button->text()), "&", "")) != closing.end())
            return button->click();
    }
    dialog.close();
}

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
            shown = ReadShownTables(dialog);
        });
        GetParam().open(*this);
        return shown;
    }

    Texts m_good;
};

TEST_P(EveryDialogTest, SurvivesBadRepliesAndShowsTheNextGoodOneAsTheFirst)
{
    if (GetParam().screenAsks)
        GTEST_SKIP() << kScreenAsks;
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
    if (GetParam().screenAsks)
        GTEST_SKIP() << kScreenAsks;
    Broker().SetSilent(kAllServices);
    OpenAndRead();
    Broker().ClearReply();
    Broker().ReleaseHeldRequests();
    Advance(kQueryTimeoutMilliseconds);
    TakeMessages();
    EXPECT_EQ(OpenAndRead(), m_good);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// Closed by its button or by Escape, a dialog leaves the rows of the screen that opened it as they were, and nothing
// is said: what the dialog formats and reads while it is up, even texts that are no figures, is no figure of the
// screen's reply, nor of the reply that brought the dialog's rows.
TEST_P(EveryDialogTest, LeavesTheScreensRowsAsTheyWereWhenClosed)
{
    const Texts rows = ReadShownTables(*View().GetWidget());
    ASSERT_THAT(rows, testing::Not(IsEmpty()));
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"by its button", [] { CloseByItsButton(*QApplication::activeModalWidget()); }},
        {"by Escape", [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        bool closed = false;
        OnDialog([&] {
            Settle();
            QWidget* dialog = QApplication::activeModalWidget();
            dialog->grab();
            // As a dialog or a pane reads back what it shows.
            for (const char* shown : {"6.19%", "價內17.78%", "台幣"})
                ToDouble(shown);
            close();
            closed = !dialog->isVisible();
        });
        GetParam().open(*this);
        Settle();
        EXPECT_TRUE(closed);
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_EQ(ReadShownTables(*View().GetWidget()), rows);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTest, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<ScreenDialog>& dialog) { return dialog.param.name; });

} // namespace

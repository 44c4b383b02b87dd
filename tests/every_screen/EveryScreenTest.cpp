// What every screen must survive. A new screen joins by being registered; a pane that a container makes only when
// the host asks joins with one entry of kPanes.
#include "framework/query/QueryMessages.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/ui/Palette.h"
#include "resources/common/Strings.h"
#include "tests/every_screen/BadReplies.h"
#include "tests/every_screen/ShownTables.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/WarrantPanes.h"

namespace {

// The longest that a pane takes from its query to its priced rows: the combined pane's.
constexpr int kCombinedPaneWait = kWarrantStockAllocateWait * 2;

struct Case
{
    CString name;   // of the screen, or of the pane
    CString screen; // that the host lists
    // Opens the pane in the screen once it is open; the screen itself is then no longer shown.
    std::function<void(ScreenTest& test)> openPane = {};
};

// Why a test that needs the server's replies passes over a screen.
constexpr const char* kAsksNothing = "the screen asks the server nothing";

// What the tests may pass over is declared here, not read from what a screen does, so that a fault that stops a
// screen asking, or shuts its list of accounts, fails a test instead of turning the tests of it into skips.
// The screens that ask the server nothing: what they show comes from the host and the feed.
const std::set<CString> kScreensAskingNothing = {"CViewVorlAssetList", "CViewVorlStockPauseExtend"};
// The screens that offer no choice among the customer's accounts: each shows one, the one that the host hands it.
const std::set<CString> kScreensOfOneAccount = {
    "CViewVorlAfterHoursEquity",
    "CViewVorlAuctionTrust",
    "CViewVorlBankBalance",
    "CViewVorlDRsReceiveTransfer",
    "CViewVorlETFTransfer",
    "CViewVorlFutOptClosePL",
    "CViewVorlHKAccount",
    "CViewVorlHKAccountBalance",
    "CViewVorlHKBSReport",
    "CViewVorlHKHisGTD",
    "CViewVorlHKHisMatch",
    "CViewVorlHKHisOrder",
    "CViewVorlHKHolding",
    "CViewVorlHKHoldingSell",
    "CViewVorlHKPanApply",
    "CViewVorlHKQueryGTD",
    "CViewVorlHKQueryMatch",
    "CViewVorlHKQueryOrder",
    "CViewVorlHKQueryWithdraw",
    "CViewVorlHKRTtrans",
    "CViewVorlHKRealizedGainLoss",
    "CViewVorlHKSumOverseasIncome",
    "CViewVorlHKUnblock",
    "CViewVorlHKW8BEN",
    "CViewVorlInstantAccountAccess",
    "CViewVorlPanApply",
    "CViewVorlQueryQuota",
    "CViewVorlQueryQuotaEx",
    "CViewVorlRemitBorrowBalance",
    "CViewVorlRemitControllStockDRs",
    "CViewVorlStockAdvanceCollection",
    "CViewVorlStockApplyPrePayment",
    "CViewVorlStockBargainRemit",
    "CViewVorlStockPauseExtend",
    "CViewVorlStockPurchase",
    "CViewVorlStockTransfer",
    "CViewVorlTFXBuySellReport",
    "CViewVorlTFXHisMatch",
    "CViewVorlTFXHisOrder",
    "CViewVorlTFXMatchOrder",
    "CViewVorlTFXQueryOI",
    "CViewVorlTFXQueryWithdraw",
    "CViewVorlTFXQueryWithdrawCancel",
    "CViewVorlTfxPositionSum",
    "CViewVorlWithdrawAccount",
};

// The customer's account that an item of the account list names, or nothing.
CString AccountIn(const CString& item)
{
    const auto& accounts = Customer::Accounts();
    const auto found = std::ranges::find_if(
        accounts, [&](const TradeAccountRec& account) { return item.find(account.accountId) != CString::npos; });
    return found == accounts.end() ? CString() : found->accountId;
}

void PrintTo(const Case& tested, std::ostream* out)
{
    *out << tested.name;
}

const Case kPanes[] = {
    {"CWarrViewR", "CViewVorlWarrantAgent", OpenAgentSellPane},
    {"CWarrStockViewR", "CViewVorlWarrStockAgent", OpenWarrStockSellPane},
    {"CWarrStockViewL1", "CViewVorlWarrStockAgent1", OpenCombinedPane},
    {"CWarrFolderView", "CViewVorlWarrFolder", OpenFolderPane},
    {"CViewVorlWarrExpertBuyView", "CViewVorlWarrExpertBuy", OpenExpertBuyPane},
    {"CViewVorlWarrExpertSellView", "CViewVorlWarrExpertSell", OpenExpertSellPane},
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const CRuntimeClass* screen : CRuntimeClass::Screens())
        cases.push_back({screen->GetName(), screen->GetName()});
    cases.insert(cases.end(), std::begin(kPanes), std::end(kPanes));
    return cases;
}

class EveryScreenTest : public ScreenTest, public testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        OpenScreen();
        m_good = QueryAndRead();
        ASSERT_THAT(m_good, testing::Not(IsEmpty()));
        ASSERT_THAT(TakeMessages(), IsEmpty());
        m_asksServer = !kScreensAskingNothing.contains(GetParam().name);
        m_offersAccounts = !kScreensOfOneAccount.contains(GetParam().name);
        EXPECT_EQ(!RequestedServices().empty(), m_asksServer)
            << (m_asksServer ? "the screen asked the server nothing, though it is not declared to ask nothing"
                             : "the screen asked the server, though it is declared to ask nothing");
        EXPECT_EQ(HasSeveralAccounts(), m_offersAccounts)
            << (m_offersAccounts ? "the screen offers no choice of accounts, though it is not declared to show one"
                                 : "the screen offers a choice of accounts, though it is declared to show one");
        m_showsPage = !Page().empty() || !BrowserAddresses().empty();
        m_htmlPage = !Page().empty() && !Page().starts_with("http");
    }

    void TearDown() override { EXPECT_THAT(Tickets(), IsEmpty()); }

    bool AsksServer() const { return m_asksServer; }
    bool ShowsPage() const { return m_showsPage; }

    // Every reply from now on goes through `spoil`; `spoilt` tells whether it changed one.
    void SpoilReplies(const std::function<CString(const CString& good)>& spoil, bool& spoilt)
    {
        Broker().SetReplyTransform([spoil, &spoilt](const CString&, const CString& text) {
            CString spoiltText = spoil(text);
            spoilt = spoilt || spoiltText != text;
            return spoiltText;
        });
    }

    // The tables that the screen shows of its replies gone through `spoil`, read before a click sorts them; then every
    // cell is made.
    Texts ShowSpoilt(const std::function<CString(const CString& good)>& spoil, bool& spoilt)
    {
        SpoilReplies(spoil, spoilt);
        Ask();
        const Texts shown = ReadTables();
        LookAtEverything();
        return shown;
    }

    // Whether the user chooses among the customer's accounts on the screen, as declared.
    bool OffersAccounts() const { return m_offersAccounts; }
    ControlId QueryButtonId() { return Settings().Screen(GetParam().screen).queryButton; }
    bool HasSeveralAccounts()
    {
        return IsShown(IDC_ACCOUNT) && IsEnabled(IDC_ACCOUNT) && Items(IDC_ACCOUNT).size() > 1;
    }

    void OpenScreen()
    {
        Open(GetParam().screen);
        SelectFirstAccount();
        if (const CString symbol = Settings().Screen(GetParam().screen).sampleSymbol; !symbol.empty())
            Type(IDC_SYMBOL, symbol);
        if (GetParam().openPane)
            GetParam().openPane(*this);
    }

    void SelectFirstAccount()
    {
        if (HasSeveralAccounts() && IsEnabled(IDC_ACCOUNT))
            Select(IDC_ACCOUNT, Items(IDC_ACCOUNT).front() == LoadStringById(IDS_ALL_ACCOUNTS) ? 1 : 0);
    }

    // A screen without a query button asks when it is opened.
    void Ask()
    {
        if (IsShown(QueryButtonId()))
            Click(QueryButtonId());
        else
            Reopen();
        Advance(kHousekeepingMilliseconds);
    }

    void Reopen()
    {
        Close();
        OpenScreen();
    }

    void StartSilentQuery()
    {
        Broker().SetSilent(kAllServices);
        Ask();
    }

    void AnswerLate()
    {
        Broker().ClearReply();
        Broker().ReleaseHeldRequests();
        Advance(kHousekeepingMilliseconds);
    }

    // Paints the screen, and makes every cell and sort key.
    void LookAtEverything()
    {
        QWidget& view = *View().GetWidget();
        view.grab();
        if (ShownGrids(view).empty())
            return;
        Grid().Rows();
        CQvtReportCtrl& grid = Grid().Control();
        for (int index = 0; index < grid.GetColumnCount(); ++index) {
            const CQvtReportCol& column = grid.GetColumnAt(index);
            if (column.IsVisible() && column.IsSortable() && grid.GetRowCount() > 1)
                Grid().ClickHeader(column.GetItemIndex());
        }
        grid.DoSortReset();
    }

    // The next good reply is shown exactly as the first was.
    void ExpectRecovery()
    {
        Broker().ClearReply();
        Broker().SetReplyTransform(nullptr);
        ASSERT_TRUE(!IsShown(QueryButtonId()) || IsEnabled(QueryButtonId()));
        TakeMessages();
        EXPECT_EQ(QueryAndRead(), m_good);
        EXPECT_THAT(TakeMessages(), IsEmpty());
    }

    // Each failed query reports once. A pane is asked for again by opening its container afresh, whose own first
    // tab asks too before the pane takes its place: both may report.
    void ExpectReported(const testing::Matcher<const CString&>& message)
    {
        if (GetParam().openPane) {
            EXPECT_THAT(Messages(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(message)));
        } else {
            EXPECT_THAT(Messages(), ElementsAre(message));
        }
    }

    // A page that comes as HTML text is the reply itself: one cut short cannot be told from a whole one.
    bool MustSayUnreadable(const BadReply& bad) const
    {
        return bad.check == BadReply::Check::Unreadable && AsksServer() && !(m_htmlPage && bad.name == "cut off");
    }

    // A page that comes as an empty reply has its own message: that there is no page to show.
    Texts UnreadableMessages(const BadReply& bad) const
    {
        Texts messages{LoadStringById(IDS_MSG_UNREADABLE_REPLY)};
        if (m_showsPage && bad.name == "empty")
            messages.push_back(LoadStringById(IDS_NO_DATA));
        return messages;
    }

    Texts ReadTables() { return ReadShownTables(*View().GetWidget()); }

    // The first account of the list other than the given one, or nothing.
    CString AnotherAccount(const CString& chosen)
    {
        for (const CString& item : Items(IDC_ACCOUNT)) {
            if (const CString account = AccountIn(item); !account.empty() && account != chosen)
                return account;
        }
        return {};
    }

    // Another of the customer's accounts, of none of the given ones, that trades where the first given one does; or
    // nothing.
    static CString AnotherAccountOfKind(const Texts& given)
    {
        const TradeAccountRec* first = Customer::FindAccount(given.front());
        for (const TradeAccountRec& account : Customer::Accounts()) {
            if (first && account.marketKind == first->marketKind &&
                std::ranges::find(given, account.accountId) == given.end())
                return account.accountId;
        }
        return {};
    }

    // What the screen showed when it was opened, as QueryAndRead gives it.
    const Texts& Good() const { return m_good; }

    // The tables, the page and the address of the last browser window that the screen opened.
    Texts Shown()
    {
        Texts shown = ReadTables();
        if (!Page().empty())
            shown.push_back(Page());
        if (!BrowserAddresses().empty())
            shown.push_back(BrowserAddresses().back());
        return shown;
    }

    Texts QueryAndRead()
    {
        const size_t opened = BrowserAddresses().size();
        Ask();
        Texts shown = ReadTables();
        if (!Page().empty())
            shown.push_back(Page());
        if (BrowserAddresses().size() > opened)
            shown.push_back(BrowserAddresses().back());
        return shown;
    }

private:
    Texts m_good;
    bool m_asksServer = false;
    bool m_offersAccounts = false;
    bool m_showsPage = false;
    bool m_htmlPage = false;
};

TEST_P(EveryScreenTest, SurvivesBadReplies)
{
    for (const BadReply& bad : BadReplies()) {
        SCOPED_TRACE(bad.name);
        bool spoilt = false;
        SpoilReplies(bad.spoil, spoilt);
        Broker().ClearReceived();
        Ask();
        if (AsksServer()) {
            EXPECT_THAT(RequestedServices(), testing::Not(IsEmpty())) << "the spoilt reply reaches the screen";
        }
        LookAtEverything();
        if (bad.check != BadReply::Check::Survived) {
            EXPECT_THAT(ReadTables(), testing::Not(Contains(testing::Truly(IsImpossibleFigure))));
        }
        if (MustSayUnreadable(bad) && spoilt) {
            EXPECT_THAT(Messages(), Contains(testing::AnyOfArray(UnreadableMessages(bad)))) << "nothing says so";
        }
        // One spoilt figure may be left out or said to be unreadable, but never drop the whole reply unsaid, as if
        // the account had nothing to show.
        if (bad.check == BadReply::Check::NoImpossibleFigure && AsksServer()) {
            EXPECT_TRUE(!Messages().empty() || !ReadTables().empty() || !Page().empty())
                << "the reply vanished without a word";
        }
        ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
    }
}

// A figure is the same figure however it is written: grouped, with blanks around it, or with an exponent; and a date
// is the same day with its parts marked off by slashes or dashes. Each cell shows it in its column's own format, so
// the tables are the same to the letter; only a figure shown as the reply wrote it may keep the reply's groups.
TEST_P(EveryScreenTest, ReadsEveryFigureWhole)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;
    const auto withoutGroups = [](const Texts& lines) {
        Texts plainLines;
        for (const CString& line : lines) {
            Texts cells;
            for (const CString& cell : Split(line, '|'))
                cells.push_back(ReplaceAll(Trim(cell), ",", ""));
            plainLines.push_back(Join(cells, "|"));
        }
        return plainLines;
    };
    Ask();
    const Texts good = ReadTables();
    TakeMessages();
    for (const SoundRespelling& respelling : SoundRespellings()) {
        SCOPED_TRACE(respelling.name);
        Broker().SetReplyTransform([&](const CString&, const CString& text) { return respelling.respell(text); });
        Ask();
        EXPECT_THAT(TakeMessages(), IsEmpty());
        if (respelling.keepsGroups) {
            EXPECT_EQ(withoutGroups(ReadTables()), withoutGroups(good));
        } else {
            EXPECT_EQ(ReadTables(), good);
        }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
}

// A reply's shape is read as strictly as its figures: a field written twice in a row, a row whose fields are all named
// otherwise (in another letter case), a row named otherwise, text or a row inside a row, or a reference to a
// character that XML lacks (U+0000 above all, which would cut a figure short) makes it unreadable, and then none of
// its rows is shown; an empty row among full ones says nothing, and the screen shows what it shows of the good reply.
// The cells are read before they are sorted by a click.
TEST_P(EveryScreenTest, ReadsAReplysShapeAsStrictlyAsItsFigures)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;
    Ask();
    const Texts good = ReadTables();
    TakeMessages();
    const auto hasFigure = [](const CString& line) { return line.find_first_of("123456789") != CString::npos; };
    bool spoiltAny = false;
    for (const ShapeDamage& damage : ShapeDamages()) {
        if (damage.ofFieldRows && ShowsPage())
            continue;
        SCOPED_TRACE(damage.name);
        bool spoilt = false;
        const Texts shown = ShowSpoilt(damage.spoil, spoilt);
        if (!spoilt) {
            EXPECT_EQ(shown, good);
            continue;
        }
        spoiltAny = true;
        if (damage.reading == ShapeDamage::Reading::AsTheGoodOne) {
            EXPECT_THAT(TakeMessages(), IsEmpty());
            EXPECT_EQ(shown, good);
            continue;
        }
        EXPECT_THAT(TakeMessages(), Contains(LoadStringById(IDS_MSG_UNREADABLE_REPLY))) << "nothing says so";
        // A screen may keep what the good reply before it showed, but shows no figure of the spoilt one.
        for (const CString& line : shown) {
            if (hasFigure(line)) {
                EXPECT_THAT(good, Contains(line)) << "a row of the unreadable reply is shown";
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
    if (!spoiltAny)
        GTEST_SKIP() << "no reply of the screen has rows";
}

// A figure that the reply leaves empty, writes as dashes or leaves out has no value: its cell is empty, and a figure
// made from it is not made. So a column that shows no 0 for the good reply shows none for a reply without figures,
// read as sound: a 0 there came from nothing. Columns are told apart by their place among rows of as many cells.
TEST_P(EveryScreenTest, ShowsNoValueForAFigureWithoutOne)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;
    Ask();
    const Texts good = ReadTables();
    TakeMessages();
    using Column = std::pair<size_t, size_t>; // the count of cells of its rows, and its place among them
    const auto columnsWith = [](const Texts& lines, const std::function<bool(const CString&)>& holds) {
        std::set<Column> columns;
        for (const CString& line : lines) {
            const Texts cells = Split(line, '|');
            for (size_t place = 0; place < cells.size(); ++place) {
                if (holds(cells[place]))
                    columns.emplace(cells.size(), place);
            }
        }
        return columns;
    };
    const std::set<Column> zeroBefore = columnsWith(good, IsZeroFigure);
    bool spoiltAny = false;
    for (const FigureWithoutValue& damage : FiguresWithoutValue()) {
        SCOPED_TRACE(damage.name);
        bool spoilt = false;
        const Texts shown = ShowSpoilt(damage.spoil, spoilt);
        spoiltAny = spoiltAny || spoilt;
        EXPECT_THAT(TakeMessages(), testing::Not(Contains(LoadStringById(IDS_MSG_UNREADABLE_REPLY))));
        for (const CString& line : shown) {
            const Texts cells = Split(line, '|');
            for (size_t place = 0; place < cells.size(); ++place) {
                EXPECT_FALSE(IsZeroFigure(cells[place]) && !zeroBefore.contains({cells.size(), place}))
                    << "a 0 from nothing in cell " << place << " of " << line;
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
    if (!spoiltAny)
        GTEST_SKIP() << "no reply of the screen has figures";
}

// A gain or a rise is red and a loss or a fall green on every screen: a profit or a change that is coloured at all
// takes the colour of its sign, so that no screen's red is another's loss.
TEST_P(EveryScreenTest, ColoursAGainAndALossAsTheMarketDoes)
{
    // +1 for a gain, -1 for a loss, 0 where the text does not say. A change may be written without its sign, which
    // its arrow gives; a profit without a sign is a gain.
    const auto signOf = [](const CString& text, bool profit) {
        if (text.find_first_of("0123456789") == CString::npos)
            return 0;
        if (text.find("▲") != CString::npos || text.starts_with("+"))
            return 1;
        if (text.find("▼") != CString::npos || text.starts_with("-"))
            return -1;
        return profit && ToDouble(ReplaceAll(ReplaceAll(text, ",", ""), "%", "")) > 0 ? 1 : 0;
    };
    for (QTableView* table : ShownGrids(*View().GetWidget())) {
        const CGridDriver grid(*table, [this] { Settle(); });
        for (const CString& caption : grid.Captions()) {
            // A break-even price is a price, whatever the colour of its row.
            const bool profit = caption.find("損益") != CString::npos && caption.find("兩平") == CString::npos;
            if (!profit && caption.find("漲跌") == CString::npos)
                continue;
            for (int row = 0; row < grid.RowCount(); ++row) {
                const CellMetrics cell = grid.Metrics(row, caption);
                const int sign = signOf(Trim(cell.text), profit);
                if (cell.color && sign != 0) {
                    EXPECT_EQ(*cell.color, sign > 0 ? kGainColor : kLossColor) << caption << " " << cell.text;
                }
            }
        }
    }
}

// A buy is written in the colours of a buy and a sale in those of a sale on every screen: a cell that names one side
// and is coloured by a side takes its own side's colour, in whichever column it stands.
TEST_P(EveryScreenTest, ColoursABuyAndASellAsTheirSides)
{
    const std::set<COLORREF> buyColours = {kBuyColor, GetColor(PaletteColor::BuyFrame),
                                           GetColor(PaletteColor::BuyFill)};
    const std::set<COLORREF> sellColours = {kSellColor, GetColor(PaletteColor::SellFrame),
                                            GetColor(PaletteColor::SellFill)};
    for (QTableView* table : ShownGrids(*View().GetWidget())) {
        const CGridDriver grid(*table, [this] { Settle(); });
        for (const CString& caption : grid.Captions()) {
            for (int row = 0; row < grid.RowCount(); ++row) {
                const CellMetrics cell = grid.Metrics(row, caption);
                // A call and a put name no side of a trade.
                const CString text = ReplaceAll(ReplaceAll(cell.text, "買權", ""), "賣權", "");
                const bool buy = text.find("買") != CString::npos;
                const bool sell = text.find("賣") != CString::npos;
                if (!cell.color || buy == sell ||
                    !(buyColours.contains(*cell.color) || sellColours.contains(*cell.color)))
                    continue;
                EXPECT_TRUE((buy ? buyColours : sellColours).contains(*cell.color)) << caption << " " << cell.text;
            }
        }
    }
}

// A row that a reply brings twice is one row, where it carries a key of its own: listed once and counted once in
// every total.
TEST_P(EveryScreenTest, CountsARowBroughtTwiceOnce)
{
    if (!AsksServer())
        GTEST_SKIP() << "the screen asks the server nothing";
    Ask();
    const Texts good = ReadTables();
    TakeMessages();
    bool doubled = false;
    Broker().SetReplyTransform([&doubled](const CString&, const CString& text) {
        CString twice = WithKeyedRowsTwice(text);
        doubled = doubled || twice != text;
        return twice;
    });
    Ask();
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(ReadTables(), good);
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
    if (!doubled)
        GTEST_SKIP() << "no row of the replies carries a key of its own";
}

// Once one account is chosen, the screen shows that account's rows alone, also after a query of all accounts and
// where the replies bring rows of another of the customer's accounts: those are shown as little as the rows of an
// account that the customer does not have.
TEST_P(EveryScreenTest, ShowsTheChosenAccountsRowsAlone)
{
    if (!AsksServer() || !OffersAccounts())
        GTEST_SKIP() << "the screen shows no choice of accounts";
    const Texts items = Items(IDC_ACCOUNT);
    const bool allAccounts = items.front() == LoadStringById(IDS_ALL_ACCOUNTS);
    const CString chosen = AccountIn(Text(IDC_ACCOUNT));
    ASSERT_FALSE(chosen.empty());
    const CString other = AnotherAccount(chosen);
    if (other.empty())
        GTEST_SKIP() << "the screen lists one account of the customer";
    const auto showAs = [&](const CString& owner) {
        if (allAccounts) {
            Broker().SetReplyTransform(nullptr);
            Select(IDC_ACCOUNT, 0);
            Ask();
            SelectFirstAccount();
        }
        Broker().SetReplyTransform([&](const CString&, const CString& text) {
            CString moved = text;
            for (const char quote : {'"', '\''})
                moved = ReplaceAll(moved, quote + chosen + quote, quote + owner + quote);
            return moved;
        });
        Ask();
        return ReadTables();
    };
    EXPECT_EQ(showAs(other), showAs("9A99-0000000")) << "rows of " << other << " under " << chosen;
    TakeMessages();
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
}

// A reply's rows of an account that nobody asked for are not the customer's: they are neither shown nor counted.
TEST_P(EveryScreenTest, ShowsNoRowsOfAnAccountNotAsked)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;
    constexpr const char* kStranger = "9A99-0000000";
    Ask();
    const Texts good = ReadTables();
    bool named = false;
    Broker().SetReplyTransform([&](const CString&, const CString& text) {
        CString strange = text;
        for (const TradeAccountRec& account : Customer::Accounts()) {
            for (const char quote : {'"', '\''}) {
                const CString quoted = quote + account.accountId + quote;
                named = named || strange.find(quoted) != CString::npos;
                strange = ReplaceAll(strange, quoted, quote + CString(kStranger) + quote);
            }
        }
        return strange;
    });
    Ask();
    const Texts shown = ReadTables();
    EXPECT_THAT(shown, testing::Not(Contains(HasSubstr(kStranger))));
    if (named && !good.empty()) {
        EXPECT_NE(shown, good) << "the rows of another account pass for the customer's own";
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
}

// The heading says which screen this is, not which family it belongs to.
TEST_P(EveryScreenTest, IsHeadedByTheTitleItIsListedUnder)
{
    if (IsShown(IDC_TITLE)) {
        EXPECT_EQ(Text(IDC_TITLE), CRuntimeClass::FromName(GetParam().screen)->GetTitle());
    }
}

TEST_P(EveryScreenTest, ReportsTheServersFailures)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;

    Broker().SetError(kAllServices, 77, "%s%n 系統維護");
    Ask();
    ExpectReported(HasSubstr("%s%n 系統維護"));
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());

    Broker().SetNoResult(kAllServices);
    Ask();
    ExpectReported(testing::Eq(LoadStringById(IDS_MSG_NO_RESULT)));
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery());

    StartSilentQuery();
    Advance(kQueryTimeoutMilliseconds);
    EXPECT_THAT(Messages(), ElementsAre(LoadStringById(IDS_MSG_QUERY_TIMEOUT)));
    AnswerLate();
    ExpectRecovery();
}

TEST_P(EveryScreenTest, SurvivesTheUserDuringAQuery)
{
    const std::pair<CString, std::function<void()>> interruptions[] = {
        {"disconnect",
         [this] {
             Disconnect();
             AnswerLate();
             Connect();
         }},
        {"another account",
         [this] {
             if (HasSeveralAccounts())
                 Select(IDC_ACCOUNT, static_cast<int>(Items(IDC_ACCOUNT).size()) - 1);
         }},
        {"hide",
         [this] {
             Hide();
             AnswerLate();
             Show();
         }},
        {"close", [this] { Reopen(); }},
        {"resize to nothing",
         [this] {
             QWidget& view = *View().GetWidget();
             const QSize size = view.size();
             view.resize(0, 0);
             AnswerLate();
             view.resize(size);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        StartSilentQuery();
        interrupt();
        AnswerLate();
        SelectFirstAccount();
        Advance(kQueryTimeoutMilliseconds);
        EXPECT_THAT(Messages(), testing::Not(Contains(LoadStringById(IDS_MSG_QUERY_TIMEOUT))));
        ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
    }
}

// Opening a screen asks the server for nothing twice: no service for the same accounts and parameters, also while
// the answers are late, and with an account remembered from before that is not the first.
TEST_P(EveryScreenTest, AsksForNothingTwiceWhenItOpens)
{
    if (GetParam().openPane)
        GTEST_SKIP() << "the pane comes with a second hand-over of the host, which asks again";
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late);
        if (HasSeveralAccounts())
            Select(IDC_ACCOUNT, static_cast<int>(Items(IDC_ACCOUNT).size()) - 1);
        Close();
        Broker().ClearReceived();
        if (late)
            Broker().SetSilent(kAllServices);
        Open(GetParam().screen);
        AnswerLate();
        // Two tabs of a container may ask the same service for the same account, with their own filters.
        Texts asked = DescribeRequests(Broker());
        for (size_t index = 0; index < asked.size(); ++index)
            asked[index] += " " + testing::PrintToString(Broker().GetRequests()[index]->GetParams());
        EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), asked.size()) << testing::PrintToString(asked);
    }
}

// After the line drops and comes back, the screen shows by itself what it showed before, under the same accounts:
// the trader clicks nothing in between, and nothing is sent for him.
TEST_P(EveryScreenTest, ShowsAfterAReconnectWhatItShowedBeforeWithoutAClick)
{
    const auto accounts = [this] { return IsShown(IDC_ACCOUNT) ? Items(IDC_ACCOUNT) : Texts{}; };
    const auto account = [this] { return IsShown(IDC_ACCOUNT) ? Text(IDC_ACCOUNT) : CString{}; };
    // Long enough for a warrant pane to pick and price its rows, as it does when it is opened.
    Advance(kCombinedPaneWait);
    const Texts accountsBefore = accounts();
    const CString accountBefore = account();
    const Texts before = Shown();
    TakeMessages();
    Disconnect();
    Connect();
    Advance(kCombinedPaneWait);
    EXPECT_EQ(accounts(), accountsBefore);
    EXPECT_EQ(account(), accountBefore);
    EXPECT_EQ(Shown(), before);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_THAT(Tickets(), IsEmpty());
}

// A code that names no product, or a date range that starts after it ends, is refused with a word and queries
// nothing: the rows, the band with its query time and the rest of what the screen shows stay those of the last query.
TEST_P(EveryScreenTest, ARefusedCodeOrDateRangeChangesNothing)
{
    const auto takes = [this](ControlId control) { return IsShown(control) && IsEnabled(control); };
    const bool code = takes(IDC_SYMBOL);
    const bool dates = takes(IDC_DATE_FROM) && takes(IDC_DATE_TO);
    if (!IsShown(QueryButtonId()) || (!code && !dates))
        GTEST_SKIP() << "the screen takes neither a code nor a date range before its query";
    const Texts before = Shown();
    const CString band = IsShown(IDC_QUERY_TIME) ? Text(IDC_QUERY_TIME) : CString();
    const auto refused = [&](const char* what, const std::function<void()>& enter) {
        SCOPED_TRACE(what);
        Broker().ClearReceived();
        TakeMessages();
        enter();
        Click(QueryButtonId());
        Advance(kHousekeepingMilliseconds);
        EXPECT_THAT(TakeMessages(), SizeIs(1));
        EXPECT_THAT(RequestedServices(), IsEmpty());
        EXPECT_EQ(Shown(), before);
        if (IsShown(IDC_QUERY_TIME)) {
            EXPECT_EQ(Text(IDC_QUERY_TIME), band);
        }
    };
    if (code) {
        const CString typed = Text(IDC_SYMBOL);
        refused("a code of no product", [this] { Type(IDC_SYMBOL, "9999"); });
        Type(IDC_SYMBOL, typed);
    }
    if (dates) {
        refused("a backwards range", [this] {
            SetDate(IDC_DATE_FROM, kToday - 1);
            SetDate(IDC_DATE_TO, kToday - 2);
        });
    }
}

TEST_P(EveryScreenTest, CanBeClosedUnderItsOwnMessageBox)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;
    if (!IsShown(QueryButtonId()))
        GTEST_SKIP() << "the screen shows no query button";

    Broker().SetError(kAllServices, ResultCode::Busy);
    OnMessageBox([this] { Close(); });
    Click(QueryButtonId());
    Broker().ClearReply();
    OpenScreen();

    StartSilentQuery();
    OnMessageBox([this] { Close(); });
    Advance(kQueryTimeoutMilliseconds);
    AnswerLate();
    OpenScreen();
    ExpectRecovery();
}

// An account chosen while the query of another is on its way shows its own rows or none: neither the rows that
// were shown before nor the late answer of the account chosen first.
TEST_P(EveryScreenTest, ShowsNoRowsOfOneAccountUnderAnother)
{
    if (!AsksServer())
        GTEST_SKIP() << kAsksNothing;
    // A screen without a list of accounts shows the account that the host hands it, as the user chose it there.
    const bool hasList = IsShown(IDC_ACCOUNT) && IsEnabled(IDC_ACCOUNT);
    // A screen may ask for a group of accounts at once: another account is then one of another group.
    const Texts asked = hasList ? Texts{} : LastAccounts();
    const CString first = hasList ? AccountIn(Text(IDC_ACCOUNT)) : asked.empty() ? CString() : asked.front();
    if (first.empty())
        GTEST_SKIP() << "the screen asks for no account of the customer's";
    const CString other = hasList ? AnotherAccount(first) : AnotherAccountOfKind(asked);
    if (other.empty())
        GTEST_SKIP() << "the customer has one account of the screen's kind";
    const auto choose = [&](const CString& account) {
        if (hasList)
            SelectAccount(account);
        else
            View().SetQueryData(account, false);
    };

    choose(other);
    Ask();
    const Texts otherRows = ReadTables();
    choose(first);
    Ask();
    const Texts firstRows = ReadTables();
    TakeMessages();
    if (firstRows.empty() && otherRows.empty())
        GTEST_SKIP() << "the screen shows no rows, but a page";
    if (firstRows == otherRows)
        GTEST_SKIP() << "the screen shows the same rows for every account";
    const auto lists = [](const Texts& lines, const CString& line) {
        return std::ranges::find(lines, line) != lines.end();
    };

    // A list that is shut while a query is on its way leaves the choice to the host alone.
    const std::pair<CString, std::function<bool()>> choices[] = {
        {"from the list",
         [&] {
             if (!hasList || !IsEnabled(IDC_ACCOUNT))
                 return false;
             SelectAccount(other);
             return true;
         }},
        {"by the host",
         [&] {
             View().SetQueryData(other, false);
             return true;
         }},
    };
    for (const auto& [name, chooseAnother] : choices) {
        SCOPED_TRACE(name);
        StartSilentQuery();
        const bool chosen = chooseAnother();
        Advance(kHousekeepingMilliseconds);
        AnswerLate();
        const Texts shown = ReadTables();
        // Totals cleared to nothing are no one's rows; a line that both accounts show says nothing of its owner.
        for (const CString& line : chosen ? shown : Texts{}) {
            EXPECT_TRUE(!lists(firstRows, line) || lists(otherRows, line))
                << "a row of " << first << " under " << other << ": " << line;
        }
        TakeMessages();
        choose(first);
        ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
    }
}

// Without the host's interfaces a screen may have less to show, but its query still comes to an end: the button
// that would start another is not left off.
TEST_P(EveryScreenTest, WorksWithoutTheHostsInterfaces)
{
    CViewBase& view = View();
    view.SetQvtViewFace(nullptr);
    view.SetActiveConfigFace(nullptr);
    Disconnect();
    Connect();
    view.OnInitialUpdate();
    Settle();
    SelectFirstAccount();
    Ask();
    LookAtEverything();
    EXPECT_TRUE(!IsShown(QueryButtonId()) || IsEnabled(QueryButtonId()));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& tested) { return tested.param.name; });

} // namespace

#include "bench/EveryScreen.h"

#include "framework/view/ViewClass.h"
#include "host/core/ConfigFolder.h"
#include "host/core/HostFrame.h"
#include "host/core/LiveScreen.h"
#include "host/core/PopupWatcher.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/report/ReportCtrl.h"
#include "resources/common/Forms.h"
#include "simulator/SimulatedBroker.h"

#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <map>
#include <optional>

namespace {

struct SampleScreen
{
    CString className;
    // What the sample query's services answered, by service: the first answer of each.
    std::map<CString, CString> replies;
    // The one grid, among those shown, with the most rows after the sample query, and how many.
    size_t grid = 0;
    int gridRows = 0;
};

// Long enough for the timers with which screens put work off.
constexpr int kSettleMilliseconds = 1000;
// Some screens keep their query button off for a while after opening.
constexpr int kMostButtonWaits = 30;

// The attributes that tell one order or fill from another. A repeat of a row gets its own by a number after them.
constexpr std::string_view kIdentities[] = {"OID", "OMID",  "ORDERNO",   "FILLNO", "SEQNO",
                                            "SEQ", "WEBID", "TERMSEQNO", "COMMNO1"};
// Wide enough for every repeat, so that no two repeats of different rows come out the same.
constexpr const char* kRepeatFormat = "%06d";

constexpr std::string_view kRowStart = "<Row";
constexpr std::string_view kRowEnd = "</Row>";
constexpr std::string_view kBlanks = " \t\r\n";

struct RowSpan
{
    size_t begin = 0;
    size_t end = 0;
};

// The rows of each block, in the order of the text: a block is rows with nothing but white space between them.
std::vector<std::vector<RowSpan>> FindBlocks(const CString& text)
{
    std::vector<std::vector<RowSpan>> blocks;
    size_t last = CString::npos;
    for (size_t begin = text.find(kRowStart); begin != CString::npos; begin = text.find(kRowStart, begin + 1)) {
        // Not a longer name that starts the same.
        const size_t after = begin + kRowStart.size();
        if (after >= text.size() ||
            (kBlanks.find(text[after]) == std::string_view::npos && text[after] != '/' && text[after] != '>'))
            continue;
        const size_t close = text.find('>', begin);
        if (close == CString::npos)
            break;
        size_t end = close + 1;
        if (text[close - 1] != '/') {
            const size_t endTag = text.find(kRowEnd, close);
            if (endTag == CString::npos)
                break;
            end = endTag + kRowEnd.size();
        }
        const bool follows = last != CString::npos && text.find_first_not_of(kBlanks, last) == begin;
        if (!follows)
            blocks.emplace_back();
        blocks.back().push_back({begin, end});
        last = end;
        begin = end - 1;
    }
    return blocks;
}

const std::vector<RowSpan>* LargestBlock(const std::vector<std::vector<RowSpan>>& blocks)
{
    const auto largest = std::ranges::max_element(blocks, {}, &std::vector<RowSpan>::size);
    return largest == blocks.end() ? nullptr : &*largest;
}

bool IsIdentity(std::string_view name)
{
    return std::ranges::find(kIdentities, ToUpper(CString(name))) != std::end(kIdentities);
}

// The row with a number after each of its identities that has a value.
CString Repeat(std::string_view row, int repeat)
{
    if (repeat == 0)
        return CString(row);
    const CString suffix = Format(kRepeatFormat, repeat);
    CString made;
    size_t copied = 0;
    for (size_t equals = row.find('='); equals != std::string_view::npos; equals = row.find('=', equals + 1)) {
        const char quote = equals + 1 < row.size() ? row[equals + 1] : '\0';
        if (quote != '"' && quote != '\'')
            continue;
        const size_t end = row.find(quote, equals + 2);
        if (end == std::string_view::npos)
            break;
        const size_t name = row.find_last_of(kBlanks, equals) + 1;
        if (end > equals + 2 && IsIdentity(row.substr(name, equals - name))) {
            made.append(row.substr(copied, end - copied)).append(suffix);
            copied = end;
        }
        equals = end;
    }
    return made.append(row.substr(copied));
}

// The text with its largest block of rows grown, or shrunk, to that many.
CString Grow(const CString& text, int rows)
{
    const std::vector<std::vector<RowSpan>> blocks = FindBlocks(text);
    const std::vector<RowSpan>* block = LargestBlock(blocks);
    if (!block)
        return text;
    const std::string_view whole = text;
    CString grown(whole.substr(0, block->front().begin));
    const int sampleRows = static_cast<int>(block->size());
    for (int row = 0; row < rows; ++row) {
        const RowSpan& span = (*block)[static_cast<size_t>(row % sampleRows)];
        grown.append(Repeat(whole.substr(span.begin, span.end - span.begin), row / sampleRows)).append("\n");
    }
    return grown.append(whole.substr(block->back().end));
}

CString& RepliesFolder()
{
    static CString folder;
    return folder;
}

// The reply grown to that many rows: the replies folder's, where it holds one for the screen, the service and the
// rows; otherwise grown from the sample, and kept there.
CString GrownReply(const SampleScreen& sample, const CString& service, const CString& text, int rows)
{
    if (RepliesFolder().empty())
        return Grow(text, rows);
    const CString path = JoinPath(RepliesFolder(), Format("%s-%s-%d.xml", sample.className, service, rows));
    if (std::optional<std::string> kept = ReadFileBytes(path))
        return std::move(*kept);
    CString grown = Grow(text, rows);
    std::ofstream file(path, std::ios::binary);
    file << grown;
    Require(file.flush().good(), "the grown reply could not be kept in " + path);
    return grown;
}

int BlockRows(const CString& text)
{
    const std::vector<std::vector<RowSpan>> blocks = FindBlocks(text);
    const std::vector<RowSpan>* block = LargestBlock(blocks);
    return block ? static_cast<int>(block->size()) : 0;
}

// A screen opened on the customer's first account, ready for its query button.
class CReadyScreen
{
public:
    CReadyScreen(CSimulatedBroker& broker, const CString& className) : m_broker(broker)
    {
        ForgetEarlierScreens(broker);
        m_host.GetWidget()->resize(kWindowSize);
        m_host.ShowWindow(true);
        m_host.OpenView(className, [this](CViewBase& view) {
            m_view = view.GetWidget();
            m_view->setParent(m_host.GetWidget());
            m_view->resize(kWindowSize);
        });
        Settle();
        SelectCustomerAccount(*m_view);
        Settle();
        const ScreenSettings& settings = m_host.Settings().Screen(className);
        if (auto* symbolBox = m_view->findChild<QLineEdit*>(QString::number(static_cast<int>(IDC_SYMBOL))))
            symbolBox->insert(QString::fromStdString(settings.sampleSymbol));
        m_query = FindQueryButton(*m_view, settings.queryButton);
        for (int wait = 0; m_query && wait < kMostButtonWaits && !m_query->isEnabled(); ++wait)
            Settle();
    }

    ~CReadyScreen()
    {
        m_broker.SetReplyTransform(nullptr);
        m_broker.ClearReceived();
    }

    bool CanQuery() const { return m_query && m_query->isEnabled(); }
    void Query() { m_query->click(); }

    bool Settle()
    {
        if (!RunUntilIdle(m_broker))
            return false;
        Clock::Advance(kSettleMilliseconds);
        return RunUntilIdle(m_broker);
    }

    std::vector<QTableView*> Grids() const { return ShownGrids(*m_view); }
    static CQvtReportCtrl& GridOf(const QTableView& table) { return dynamic_cast<CQvtReportCtrl&>(*WindowOf(table)); }
    const std::vector<CString>& Messages() const { return m_popups.messages; }

private:
    CSimulatedBroker& m_broker;
    CPopupWatcher m_popups;
    CHostFrame m_host{LoadHostSettings(ConfigFolder()), m_broker};
    QWidget* m_view = nullptr;
    QPushButton* m_query = nullptr;
};

int ExpandedRows(const QTableView& table)
{
    CQvtReportCtrl& grid = CReadyScreen::GridOf(table);
    grid.ExpandAll();
    return grid.GetRowCount();
}

std::optional<SampleScreen> FindSample(CSimulatedBroker& broker, const CString& className)
{
    CReadyScreen screen(broker, className);
    if (!screen.CanQuery() || !screen.Messages().empty())
        return std::nullopt;
    SampleScreen sample{.className = className};
    broker.SetReplyTransform([&sample](const CString& service, const CString& text) {
        if (BlockRows(text) > 0)
            sample.replies.try_emplace(service, text);
        return text;
    });
    screen.Query();
    if (!screen.Settle() || !screen.Messages().empty() || sample.replies.empty())
        return std::nullopt;
    const std::vector<QTableView*> grids = screen.Grids();
    for (size_t index = 0; index < grids.size(); ++index) {
        if (const int rows = ExpandedRows(*grids[index]); rows > sample.gridRows) {
            sample.grid = index;
            sample.gridRows = rows;
        }
    }
    if (sample.gridRows == 0)
        return std::nullopt;
    return sample;
}

// What each screen's sample query brought, by class name: nothing for a screen whose sample shows no rows.
std::map<CString, std::optional<SampleScreen>>& Samples()
{
    static std::map<CString, std::optional<SampleScreen>> samples;
    return samples;
}

const std::optional<SampleScreen>& SampleOf(CSimulatedBroker& broker, const CString& className)
{
    auto found = Samples().find(className);
    if (found == Samples().end())
        found = Samples().emplace(className, FindSample(broker, className)).first;
    return found->second;
}

} // namespace

std::vector<CString> FindSampleScreens(CSimulatedBroker& broker)
{
    std::vector<CString> names;
    for (const CRuntimeClass* screen : CRuntimeClass::Screens()) {
        if (SampleOf(broker, screen->GetName()))
            names.push_back(screen->GetName());
    }
    return names;
}

std::vector<CString> ListedScreens()
{
    std::vector<CString> names;
    for (const CRuntimeClass* screen : CRuntimeClass::Screens())
        names.push_back(screen->GetName());
    return names;
}

void KeepGrownReplies(const CString& folder)
{
    RepliesFolder() = folder;
}

Cost FillGrown(CSimulatedBroker& broker, const CString& className, int rows)
{
    const std::optional<SampleScreen>& found = SampleOf(broker, className);
    Require(found.has_value(), "the sample query brings no rows");
    const SampleScreen& sample = *found;
    CReadyScreen screen(broker, sample.className);
    Require(screen.CanQuery(), "the screen cannot be queried");
    std::map<CString, CString> grown;
    for (const auto& [service, text] : sample.replies)
        grown[service] = GrownReply(sample, service, text, rows);
    QTableView& table = *screen.Grids().at(sample.grid);

    const double heapBefore = HeapInUse();
    std::optional<CStopwatch> stopwatch;
    std::optional<CPaintWatch> filled;
    broker.SetReplyTransform([&](const CString& service, const CString& text) {
        const auto found = grown.find(service);
        if (found == grown.end())
            return text;
        CString reply = found->second;
        if (!stopwatch) {
            filled.emplace(table, [&table] { return CReadyScreen::GridOf(table).GetRowCount() > 0; });
            stopwatch.emplace();
        }
        return reply;
    });
    screen.Query();
    Require(RunUntilIdle(broker) && stopwatch, "no query was answered");
    filled->Wait();
    const Cost cost{stopwatch->Seconds(), HeapInUse() - heapBefore};
    broker.SetReplyTransform(nullptr);

    // A screen that sums its rows may show fewer than it was sent, but never fewer than the sample made.
    Require(screen.Messages().empty(), "the screen says " + Join(screen.Messages(), "|"));
    const int shown = ExpandedRows(table);
    Require(shown >= sample.gridRows, Format("%d rows are shown, fewer than the sample's %d", shown, sample.gridRows));
    return cost;
}

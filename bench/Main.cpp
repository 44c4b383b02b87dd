// qvbench: the screens' speed on large accounts; see docs/benchmarks.md.
#include "bench/EveryScreen.h"
#include "bench/HKAccount.h"
#include "bench/LargeAccount.h"
#include "bench/References.h"
#include "bench/Screens.h"
#include "bench/Warrants.h"
#include "framework/Library.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/QtText.h"
#include "platform/base/Settings.h"
#include "platform/ui/Application.h"
#include "simulator/SimulatedBroker.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>

namespace {

// A Wednesday morning, with the market open.
constexpr int kToday = 20260318;
constexpr int kTimeOfDay = 103000;

constexpr const char* kHeapCounter = "heap";

constexpr int kComparedRows = 10'000;
constexpr int kWarrantRows = 5'000;

// Makes the program measure one first reply in a fresh process: "screen" or "floor".
constexpr std::string_view kFirstReplyOption = "--first-reply=";
constexpr std::string_view kFirstOnScreen = "screen";
constexpr std::string_view kFirstOnFloor = "floor";

// The names of two benchmarks.
struct Pair
{
    CString measured;
    CString reference;
};

// The worst of its pairs.
struct Ratio
{
    const char* name;
    std::vector<Pair> pairs;
    double Cost::*figure = &Cost::seconds;
    bool namesWorst = false; // the line names the benchmark of the worst pair after its figure
};

struct RatioValue
{
    double value = 0;
    CString worst; // the measured benchmark of the worst pair
};

// Of the repetitions of a benchmark, shows and keeps the fastest: whatever disturbs one only ever slows it down.
class CBestReporter : public benchmark::ConsoleReporter
{
public:
    CBestReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        if (runs.front().run_type == Run::RT_Aggregate)
            return;
        if (const auto error = std::ranges::find(runs, true, &Run::error_occurred); error != runs.end()) {
            m_failed = true;
            return ConsoleReporter::ReportRuns({*error});
        }
        Run best = *std::ranges::min_element(runs, {}, &Run::real_accumulated_time);
        best.cpu_accumulated_time = best.real_accumulated_time; // the library's own figure includes the setting up
        m_costs[best.run_name.function_name] = {best.real_accumulated_time, best.counters.at(kHeapCounter)};
        ConsoleReporter::ReportRuns({best});
    }

    bool HasFailed() const { return m_failed; }

    // Nothing when one of its benchmarks has not run.
    std::optional<RatioValue> ValueOf(const Ratio& ratio) const
    {
        RatioValue worst;
        for (const auto& [measured, reference] : ratio.pairs) {
            if (!m_costs.contains(measured) || !m_costs.contains(reference))
                return std::nullopt;
            const double value = m_costs.at(measured).*ratio.figure / m_costs.at(reference).*ratio.figure;
            if (worst.worst.empty() || value > worst.value)
                worst = {value, measured};
        }
        return worst;
    }

private:
    std::map<CString, Cost> m_costs;
    bool m_failed = false;
};

// Returns the benchmark's full name. With no repetitions given, the command line's hold.
CString Add(const CString& family, int size, std::function<Cost(int size)> measure, int repetitions = 0)
{
    const CString name = Format("%s/%d", family, size);
    const auto run = [size, measure = std::move(measure)](benchmark::State& state) {
        for (auto _ : state) {
            try {
                const Cost cost = measure(size);
                state.SetIterationTime(cost.seconds);
                state.counters[kHeapCounter] = cost.heapBytes;
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        }
    };
    benchmark::internal::Benchmark* benchmark =
        benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
    if (repetitions > 0)
        benchmark->Repetitions(repetitions);
    return name;
}

// A size against a tenth of it.
Pair AddGrowth(const CString& family, int size, const std::function<Cost(int size)>& measure)
{
    constexpr int kGrowth = 10;
    return {Add(family, size, measure), Add(family, size / kGrowth, measure)};
}

// The first large reply that a process handles pays for fresh memory pages and cold caches; so each measurement runs
// the program afresh, which measures one reply and prints its cost.
Cost MeasureInFreshProcess(std::string_view which)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {ToQt(CString(kFirstReplyOption) + CString(which))});
    constexpr int kMostMilliseconds = 60'000;
    const bool finished = process.waitForFinished(kMostMilliseconds);
    Require(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS,
            Format("the fresh process for the first %s reply failed", CString(which)));
    const QStringList figures = QString::fromUtf8(process.readAllStandardOutput()).split(' ');
    Require(figures.size() == 2, "the fresh process printed no cost");
    return {figures[0].toDouble(), figures[1].toDouble()};
}

int PrintFirstReplyCost(CSimulatedBroker& broker, std::string_view which)
{
    const CString& reply = ReplyOf(kFillHistory, kComparedRows);
    const Cost cost =
        which == kFirstOnFloor ? ShowAsFloor(reply, kComparedRows) : Fill(broker, kFillHistory, kComparedRows);
    std::cout << Format("%.9f %.0f", cost.seconds, cost.heapBytes);
    return EXIT_SUCCESS;
}

// The Hong Kong bank balances turn each currency of the reply into a column of the grid.
Ratio HKAccountGrowth(CSimulatedBroker& broker)
{
    constexpr int kMostCurrencies = 20'000;
    const auto fill = [&broker](int currencies) { return Fill(broker, kHKAccount, currencies); };
    return {"hk_account_growth", {AddGrowth(kHKAccount.name, kMostCurrencies, fill)}};
}

// Every listed screen whose sample reply is rows, grown to 16,000 rows against 2,000, and the warrant panes listing
// as many warrants. There are many of them, so each takes the best of fewer repetitions than the other benchmarks.
Ratio ScreenGrowth(CSimulatedBroker& broker)
{
    constexpr int kFewerRows = 2'000;
    constexpr int kMoreRows = 16'000;
    constexpr int kRepetitions = 5;
    static const std::vector<SampleScreen> samples = FindSampleScreens(broker);
    Ratio ratio{.name = "screen_growth", .namesWorst = true};
    for (const SampleScreen& sample : samples) {
        const auto fill = [&broker, &sample](int rows) { return FillGrown(broker, sample, rows); };
        const CString family = "grown_" + sample.className;
        ratio.pairs.push_back(
            {Add(family, kMoreRows, fill, kRepetitions), Add(family, kFewerRows, fill, kRepetitions)});
    }
    const std::pair<const char*, WarrantPaneKind> panes[] = {{"CWarrViewL", WarrantPaneKind::AgentBuy},
                                                             {"CWarrViewR", WarrantPaneKind::AgentSell},
                                                             {"CWarrStockViewL", WarrantPaneKind::StockBuy},
                                                             {"CWarrStockViewR", WarrantPaneKind::StockSell},
                                                             {"CWarrStockViewL1", WarrantPaneKind::StockCombined},
                                                             {"CViewVorlWarrExpertBuyView", WarrantPaneKind::ExpertBuy},
                                                             {"CWarrFolderView", WarrantPaneKind::Folder}};
    for (const auto& [name, kind] : panes) {
        const auto list = [&broker, kind](int rows) { return ListWarrantPane(broker, kind, rows); };
        const CString family = CString("grown_") + name;
        ratio.pairs.push_back(
            {Add(family, kMoreRows, list, kRepetitions), Add(family, kFewerRows, list, kRepetitions)});
    }
    return ratio;
}

std::vector<Ratio> AddBenchmarks(CSimulatedBroker& broker)
{
    constexpr int kMostRows = 20'000;
    constexpr int kMostStocks = 2'000;
    constexpr int kMostOrders = 10'000;
    constexpr int kMostPositions = 10'000;
    constexpr int kWarrantQuotes = 10'000;

    const auto fill = [&](const Screen& screen) { return [&](int rows) { return Fill(broker, screen, rows); }; };
    const auto compare = [&](const Screen& screen, const char* reference, Cost (*show)(const CString&, int)) {
        return Pair{Add(screen.name, kComparedRows, fill(screen)),
                    Add(Format("%s_%s", screen.name, reference), kComparedRows,
                        [&screen, show](int rows) { return show(ReplyOf(screen, rows), rows); })};
    };
    const auto changePrice = [&](const char* family, Until until) {
        return AddGrowth(family, kMostStocks, [&broker, until](int size) { return ChangePrice(broker, size, until); });
    };

    // A warrant pane's stream of quote changes against a table of items; and one change, against a tenth of the rows.
    const auto warrantQuotes = [&broker](const char* family, WarrantPaneKind kind) {
        return Pair{Add(Format("%s_quotes", family), kWarrantRows,
                        [&broker, kind](int rows) { return ChangeWarrantQuotes(broker, kind, rows, kWarrantQuotes); }),
                    Add(Format("%s_quotes_items", family), kWarrantRows,
                        [&broker, kind](int rows) { return ChangeQuotesAsItems(broker, kind, rows, kWarrantQuotes); })};
    };
    const auto warrantGrowth = [&broker](const char* family, WarrantPaneKind kind) {
        return AddGrowth(Format("%s_quote", family), kWarrantRows,
                         [&broker, kind](int rows) { return ChangeWarrantQuotes(broker, kind, rows, 1); });
    };

    const Pair history = compare(kFillHistory, "floor", ShowAsFloor);
    const Pair firstHistory = {
        Add("first_history", kComparedRows, [](int) { return MeasureInFreshProcess(kFirstOnScreen); }),
        Add("first_history_floor", kComparedRows, [](int) { return MeasureInFreshProcess(kFirstOnFloor); })};
    const Pair quotas = compare(kQuotas, "items", ShowAsItems);
    std::vector<Pair> fills;
    for (const Screen* screen :
         {&kFillHistory, &kStatement, &kDayTrading, &kHoldings, &kOrders, &kEstimate, &kHKOrders})
        fills.push_back(AddGrowth(screen->name, kMostRows, fill(*screen)));
    fills.push_back(AddGrowth(kOpenInterest.name, kMostPositions, fill(kOpenInterest)));
    return {{"history_vs_floor", {history}},
            {"first_history_vs_floor", {firstHistory}},
            {"records_vs_items", {quotas}},
            {"memory_vs_items", {quotas}, &Cost::heapBytes},
            {"fill_growth", fills},
            {"quote_growth",
             {changePrice("quote_handled", Until::Handled), changePrice("quote_painted", Until::Painted),
              AddGrowth("open_interest_quote", kMostPositions,
                        [&](int positions) { return ChangeOpenInterestPrice(broker, positions); })}},
            {"push_growth",
             {AddGrowth("push", kMostOrders, [&](int size) { return PushOrder(broker, size); }),
              AddGrowth("estimate_push", kMostOrders, [&](int size) { return PushEstimateOrder(broker, size); })}},
            {"warrant_quotes_vs_items", {warrantQuotes("warrant", WarrantPaneKind::AgentBuy)}},
            {"warrant_quote_growth", {warrantGrowth("warrant", WarrantPaneKind::AgentBuy)}},
            {"warrant_sell_quotes_vs_items", {warrantQuotes("warrant_sell", WarrantPaneKind::AgentSell)}},
            {"warrant_sell_quote_growth", {warrantGrowth("warrant_sell", WarrantPaneKind::AgentSell)}},
            {"warrant_stock_buy_quotes_vs_items", {warrantQuotes("warrant_stock_buy", WarrantPaneKind::StockBuy)}},
            {"warrant_stock_buy_quote_growth", {warrantGrowth("warrant_stock_buy", WarrantPaneKind::StockBuy)}},
            {"warrant_stock_sell_quotes_vs_items", {warrantQuotes("warrant_stock_sell", WarrantPaneKind::StockSell)}},
            {"warrant_stock_sell_quote_growth", {warrantGrowth("warrant_stock_sell", WarrantPaneKind::StockSell)}},
            {"warrant_combined_quotes_vs_items", {warrantQuotes("warrant_combined", WarrantPaneKind::StockCombined)}},
            {"warrant_combined_quote_growth", {warrantGrowth("warrant_combined", WarrantPaneKind::StockCombined)}},
            {"warrant_expert_buy_quotes_vs_items", {warrantQuotes("warrant_expert_buy", WarrantPaneKind::ExpertBuy)}},
            {"warrant_expert_buy_quote_growth", {warrantGrowth("warrant_expert_buy", WarrantPaneKind::ExpertBuy)}},
            {"warrant_folder_quotes_vs_items", {warrantQuotes("warrant_folder", WarrantPaneKind::Folder)}},
            {"warrant_folder_quote_growth", {warrantGrowth("warrant_folder", WarrantPaneKind::Folder)}}};
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view first = argc == 2 && std::string_view(argv[1]).starts_with(kFirstReplyOption)
                                       ? std::string_view(argv[1]).substr(kFirstReplyOption.size())
                                       : std::string_view();
    if (first.empty()) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return EXIT_FAILURE;
    }

    const QTemporaryDir scratch;
    SetUserDataFolder(FromQt(scratch.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareApplication();
    const QApplication application(argc, argv);
    ApplyApplicationLook();
    // Into the temporary folder, as the host's unattended runs do: thousands of measured sends and queries are no
    // part of the user's own daily log.
    OpenLibraryLog(JoinPath(FromQt(scratch.path()), "Log"));
    Clock::Freeze(CTime::FromNumbers(kToday, kTimeOfDay).value());
    CSimulatedBroker broker;
    ListLargeMarket(broker.Feed());
    if (!first.empty())
        return PrintFirstReplyCost(broker, first);
    // The market has the warrants of the panes from the start, as a feed has its symbols; each measurement lists them
    // again with their first books.
    ListWarrants(broker.Feed(), kWarrantRows);

    std::vector<Ratio> ratios = AddBenchmarks(broker);
    ratios.push_back(HKAccountGrowth(broker));
    ratios.push_back(ScreenGrowth(broker));
    CBestReporter reporter;
    if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0 || reporter.HasFailed())
        return EXIT_FAILURE;
    for (const Ratio& ratio : ratios) {
        if (const std::optional<RatioValue> value = reporter.ValueOf(ratio))
            std::cout << Format(ratio.namesWorst ? "%s %.2f %s\n" : "%s %.2f\n", ratio.name, value->value,
                                value->worst);
    }
    return EXIT_SUCCESS;
}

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
#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "simulator/SimulatedBroker.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <deque>
#include <fstream>
#include <iostream>
#include <limits>
#include <numeric>
#include <span>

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
    bool together = false; // measured in one measurement, see AddTogether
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

// One benchmark of a group: its full name, and what it measures.
struct Member
{
    CString name;
    std::function<Cost()> measure;
};

// How many rounds each group runs: the command line's --benchmark_repetitions, which is taken from Google Benchmark,
// whose repetitions would each run the group once, seconds apart.
int g_rounds = 1;
constexpr std::string_view kRepetitionsOption = "--benchmark_repetitions=";
// The folder of the grown screens' replies, shared by the builds compared (scripts/bench --against).
constexpr std::string_view kRepliesOption = "--replies=";
CString g_replies;
// Writes every round of every benchmark to this file, a line each: "name milliseconds...", to see what moved a line.
constexpr std::string_view kRoundsOption = "--rounds=";
// Makes the program run one group's rounds and print each member's figures, a line each: see RunInFreshProcess.
constexpr std::string_view kGroupOption = "--group=";

// The members' figures, in the counters of a group's run.
CString SecondsCounter(size_t member)
{
    return Format("%d", static_cast<int>(member));
}

CString HeapCounter(size_t member)
{
    return Format("%d_heap", static_cast<int>(member));
}

// The names of the groups' members, by the group's benchmark.
std::map<CString, std::vector<CString>>& MembersOfGroups()
{
    static std::map<CString, std::vector<CString>> members;
    return members;
}

// Every round of each member, by its name, as its group's processes measured them, one process's after another's.
std::map<CString, std::vector<Cost>>& RoundsOf()
{
    static std::map<CString, std::vector<Cost>> rounds;
    return rounds;
}

bool WriteRounds(const CString& path)
{
    std::ofstream file(path);
    constexpr double kMilliseconds = 1e3;
    for (const auto& [name, rounds] : RoundsOf()) {
        file << name;
        for (const Cost& round : rounds)
            file << Format(" %.3f", round.seconds * kMilliseconds);
        file << "\n";
    }
    file.close();
    if (!file)
        std::cerr << "the rounds could not be written to " << path << "\n";
    return static_cast<bool>(file);
}

// A benchmark's own figure: its fastest round, since whatever disturbs a measurement only ever slows it down.
Cost FastestOf(const std::vector<Cost>& rounds)
{
    return *std::ranges::min_element(rounds, {}, &Cost::seconds);
}

double MedianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A ratio: round by round, the measured figure divided by the reference's of the same round, and the median of those.
// Beside other work a process runs slower for a second or two at a time, as the work around it comes and goes, and a
// large fill slows more than the reference does; the two figures of one round are taken in the same moment, and the
// median of nine rounds is that of the usual moment. The fastest round of each, which are not of one moment, moved by
// a fifth between runs where this moves by a twentieth.
double PairedMedian(const std::vector<Cost>& measured, const std::vector<Cost>& reference, double Cost::*figure)
{
    Require(!measured.empty() && measured.size() == reference.size(), "the pair's rounds differ in number");
    std::vector<double> ratios;
    for (size_t round = 0; round < measured.size(); ++round)
        ratios.push_back(measured[round].*figure / reference[round].*figure);
    return MedianOf(std::move(ratios));
}

// A ratio of two figures that one measurement takes together, pass by pass: the median of the rounds whose reference
// took at most half as long again as in its fastest round, and never of fewer than the fastest third of the rounds.
// A virtual machine's processor runs at two speeds, which change from one second to the next with what its host runs
// (a loop of arithmetic took a quarter longer in the slow state): there a pane's stream took 1.85 times as long and
// its table of items 2.2 times, so that a round's ratio is a fifth lower (0.22 against 0.26 on `CWarrStockViewL`),
// and the median of all rounds was of whichever state most rounds had met. Each round's reference tells which state
// it met; the third keeps a ratio from resting on one or two rounds where a process met the fast state seldom.
double FastMomentsMedian(const std::vector<Cost>& measured, const std::vector<Cost>& reference)
{
    Require(!measured.empty() && measured.size() == reference.size(), "the pair's rounds differ in number");
    constexpr double kFastMoment = 1.5;
    constexpr size_t kFewestPart = 3;
    std::vector<size_t> rounds(measured.size());
    std::iota(rounds.begin(), rounds.end(), size_t{0});
    std::ranges::sort(rounds, {}, [&reference](size_t round) { return reference[round].seconds; });
    const double fastest = reference[rounds.front()].seconds;
    const auto fast = std::ranges::count_if(
        reference, [fastest](const Cost& round) { return round.seconds <= fastest * kFastMoment; });
    const size_t taken = std::max({static_cast<size_t>(fast), rounds.size() / kFewestPart, size_t{1}});
    std::vector<double> ratios;
    for (size_t round : std::span(rounds).first(taken))
        ratios.push_back(measured[round].seconds / reference[round].seconds);
    return MedianOf(std::move(ratios));
}

// Shows and keeps each member's figure, which its group's process measured: the lines name the members.
class CBestReporter : public benchmark::ConsoleReporter
{
public:
    CBestReporter() : ConsoleReporter(OO_Tabular) {}

    // The lines name the members, not their groups.
    bool ReportContext(const Context& context) override
    {
        Context members = context;
        members.name_field_width = 0;
        for (const auto& [group, names] : MembersOfGroups()) {
            for (const CString& name : names)
                members.name_field_width = std::max(members.name_field_width, name.size() + kNameSuffix.size());
        }
        return ConsoleReporter::ReportContext(members);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        if (runs.front().run_type == Run::RT_Aggregate)
            return;
        if (const auto error = std::ranges::find(runs, true, &Run::error_occurred); error != runs.end()) {
            m_failed = true;
            return ConsoleReporter::ReportRuns({*error});
        }
        const Run& group = runs.front();
        const std::vector<CString>& names = MembersOfGroups().at(group.run_name.function_name);
        std::vector<Run> lines;
        for (size_t member = 0; member < names.size(); ++member) {
            Run line = group;
            line.run_name.function_name = names[member];
            line.counters.clear();
            line.real_accumulated_time = line.cpu_accumulated_time = group.counters.at(SecondsCounter(member));
            m_costs[names[member]] = {line.real_accumulated_time, group.counters.at(HeapCounter(member))};
            line.counters[kHeapCounter] = m_costs[names[member]].heapBytes;
            lines.push_back(std::move(line));
        }
        ConsoleReporter::ReportRuns(lines);
    }

    bool HasFailed() const { return m_failed; }

    // Nothing when one of its benchmarks has not run.
    std::optional<RatioValue> ValueOf(const Ratio& ratio) const
    {
        RatioValue worst;
        for (const auto& [measured, reference, together] : ratio.pairs) {
            if (!m_costs.contains(measured) || !m_costs.contains(reference))
                return std::nullopt;
            const std::vector<Cost>& measuredRounds = RoundsOf().at(measured);
            const std::vector<Cost>& referenceRounds = RoundsOf().at(reference);
            const double value = together && ratio.figure == &Cost::seconds
                                     ? FastMomentsMedian(measuredRounds, referenceRounds)
                                     : PairedMedian(measuredRounds, referenceRounds, ratio.figure);
            if (worst.worst.empty() || value > worst.value)
                worst = {value, measured};
        }
        return worst;
    }

private:
    static constexpr std::string_view kNameSuffix = "/iterations:1/manual_time";

    std::map<CString, Cost> m_costs;
    bool m_failed = false;
};

Member Add(const CString& family, int size, std::function<Cost(int size)> measure)
{
    return {Format("%s/%d", family, size), [size, measure = std::move(measure)] { return measure(size); }};
}

// One round of a group: each member's cost, in the order of the members.
using RoundMeasure = std::function<std::vector<Cost>(int round)>;

struct GroupMeasure
{
    RoundMeasure measure;
    // Each round on the next processor, for a group whose round warms the caches itself before it measures.
    bool movesOn = false;
};

// What each group measures, by the group's name.
std::map<CString, GroupMeasure>& Groups()
{
    static std::map<CString, GroupMeasure> groups;
    return groups;
}

// Round after round, each on the same processor, or with `movesOn` each on the next. Returns each member's rounds.
std::vector<std::vector<Cost>> RunRounds(const RoundMeasure& measure, size_t members, int rounds, bool movesOn)
{
    std::vector<std::vector<Cost>> costs(members);
    std::optional<CHeldOnProcessor> held;
    for (int round = 0; round < rounds; ++round) {
        if (movesOn || !held) {
            held.reset();
            held.emplace(movesOn ? round : 0);
        }
        const std::vector<Cost> measured = measure(round);
        Require(measured.size() == members, "a round measured another number of members");
        for (size_t member = 0; member < members; ++member)
            costs[member].push_back(measured[member]);
    }
    return costs;
}

// A measurement leaves the heap, the caches and the library's own tables as it found them only in part, so that a
// group measured after others is measured in a process that differs with what ran before it, and its screen and its
// reference do not suffer from that alike. So each group runs in a fresh process (`--group=`), which starts the
// market and measures that group alone: the same in a whole run as alone. Returns each member's rounds.
std::vector<std::vector<Cost>> RunInFreshProcess(const CString& group, size_t members, int rounds)
{
    QStringList arguments{ToQt(CString(kGroupOption) + group),
                          ToQt(Format("%s%d", CString(kRepetitionsOption), rounds))};
    if (!g_replies.empty())
        arguments.push_back(ToQt(CString(kRepliesOption) + g_replies));
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    constexpr int kMostMilliseconds = 600'000;
    const bool finished = process.waitForFinished(kMostMilliseconds);
    const CString errors = FromQt(QString::fromUtf8(process.readAllStandardError()).trimmed());
    Require(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS,
            "the group's process failed: " + errors);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    Require(static_cast<size_t>(lines.size()) == members, "the group's process printed no figures");
    std::vector<std::vector<Cost>> costs;
    for (const QString& line : lines) {
        const QStringList numbers = line.split(' ', Qt::SkipEmptyParts);
        Require(!numbers.empty() && numbers.size() % 2 == 0, "the group's process printed no figures");
        std::vector<Cost> rounds;
        for (qsizetype number = 0; number < numbers.size(); number += 2)
            rounds.push_back({numbers[number].toDouble(), numbers[number + 1].toDouble()});
        costs.push_back(std::move(rounds));
    }
    return costs;
}

// In the process of `--group=`: the group's rounds, and for each member a line of "seconds heap" for every round.
int PrintGroupCosts(const CString& group)
{
    const auto found = Groups().find(group);
    if (found == Groups().end()) {
        std::cerr << "no group " << group << "\n";
        return EXIT_FAILURE;
    }
    try {
        for (const std::vector<Cost>& rounds :
             RunRounds(found->second.measure, MembersOfGroups().at(group).size(), g_rounds, found->second.movesOn)) {
            for (const Cost& cost : rounds)
                std::cout << Format("%.9f %.0f ", cost.seconds, cost.heapBytes);
            std::cout << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

// A grown screen's group and a pair measured together are each measured in this many processes, one after the other,
// each taking the command line's rounds, and their lines are read from the rounds of all of them. A process meets one
// of the virtual machine's two speeds for seconds to minutes at a time (see FastMomentsMedian), and the slow one
// moves these ratios: most grown screens' fills slow more than the floor (59 of 61 read higher, by up to a sixth, in
// the processes of twelve whole runs whose floor met it), and every pane's table of items more than its stream. The
// rounds of one process were of one speed as often as not, so that a line read whichever that process had met; the
// rounds of two are of the slow speed throughout only when both met it.
constexpr int kFastSpeedProcesses = 2;

// How a group is measured: `together`, a pair that one measurement takes; `processes`, how many processes, one after
// the other, measure its rounds.
struct GroupKind
{
    bool together = false;
    int processes = 1;
};

// Registers one group of rounds of the members of these names.
void RegisterGroup(const std::vector<CString>& names, RoundMeasure measure, GroupKind kind = {})
{
    const CString group = Join(names, "+");
    MembersOfGroups()[group] = names;
    const size_t count = names.size();
    Groups()[group] = {std::move(measure), kind.together};
    const auto run = [group, count, names, kind](benchmark::State& state) {
        for (auto _ : state) {
            try {
                std::vector<std::vector<Cost>> rounds(count);
                for (int process = 0; process < kind.processes; ++process) {
                    const std::vector<std::vector<Cost>> measured = RunInFreshProcess(group, count, g_rounds);
                    for (size_t member = 0; member < count; ++member)
                        rounds[member].insert(rounds[member].end(), measured[member].begin(), measured[member].end());
                }
                for (size_t member = 0; member < rounds.size(); ++member) {
                    const Cost fastest = FastestOf(rounds[member]);
                    if (member == 0)
                        state.SetIterationTime(fastest.seconds);
                    state.counters[SecondsCounter(member)] = fastest.seconds;
                    state.counters[HeapCounter(member)] = fastest.heapBytes;
                    RoundsOf()[names[member]] = rounds[member];
                }
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
            }
        }
    };
    benchmark::RegisterBenchmark(group.c_str(), run)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// Registers the members as one group, measured in turn, forwards and then backwards, so that each ratio divides
// figures taken side by side, under one load and after the same work. Returns the members' names.
std::vector<CString> AddGroup(std::vector<Member> members, int processes = 1)
{
    std::vector<CString> names;
    for (const Member& member : members)
        names.push_back(member.name);
    RegisterGroup(names,
                  [members = std::move(members)](int round) {
                      std::vector<Cost> costs(members.size());
                      for (size_t turn = 0; turn < members.size(); ++turn) {
                          const size_t member = round % 2 == 0 ? turn : members.size() - 1 - turn;
                          costs[member] = members[member].measure();
                      }
                      return costs;
                  },
                  {.processes = processes});
    return names;
}

// A measured figure and its reference, which one measurement takes together.
Pair AddTogether(const CString& measured, const CString& reference, std::function<std::pair<Cost, Cost>()> measure)
{
    RegisterGroup({measured, reference},
                  [measure = std::move(measure)](int /*round*/) {
                      const auto [first, second] = measure();
                      return std::vector<Cost>{first, second};
                  },
                  {.together = true, .processes = kFastSpeedProcesses});
    return {measured, reference, true};
}

Pair AddPair(Member measured, Member reference)
{
    const std::vector<CString> names = AddGroup({std::move(measured), std::move(reference)});
    return {names[0], names[1]};
}

constexpr int kGrowth = 10;

// A size against a tenth of it.
Pair AddGrowth(const CString& family, int size, const std::function<Cost(int size)>& measure)
{
    return AddPair(Add(family, size, measure), Add(family, size / kGrowth, measure));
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
// as many warrants; and each at 16,000 rows against the floor's fill of as many rows, which no change of ours moves.
std::vector<Ratio> ScreenGrowth(CSimulatedBroker& broker, const std::vector<CString>& screens)
{
    constexpr int kFewerRows = 2'000;
    constexpr int kMoreRows = 16'000;
    const auto floor = [](int rows) { return ShowAsFloor(ReplyOf(kFillHistory, rows), rows); };
    Ratio growth{.name = "screen_growth", .namesWorst = true};
    std::vector<Ratio> againstFloor;
    const auto add = [&](const CString& name, const std::function<Cost(int)>& fill) {
        const CString family = "grown_" + name;
        const std::vector<CString> names = AddGroup(
            {Add(family, kMoreRows, fill), Add(family, kFewerRows, fill), Add(family + "_floor", kMoreRows, floor)},
            kFastSpeedProcesses);
        growth.pairs.push_back({names[0], names[1]});
        static std::deque<CString> lineNames; // the ratios point at their names
        againstFloor.push_back({lineNames.emplace_back(family + "_vs_floor").c_str(), {{names[0], names[2]}}});
    };
    for (const CString& className : screens)
        add(className, [&broker, className](int rows) { return FillGrown(broker, className, rows); });
    const std::pair<const char*, WarrantPaneKind> panes[] = {{"CWarrViewL", WarrantPaneKind::AgentBuy},
                                                             {"CWarrViewR", WarrantPaneKind::AgentSell},
                                                             {"CWarrStockViewL", WarrantPaneKind::StockBuy},
                                                             {"CWarrStockViewR", WarrantPaneKind::StockSell},
                                                             {"CWarrStockViewL1", WarrantPaneKind::StockCombined},
                                                             {"CViewVorlWarrExpertBuyView", WarrantPaneKind::ExpertBuy},
                                                             {"CWarrFolderView", WarrantPaneKind::Folder}};
    for (const auto& [name, kind] : panes)
        add(name, [&broker, kind](int rows) { return ListWarrantPane(broker, kind, rows); });
    againstFloor.insert(againstFloor.begin(), std::move(growth));
    return againstFloor;
}

std::vector<Ratio> AddBenchmarks(CSimulatedBroker& broker)
{
    constexpr int kMostRows = 20'000;
    constexpr int kMostStocks = 2'000;
    constexpr int kMostOrders = 10'000;
    constexpr int kMostPositions = 10'000;
    // Enough work in each figure that what now and then falls into one round (a paint more, a posted message) is a
    // small part of it: a pane handles 10,000 changes in a few milliseconds.
    constexpr int kWarrantQuotes = 50'000;
    // A change and its paint cost a millisecond or two, and some paints cost more than others: the mean of many.
    constexpr int kPaintedChanges = 50;

    const auto fill = [&](const Screen& screen) { return [&](int rows) { return Fill(broker, screen, rows); }; };
    const auto compare = [&](const Screen& screen, const char* reference, Cost (*show)(const CString&, int)) {
        return AddPair(Add(screen.name, kComparedRows, fill(screen)),
                       Add(Format("%s_%s", screen.name, reference), kComparedRows,
                           [&screen, show](int rows) { return show(ReplyOf(screen, rows), rows); }));
    };
    const auto changePrice = [&](const char* family, Until until) {
        return AddGrowth(family, kMostStocks, [&broker, until](int size) { return ChangePrice(broker, size, until); });
    };

    // A warrant pane's stream of quote changes against a table of items; and one change, against a tenth of the rows.
    const auto warrantQuotes = [&broker](const char* family, WarrantPaneKind kind) {
        return AddTogether(
            Format("%s_quotes/%d", family, kWarrantRows), Format("%s_quotes_items/%d", family, kWarrantRows),
            [&broker, kind] { return ChangeQuotesBesideItems(broker, kind, kWarrantRows, kWarrantQuotes); });
    };
    const auto warrantGrowth = [&broker](const char* family, WarrantPaneKind kind) {
        return AddGrowth(Format("%s_quote", family), kWarrantRows, [&broker, kind](int rows) {
            return ChangeWarrantQuotes(broker, kind, rows, kPaintedChanges, true);
        });
    };

    const Pair history = compare(kFillHistory, "floor", ShowAsFloor);
    const Pair firstHistory =
        AddPair(Add("first_history", kComparedRows, [](int) { return MeasureInFreshProcess(kFirstOnScreen); }),
                Add("first_history_floor", kComparedRows, [](int) { return MeasureInFreshProcess(kFirstOnFloor); }));
    const Pair quotas = compare(kQuotas, "items", ShowAsItems);
    std::vector<Pair> fills;
    for (const Screen* screen :
         {&kFillHistory, &kStatement, &kDayTrading, &kHoldings, &kOrders, &kEstimate, &kHKOrders})
        fills.push_back(AddGrowth(screen->name, kMostRows, fill(*screen)));
    // The open interest also against the floor's fill of as many rows, in the same rounds.
    const std::vector<CString> openInterest =
        AddGroup({Add(kOpenInterest.name, kMostPositions, fill(kOpenInterest)),
                  Add(kOpenInterest.name, kMostPositions / kGrowth, fill(kOpenInterest)),
                  Add(Format("%s_floor", kOpenInterest.name), kMostPositions,
                      [](int rows) { return ShowAsFloor(ReplyOf(kFillHistory, rows), rows); })});
    fills.push_back({openInterest[0], openInterest[1]});
    return {{"history_vs_floor", {history}},
            {"first_history_vs_floor", {firstHistory}},
            {"records_vs_items", {quotas}},
            {"memory_vs_items", {quotas}, &Cost::heapBytes},
            {"fill_growth", fills},
            {"open_interest_vs_floor", {{openInterest[0], openInterest[2]}}},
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
    // The repetitions are the groups' rounds: Google Benchmark runs each group once.
    std::string_view first;
    CString group;
    CString roundsFile;
    std::vector<char*> arguments;
    for (char* argument : std::span(argv, argc)) {
        const std::string_view given = argument;
        if (given.starts_with(kFirstReplyOption))
            first = given.substr(kFirstReplyOption.size());
        else if (given.starts_with(kGroupOption))
            group = CString(given.substr(kGroupOption.size()));
        else if (given.starts_with(kRepetitionsOption))
            g_rounds = std::max(1, QByteArray(argument + kRepetitionsOption.size()).toInt());
        else if (given.starts_with(kRepliesOption))
            KeepGrownReplies(g_replies = CString(given.substr(kRepliesOption.size())));
        else if (given.starts_with(kRoundsOption))
            roundsFile = CString(given.substr(kRoundsOption.size()));
        else
            arguments.push_back(argument);
    }
    const bool measuresHere = !first.empty() || !group.empty();
    if (!measuresHere) {
        argc = static_cast<int>(arguments.size());
        std::ranges::copy(arguments, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return EXIT_FAILURE;
    }

    KeepFreedMemory();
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
    // The parent only starts the groups' processes; a group's process registers every screen's and measures its own.
    std::ranges::move(ScreenGrowth(broker, group.empty() ? FindSampleScreens(broker) : ListedScreens()),
                      std::back_inserter(ratios));
    if (!group.empty())
        return PrintGroupCosts(group);
    CBestReporter reporter;
    if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0 || reporter.HasFailed())
        return EXIT_FAILURE;
    if (!roundsFile.empty() && !WriteRounds(roundsFile))
        return EXIT_FAILURE;
    for (const Ratio& ratio : ratios) {
        if (const std::optional<RatioValue> value = reporter.ValueOf(ratio))
            std::cout << Format(ratio.namesWorst ? "%s %.2f %s\n" : "%s %.2f\n", ratio.name, value->value,
                                value->worst);
    }
    return EXIT_SUCCESS;
}

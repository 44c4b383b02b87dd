/*
 * Builds a tab's settings from a row of fields and sends them to the screen that Follow last
 * accepted. Follow adapts the visible fields and the kind box to that screen and, for an expert
 * screen, copies underlying and kind from its front tab. OpenTab then chooses by class between
 * folder criteria, stock filters, an expert filter and, failing those, a CWarrantArgv. The fields
 * are read at the moment of the click, so the widgets themselves are the panel's only store of
 * settings. Save and load send a message to the same view.
 */
#include "host/app/WarrantFilterPanel.h"

#include "framework/host/FolderCriteria.h"
#include "framework/host/WarrantMessages.h"
#include "framework/view/ViewBase.h"
#include "host/core/ExpertFilterTabs.h"
#include "host/core/StockFilterTabs.h"
#include "platform/base/QtText.h"
#include "platform/base/StringTable.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/trade/StockMgr.h"
#include "resources/common/Forms.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <span>

namespace {

// The screens that take the panel's filters, with the message of each.
struct FilterScreen
{
    const char* className;
};
constexpr FilterScreen kFilterScreens[] = {{"CViewVorlWarrantAgent"}, {"CViewVorlWarrFolder"}};
// Also listed in kFilterScreens, so that Follow accepts it; OpenTab gives it a path of its own.
constexpr const char* kFolderScreen = "CViewVorlWarrFolder";
// A folder's rows are priced at the best ask, one lot each, until the user says otherwise.
constexpr int kFolderBestAsk = 3;
constexpr int kFolderLots = 1;
// The kinds from the tables below that concern calls, one bought and one sold. A kind that is not
// listed here is treated as puts.
constexpr int kCallTabs[] = {1, 3};
// The caption is what the user sees; the number is kept as the box item's data and is what goes
// into the settings.
struct TabKind
{
    const char* caption;
    int kind;
};
constexpr TabKind kBuyKinds[] = {{"買進認購 BC", 1}, {"買進認售 BP", 2}};
constexpr TabKind kSellKinds[] = {{"賣出認購 SC", 3}, {"賣出認售 SP", 4}};
// The kinds that buy one kind and sell the other.
constexpr TabKind kSwitchKinds[] = {{"買認購賣認售 BC/SP", 5}, {"買認售賣認購 BP/SC", 6}};

// Close enough that the whole row fits beside the list of screens at the host's size.
constexpr int kFieldSpacing = 4;
// What an edit keeps on either side of its text, with its frame.
constexpr int kEditTextMargins = 2 * 6;

// These two go into the futures settings as multipliers, and only when the futures box is ticked.
constexpr int kStockFutureShares = 2000;
constexpr int kSmallStockFutureShares = 100;

// Appends without clearing, so several groups can be put in one after another. The number travels
// as item data, which lets Follow find a kind wherever it stands in the box.
void AddKinds(QComboBox& box, std::span<const TabKind> kinds)
{
    for (const TabKind& kind : kinds)
        box.addItem(kind.caption, kind.kind);
}

// The edit starts without a parent; adding it to the panel's layout makes the panel its owner.
QLineEdit* NewEdit(const char* text, int width)
{
    auto* edit = new QLineEdit(text);
    edit->setMaximumWidth(width);
    return edit;
}

} // namespace

CWarrantFilterPanel::CWarrantFilterPanel()
    : m_underlying(NewEdit("2330", 60)), m_kind(new QComboBox), m_issuers(NewEdit("1900,1901,1902,1903", 160)),
      m_totalCap(NewEdit("100", 60)), m_singleCap(NewEdit("20", 50)), m_levels(new QSpinBox),
      m_spreadHigh(NewEdit("3", 40)), m_ioc(new QCheckBox("IOC")), m_futures(new QCheckBox("含股期")),
      m_allAccounts(new QCheckBox("全部帳號")), m_allot(NewEdit("1", 40)), m_allotCaption(new QLabel("分配")),
      m_liquidity(new QCheckBox("L-")), m_withStock(new QCheckBox("含母股"))
{
    setObjectName("warrantFilter");
    // A first filling only: Follow clears the box and refills it for the screen at hand.
    AddKinds(*m_kind, kBuyKinds);
    AddKinds(*m_kind, kSellKinds);
    m_levels->setRange(1, 3);
    m_allot->setToolTip("1：平均分配；2;帳號;百分比;...：依比例分配");
    auto* open = new QPushButton("開啟分頁");
    auto* save = new QPushButton("儲存分頁");
    auto* load = new QPushButton("載入分頁");
    QObject::connect(open, &QPushButton::clicked, this, [this] { OpenTab(); });
    // m_view is tested at the click and not when connecting, because Follow changes it during the
    // panel's life.
    QObject::connect(save, &QPushButton::clicked, this, [this] {
        if (m_view)
            SendMessage(m_view->GetSafeHwnd(), WM_WARRANT_SAVE_TABS, kWarrantHostTag);
    });
    QObject::connect(load, &QPushButton::clicked, this, [this] {
        if (m_view)
            SendMessage(m_view->GetSafeHwnd(), WM_WARRANT_LOAD_TABS, 0);
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(kFieldSpacing);
    // Fields pass a null caption when they name themselves, as the check boxes do, or bring a
    // label of their own, as m_allot does with m_allotCaption, which Follow must be able to hide.
    const auto add = [layout](const char* caption, QWidget* field) {
        if (caption)
            layout->addWidget(new QLabel(caption));
        layout->addWidget(field);
    };
    add("標的", m_underlying);
    add(nullptr, m_kind);
    add("發行券商", m_issuers);
    // The longest text of the row takes room that is left over, up to its widest, before the gap at the end does;
    // the issuers that the panel starts with are always shown whole.
    layout->setStretchFactor(m_issuers, 1);
    // Measured from the starting text, so a longer default widens the minimum with it. This has to
    // come after the edit is filled.
    m_issuers->setMinimumWidth(m_issuers->fontMetrics().horizontalAdvance(m_issuers->text()) + kEditTextMargins);
    add("總金(萬)", m_totalCap);
    add("單金(萬)", m_singleCap);
    add("檔數", m_levels);
    add("價差比≦", m_spreadHigh);
    add(nullptr, m_ioc);
    add(nullptr, m_futures);
    add(nullptr, m_allAccounts);
    add(nullptr, m_allotCaption);
    add(nullptr, m_allot);
    add(nullptr, m_liquidity);
    add(nullptr, m_withStock);
    layout->addStretch();
    layout->addWidget(open);
    layout->addWidget(save);
    layout->addWidget(load);
    // Stays hidden until Follow meets a screen that takes filters.
    hide();
}

bool CWarrantFilterPanel::TakesFilters(const CString& className)
{
    // Three sources decide: the stock screens and the expert screens each have their own test, and
    // the table adds the rest. A screen missing from all three leaves the panel hidden.
    return TakesStockFilters(className) || TakesExpertFilters(className) ||
           std::ranges::any_of(kFilterScreens,
                               [&](const FilterScreen& screen) { return className == screen.className; });
}

void CWarrantFilterPanel::Follow(CViewBase* view)
{
    // A view of another kind is stored as null, so a set m_view also means that it takes filters.
    // The pointer is borrowed: call Follow again, with null or another view, before the view is
    // destroyed.
    m_view = view && TakesFilters(view->GetClassName()) ? view : nullptr;
    setVisible(m_view != nullptr);
    // What only the screens of one kind read.
    const bool byStock = m_view && TakesStockFilters(m_view->GetClassName());
    const bool expert = m_view && TakesExpertFilters(m_view->GetClassName());
    // Neither OpenStockTab nor OpenExpertTab reads any of these, so they are hidden for both kinds
    // of screen.
    for (QWidget* agentOnly : std::initializer_list<QWidget*>{m_ioc, m_futures, m_allAccounts, m_allotCaption, m_allot})
        agentOnly->setVisible(!byStock && !expert);
    m_liquidity->setVisible(byStock);
    m_withStock->setVisible(byStock);
    // An expert screen buys or sells as it is named: the panel offers only its side's kinds.
    const bool sells = expert && SellsExpertFilters(m_view->GetClassName());
    // Must be read before clear() empties the box; it is used below to select the same kind again
    // if the new screen offers it.
    const int chosen = m_kind->currentData().toInt();
    m_kind->clear();
    if (!sells)
        AddKinds(*m_kind, kBuyKinds);
    // An expert screen that sells gets just these kinds, one that buys just the ones above, and
    // other screens get both groups.
    if (!expert || sells)
        AddKinds(*m_kind, kSellKinds);
    if (m_view && TakesSwitchFilters(m_view->GetClassName()))
        AddKinds(*m_kind, kSwitchKinds);
    // findData gives -1 for a kind that is no longer offered, and the maximum turns that into the
    // first entry. With kind 3 chosen, moving to the expert buying screen leaves kinds 1 and 2, so
    // kind 1 is selected.
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(chosen)));
    // The panel reads the tab in front, so that the next tab starts from what is shown.
    if (const std::optional<warr_expert::WarrFilterInfo> front =
            expert ? FrontExpertFilter(m_view->GetSafeHwnd()) : std::nullopt) {
        // A front tab without an underlying leaves the edit as the user had it.
        if (!front->strUnderlying.empty())
            m_underlying->setText(ToQt(front->strUnderlying));
        // Overrides the kind restored above: a front tab of kind 4 on the selling screen, which
        // offers 3 and 4, selects the second entry.
        m_kind->setCurrentIndex(std::max(0, m_kind->findData(front->nKind)));
    }
}

namespace {

// The first stock account of the connected service; empty without one.
CString FirstStockAccountId()
{
    if (const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID())) {
        for (const TradeAccountRec& account : service->accounts) {
            if (account.marketKind == MarketKind::Stock)
                return account.accountId;
        }
    }
    return {};
}

} // namespace

void CWarrantFilterPanel::OpenTab()
{
    // Without an accepted screen there is nobody to send to, and the code below uses m_view
    // untested.
    if (!m_view)
        return;
    // Has to be asked before the end of the method: this class passes neither of the next two
    // tests by name alone, and would otherwise be sent a tab in place of folder criteria.
    if (m_view->GetClassName() == kFolderScreen) {
        SendFolderCriteria();
        return;
    }
    if (TakesStockFilters(m_view->GetClassName())) {
        OpenStockTab();
        return;
    }
    if (TakesExpertFilters(m_view->GetClassName())) {
        OpenExpertTab();
        return;
    }
    // toInt gives 0 for text that is not a whole number, so an empty cap goes out as 0. The
    // issuers keep their commas here, unlike in the stock and expert paths.
    CWarrantArgv argv{.underlying = FromQt(m_underlying->text().trimmed()),
                      .tabKind = m_kind->currentData().toInt(),
                      .immediateOrCancel = m_ioc->isChecked(),
                      .issuerIds = FromQt(m_issuers->text().trimmed()),
                      .issuerCaption = "發行券商",
                      .spreadHigh = FromQt(m_spreadHigh->text().trimmed()),
                      .totalCap = m_totalCap->text().toInt(),
                      .singleCap = m_singleCap->text().toInt(),
                      .priceLevels = m_levels->value(),
                      .allotText = FromQt(m_allot->text().trimmed()),
                      .stockFutures = m_futures->isChecked()};
    // The code is completed before the lookup, so "2330" is looked up as "2330.TW". If nothing is
    // found, the tab still opens, just without a name filled in here.
    if (const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(argv.underlying + ".TW"))
        argv.underlyingName = key->GetInfo().name;
    const CTradeServiceInterface* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    // The ticked box wins over a connected service: the account is then the text for all accounts,
    // along with the flag. With neither, the account is left as CWarrantArgv starts it.
    if (m_allAccounts->isChecked()) {
        argv.account = LoadStringById(IDS_ALL_ACCOUNTS);
        argv.allAccounts = true;
    } else if (service) {
        argv.account = FirstStockAccountId();
    }
    // One level count serves both sides: with 2 in the spin box, BoughtLevels and SoldLevels are
    // both 2. When unticked, the futures settings are left at their defaults.
    if (argv.stockFutures) {
        argv.futures[FuturesSetting::NearMonth] = 1;
        argv.futures[FuturesSetting::BoughtLevels] = argv.priceLevels;
        argv.futures[FuturesSetting::SoldLevels] = argv.priceLevels;
        argv.futures[FuturesSetting::Multiplier] = kStockFutureShares;
        argv.futures[FuturesSetting::SubtypeMultiplier] = kSmallStockFutureShares;
    }
    SendMessage(m_view->GetSafeHwnd(), WM_WARRANT_ADD_TAB, kWarrantHostTag, argv);
}

// Needs m_view to be set; OpenTab checks that before it gets here.
void CWarrantFilterPanel::SendFolderCriteria()
{
    const int tabKind = m_kind->currentData().toInt();
    constexpr int kCalls = 1;
    constexpr int kPuts = 2;
    // The side is dropped, because the criteria only tell calls from puts: kinds 1 and 3 both give
    // 1, kinds 2 and 4 both give 2.
    const bool calls = std::ranges::find(kCallTabs, tabKind) != std::end(kCallTabs);
    // Price type and volume come from the constants; caps, levels and spread are not part of the
    // criteria.
    FolderCriteria criteria{.brokerId = FromQt(m_issuers->text().trimmed()),
                            .warrantKind = calls ? kCalls : kPuts,
                            .buyPriceType = kFolderBestAsk,
                            .buyVolume = kFolderLots,
                            .symbol = FromQt(m_underlying->text().trimmed())};
    SendMessage(m_view->GetSafeHwnd(), WM_FOLDER_HOST_CRITERIA, kWarrantHostTag, criteria);
}

void CWarrantFilterPanel::OpenStockTab()
{
    // The issuers change their separator on the way: "1900,1901" becomes "1900;1901". The single
    // cap goes out as orderCap, and the spread is not sent to these screens.
    StockFilterChoice choice{.underlying = FromQt(m_underlying->text().trimmed()),
                             .kind = m_kind->currentData().toInt(),
                             .liquidity = m_liquidity->isChecked(),
                             .issuers = ReplaceAll(FromQt(m_issuers->text().trimmed()), ",", ";"),
                             .totalCap = m_totalCap->text().toInt(),
                             .orderCap = m_singleCap->text().toInt(),
                             .levels = m_levels->value(),
                             .withStock = m_withStock->isChecked(),
                             .account = FirstStockAccountId()};
    if (const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(choice.underlying + ".TW"))
        choice.underlyingName = key->GetInfo().name;
    // The view's class name goes along beside its handle, as in OpenExpertTab.
    SendStockFilter(m_view->GetSafeHwnd(), m_view->GetClassName(), MakeStockFilters(choice));
}

// The expert screens take the kind's calls or puts, bought or sold as the screen does.
void CWarrantFilterPanel::OpenExpertTab()
{
    // Only calls or puts is taken from the kind; MakeExpertFilter adds the side from the class
    // name. Kind 3 on the selling screen gives puts = false, from which MakeExpertFilter arrives
    // at 3 again.
    const bool calls = std::ranges::find(kCallTabs, m_kind->currentData().toInt()) != std::end(kCallTabs);
    ExpertFilterChoice choice{.underlying = FromQt(m_underlying->text().trimmed()),
                              .puts = !calls,
                              .issuers = ReplaceAll(FromQt(m_issuers->text().trimmed()), ",", ";"),
                              .totalCap = m_totalCap->text().toInt(),
                              .singleCap = m_singleCap->text().toInt(),
                              .levels = m_levels->value(),
                              .spreadHigh = FromQt(m_spreadHigh->text().trimmed()),
                              .account = FirstStockAccountId()};
    if (const std::optional<CStockKey> key = StockMgr()->GetNewStockKey(choice.underlying + ".TW"))
        choice.underlyingName = key->GetInfo().name;
    SendExpertFilter(m_view->GetSafeHwnd(), m_view->GetClassName(), MakeExpertFilter(m_view->GetClassName(), choice));
}

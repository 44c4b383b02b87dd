/*
 * Builds the main window inside the frame's widget and keeps tabs, screen list, filter panel and
 * frame in step. Each screen sits in a page of its own, and its parent widget is how OpenScreen
 * and the close button find the tab. Whatever changes the front tab ends in OnTabChanged, which
 * tells the other parts which view is active. Hand-overs reach OnHandover from the frame; it lists
 * them, and for a link FollowLink opens the target screen and passes on the orders.
 */
#include "host/app/HostWindow.h"

#include "host/app/HandoverList.h"
#include "host/app/ScreenList.h"
#include "host/app/WarrantFilterPanel.h"
#include "host/core/LiveScreen.h"
#include "platform/base/QtText.h"
#include "platform/trade/DealMgr.h"
#include "simulator/OrderBook.h"
#include "simulator/SimulatedBroker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr QSize kWindowSize{1440, 860};
constexpr QSize kCloseButtonSize{18, 18};
constexpr int kHandoverListHeight = 130;
constexpr QMargins kBannerMargins{14, 7, 10, 7};
constexpr int kBannerSpacing = 12;

constexpr char kBannerStyle[] = R"(
    #banner { background: #17335c; }
    QLabel { color: #c5d3e8; }
    #product { color: white; font-size: 16px; font-weight: bold; }
    #badge { color: #4a3200; background: #ffd166; border-radius: 3px; padding: 1px 8px; font-weight: bold; }
)";

// The object name is what selectors such as #product and #badge in the banner's style sheet match.
QLabel* NewLabel(const char* name, const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

// A tab's page: the screen, under the filter panel while that belongs to it.
QWidget* NewPage(QWidget& screen)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&screen, 1);
    // The page goes with its screen, which the frame deletes when it closes it.
    QObject::connect(&screen, &QObject::destroyed, page, &QObject::deleteLater);
    return page;
}

// The screen is always the page's last item.
QWidget* ScreenOf(const QWidget& page)
{
    // With the filter panel above it the screen is item 1 of 2, otherwise item 0 of 1. An empty
    // layout gives null.
    const QLayout* layout = page.layout();
    return layout && layout->count() > 0 ? layout->itemAt(layout->count() - 1)->widget() : nullptr;
}

// The larger part takes the room that the window gains.
QSplitter* NewSplitter(Qt::Orientation orientation, QWidget* first, QWidget* second, QList<int> sizes)
{
    auto* splitter = new QSplitter(orientation);
    splitter->addWidget(first);
    splitter->addWidget(second);
    splitter->setChildrenCollapsible(false);
    // Only one part gets a stretch factor: sizes of 860 and 130 pick the first, a narrow list
    // beside a wide desk the second.
    splitter->setStretchFactor(sizes.first() > sizes.last() ? 0 : 1, 1);
    splitter->setSizes(sizes);
    return splitter;
}

} // namespace

CHostWindow::CHostWindow(HostSettings settings, CSimulatedBroker& broker)
    : m_broker(broker), m_frame(std::move(settings), broker)
{
    CTradeServiceInterface& service = *DealMgr()->GetTradeService(Customer::kServiceId);
    // The notices at the foot of screens, and the pages that screens read under a fixed id.
    for (const std::vector<ScreenSettings>* entries : {&m_frame.Settings().screens, &m_frame.Settings().otherIds}) {
        // When two entries share a footer id, the later text replaces the earlier one, so otherIds
        // prevail over the screens.
        for (const ScreenSettings& entry : *entries) {
            if (entry.footer)
                service.footers[entry.footerId] = *entry.footer;
        }
    }

    // Both lists are made before the areas below: MakeHandoverPanel puts m_handovers into its
    // layout, and OnTabChanged marks the front screen in m_screens.
    m_screens = new CScreenList(m_frame.Settings(), [this](const CString& className) { OpenScreen(className); });
    m_handovers = new CHandoverList([this](const COrder& order) { m_frame.GetTradeBar()->SetOrder(order); },
                                    [&broker] { return broker.ServerNow(); });
    m_frame.SetHandoverListener([this](const Handover& handover) { OnHandover(handover); });

    auto* desk = new QWidget;
    auto* deskLayout = new QVBoxLayout(desk);
    deskLayout->setContentsMargins({});
    deskLayout->setSpacing(0);
    // The two helpers may be called in either order, as neither uses what the other makes. The
    // splitter takes the sizes as proportions, 860 to 130, so the hand-over list gets about 13% of
    // the height.
    deskLayout->addWidget(
        NewSplitter(Qt::Vertical, MakeScreenArea(), MakeHandoverPanel(), {kWindowSize.height(), kHandoverListHeight}),
        1);
    deskLayout->addWidget(m_frame.GetTradeBar()->GetWidget());
    m_handoverPanel->hide();

    auto* layout = new QVBoxLayout(&Widget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(MakeBanner());
    // The list gets the width it asks for and the desk the rest of 1440: a hint of 240 leaves
    // 1200.
    const int listWidth = m_screens->sizeHint().width();
    layout->addWidget(NewSplitter(Qt::Horizontal, m_screens, desk, {listWidth, kWindowSize.width() - listWidth}), 1);

    Widget().setWindowTitle("qvTradeView - 模擬券商 (simulated broker)");
    Widget().resize(kWindowSize);
    ShowConnection();
}

CHostWindow::~CHostWindow()
{
    // The tabs go one by one with the frame, and by then there is nothing to tell.
    m_tabs->blockSignals(true);
}

QWidget* CHostWindow::MakeBanner()
{
    m_connection = NewLabel("connection");
    m_switch = new QPushButton;
    m_switch->setObjectName("switch");
    QObject::connect(m_switch, &QPushButton::clicked, [this] {
        // The click asks for the opposite of the broker's present state. The texts are then read
        // back from the broker, so they show the state reached and not the one requested.
        m_frame.SetConnected(!m_broker.IsConnected());
        ShowConnection();
    });

    auto* banner = new QWidget;
    banner->setObjectName("banner");
    banner->setStyleSheet(kBannerStyle);
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(kBannerMargins);
    layout->setSpacing(kBannerSpacing);
    layout->addWidget(NewLabel("product", "qvTradeView"));
    layout->addWidget(NewLabel("badge", "模擬券商"), 0, Qt::AlignVCenter);
    layout->addWidget(NewLabel("notice", "帳戶與行情均為虛構，委託不會送往任何市場"), 1);
    layout->addWidget(m_connection);
    layout->addWidget(m_switch);
    return banner;
}

QWidget* CHostWindow::MakeScreenArea()
{
    m_tabs = new QTabWidget;
    m_tabs->setDocumentMode(true);
    m_tabs->setMovable(true);
    QObject::connect(m_tabs, &QTabWidget::currentChanged, [this] { OnTabChanged(); });

    QLabel* hint = NewLabel("hint", "請從左側清單選擇畫面");
    hint->setAlignment(Qt::AlignCenter);
    hint->setForegroundRole(QPalette::PlaceholderText);

    // OnTabChanged switches by position: 0 is the hint, 1 the tabs.
    m_area = new QStackedWidget;
    m_area->addWidget(hint);
    m_area->addWidget(m_tabs);
    // A warrant screen starts from the filter panel, which stands in its page under the tabs: the tabs stay where
    // they are whichever screen is in front.
    m_warrantFilters = new CWarrantFilterPanel;
    // The panel becomes a child of the stack but not one of its pages, so it leaves those
    // positions alone and stays out of sight until a page takes it.
    m_warrantFilters->setParent(m_area);
    m_warrantFilters->hide();
    return m_area;
}

void CHostWindow::ShowConnection()
{
    const bool connected = m_broker.IsConnected();
    m_connection->setText(connected ? "<font color='#5fe08b'>●</font> 已連線"
                                    : "<font color='#ff7a70'>●</font> 未連線");
    // The label tells the present state, the button what a click will do.
    m_switch->setText(connected ? "中斷連線" : "連線");
}

CViewBase& CHostWindow::OpenScreen(const CString& className)
{
    // A class has at most one tab here: a screen that is already open comes to the front and is
    // returned as it is.
    if (CViewBase* open = m_frame.FindView(className)) {
        m_tabs->setCurrentWidget(open->GetWidget()->parentWidget());
        return *open;
    }
    return m_frame.OpenView(className, [&](CViewBase& view) {
        const QString name = ToQt(m_frame.Settings().Screen(className).name);
        // The first tab becomes current as soon as it is added, so OnTabChanged already runs
        // within this call. For later tabs it is setCurrentIndex that triggers it.
        const int index = m_tabs->addTab(NewPage(*view.GetWidget()), name);
        m_tabs->tabBar()->setTabButton(index, QTabBar::RightSide, MakeCloseButton(view));
        m_tabs->setCurrentIndex(index);
    });
}

void CHostWindow::OnTabChanged()
{
    QWidget* page = m_tabs->currentWidget();
    const QWidget* screen = page ? ScreenOf(*page) : nullptr;
    // The cast holds because OpenScreen puts nothing but the widgets of views into pages. With no
    // tab left the view is null; the steps below then show the hint, park the panel, clear the
    // mark and leave the frame without an active view.
    auto* view = screen ? static_cast<CViewBase*>(WindowOf(*screen)) : nullptr;
    m_area->setCurrentIndex(view ? 1 : 0);
    PlaceFilterPanel(view ? page : m_area);
    m_warrantFilters->Follow(view);
    m_screens->Mark(view ? view->GetClassName() : CString());
    m_frame.ActivateView(view);
}

QWidget* CHostWindow::MakeCloseButton(CViewBase& view)
{
    auto* button = new QToolButton;
    button->setText("×");
    button->setToolTip("關閉");
    button->setAutoRaise(true);
    button->setFixedSize(kCloseButtonSize);
    // The index is looked up at the click, since tabs can be moved. Removing the tab first brings
    // the next one to the front and activates its view while this one still exists. CloseView
    // comes last because the page is deleted along with its screen.
    QObject::connect(button, &QToolButton::clicked, [this, &view] {
        QWidget* page = view.GetWidget()->parentWidget();
        m_tabs->removeTab(m_tabs->indexOf(page));
        // The panel outlives the page of the last tab.
        if (m_warrantFilters->parentWidget() == page)
            PlaceFilterPanel(m_area);
        m_frame.CloseView(view);
    });
    return button;
}

void CHostWindow::PlaceFilterPanel(QWidget* holder)
{
    QWidget* before = m_warrantFilters->parentWidget();
    if (before == holder)
        return;
    // The old layout has to let go of the panel before it moves; the stack's layout never held it,
    // so there this changes nothing.
    if (before && before->layout())
        before->layout()->removeWidget(m_warrantFilters);
    // Position 0 puts the panel above the screen and keeps the screen last, as ScreenOf expects.
    // Back in the stack it is only reparented, which in Qt also hides it.
    if (auto* layout = holder == m_area ? nullptr : qobject_cast<QBoxLayout*>(holder->layout()))
        layout->insertWidget(0, m_warrantFilters);
    else
        m_warrantFilters->setParent(holder);
}

QWidget* CHostWindow::MakeHandoverPanel()
{
    m_handoverPanel = new QWidget;
    auto* layout = new QVBoxLayout(m_handoverPanel);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto* band = new QHBoxLayout;
    band->addWidget(new QLabel("轉交下單的委託"), 1);
    auto* fold = new QToolButton;
    fold->setObjectName("handoverFold");
    fold->setText("收合");
    fold->setCheckable(true);
    auto* close = new QToolButton;
    close->setObjectName("handoverClose");
    close->setText("關閉");
    band->addWidget(fold);
    band->addWidget(close);
    // The band must be the layout's first item, because the fold handler measures item 0 to learn
    // the folded height.
    layout->addLayout(band);
    layout->addWidget(m_handovers, 1);
    QObject::connect(fold, &QToolButton::toggled, m_handoverPanel, [this, fold](bool folded) {
        m_handovers->setVisible(!folded);
        fold->setText(folded ? "展開" : "收合");
        // Folded, the band alone keeps its place under the screens, which take the rest; unfolded, the list gets
        // back the height that it had.
        auto* splitter = qobject_cast<QSplitter*>(m_handoverPanel->parentWidget());
        if (!splitter)
            return;
        const QList<int> sizes = splitter->sizes();
        // The total is taken anew each time, so a window resized while folded changes only the
        // screens' share. With sizes of 600 and 130 and a band of 30, folding stores 130 and sets
        // 700 and 30; unfolding sets 600 and 130 again.
        const int total = sizes.value(0) + sizes.value(1);
        const int height = folded ? m_handoverPanel->layout()->itemAt(0)->sizeHint().height() : m_unfoldedHeight;
        if (folded)
            m_unfoldedHeight = sizes.value(1);
        splitter->setSizes({total - height, height});
    });
    // Closing only hides the panel: the rows, the waiting orders and the folded state are kept for
    // the next time it is shown.
    QObject::connect(close, &QToolButton::clicked, m_handoverPanel, [this] { m_handoverPanel->hide(); });
    return m_handoverPanel;
}

void CHostWindow::OnHandover(const Handover& handover)
{
    // A hand-over that is not listed leaves a closed panel closed, but can still have an effect
    // below, as FrontTab does.
    if (m_handovers->Add(handover))
        m_handoverPanel->show();
    if (handover.kind == HandoverKind::FrontTab)
        m_warrantFilters->Follow(m_frame.GetActiveView());
    else if (handover.kind == HandoverKind::OpenLink)
        FollowLink(handover.code, {});
    else if (handover.kind == HandoverKind::LinkOrders && !handover.orders.empty())
        FollowLink(handover.orders.front().linkKind, handover.orders);
}

void CHostWindow::FollowLink(int linkKind, const std::vector<COrder>& orders)
{
    const std::vector<ScreenSettings>& screens = m_frame.Settings().screens;
    // A screen without a link kind holds an empty optional and so never matches. If several share
    // a kind, the first in the settings is taken; if none has it, the link is dropped.
    const auto target = std::ranges::find(screens, std::optional(linkKind), &ScreenSettings::linkKind);
    if (target == screens.end())
        return;
    const CViewBase& view = OpenScreen(CString(target->className));
    // The opened view gets the orders as a message, whether it is new or was open before. OpenLink
    // brings no orders, so it only puts the screen in front.
    if (!orders.empty())
        PostMessage(view.GetSafeHwnd(), WM_HOST_ORDER, HostOrderCommand::OpenLinkedScreen, orders);
}

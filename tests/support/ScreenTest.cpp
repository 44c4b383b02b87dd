/*
 * Runs a whole host frame against a simulated broker and works it as a user would. An action looks
 * its control up by id in the current scope, checks that the user could reach it, acts, and then
 * settles, so that a test sees the finished result on the next line. A control that is missing, of
 * the wrong kind or out of reach throws, which ends the test. Readers such as Text and Items skip
 * the reach check and also work on hidden controls.
 */
#include "tests/support/ScreenTest.h"

#include "host/core/ConfigFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/QtText.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/trade/DealMgr.h"
#include "platform/ui/HtmlMessageWnd.h"

#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>
#include <qtestkeyboard.h>
#include <stdexcept>

namespace {

constexpr QSize kViewSize{1240, 640};
// Names the folder where a run keeps the screenshots that its tests take.
constexpr const char* kScreenshotFolderVariable = "QV_TEST_SCREENSHOTS";

// Gives each test a user folder, a clock and a trade platform that no other test has touched.
class CFreshPlatform
{
public:
    CFreshPlatform()
    {
        SetUserDataFolder(FromQt(m_folder.path()));
        Clock::Freeze(CTime::FromNumbers(ScreenTest::kToday, ScreenTest::kStartTime).value());
        ResetTradePlatform();
    }

    // The platform is reset while the test's folder is still in use. The folder itself is deleted
    // only after this body, when no setting points to it any more.
    ~CFreshPlatform()
    {
        ResetTradePlatform();
        SetUserDataFolder(m_previousFolder);
    }

private:
    // Initialised before the constructor body switches folders, so it holds the one to go back to.
    CString m_previousFolder = UserDataFolder();
    QTemporaryDir m_folder;
};

[[noreturn]] void FailControl(ControlId control, const CString& problem)
{
    throw std::logic_error(Format("control %d %s", control, problem));
}

// Views that host other views can have an id several times; the one on show is meant.
QWidget* FindIn(const QWidget& window, ControlId control)
{
    // A control's object name is its id in decimal digits.
    const QList<QWidget*> found = window.findChildren<QWidget*>(QString::number(static_cast<int>(control)));
    // Visibility is judged relative to the window, so this also works while the window itself is
    // not shown. Without a shown match the first hidden one is returned, or null if there is none.
    const auto shown = std::ranges::find_if(found, [&](const QWidget* each) { return each->isVisibleTo(&window); });
    return shown != found.end() ? *shown : found.value(0);
}

// Sends each character as its own key event carrying the text, so that Chinese can be typed too
// and the field's validator sees every character. An empty text just clears the field.
void TypeInto(QLineEdit& edit, const CString& text)
{
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar character : ToQt(text))
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

} // namespace

// Lets googletest print parameters readably, as in {"2330", 1000, unset}. The quotes tell the text
// "1" from the number 1, and an empty text from a value that is not set.
void PrintTo(const ITSParam& params, std::ostream* out)
{
    Texts texts;
    for (const ITSParam::Value& value : params.GetValues()) {
        // One text is added per pass, so the size is the index of the current value.
        const CString text = params.GetTextAt(texts.size());
        texts.push_back(std::holds_alternative<CString>(value) ? '"' + text + '"' : text.empty() ? "unset" : text);
    }
    *out << '{' << Join(texts, ", ") << '}';
}

// The order of the members matters: the host is built last, on the fresh platform and with a
// reference to the broker, and is destroyed first, while both still exist.
struct ScreenTest::Surroundings
{
    CFreshPlatform platform;
    CSimulatedBroker broker;
    CHostFrame host{LoadHostSettings(ConfigFolder()), broker};
};

ScreenTest::ScreenTest() : m_surroundings(std::make_unique<Surroundings>())
{
    Host().SetHandoverListener([this](const Handover& handover) { m_handovers.push_back(handover); });
    // The views lie on top of each other, and the trade bar under them.
    QWidget& bar = *Host().GetTradeBar()->GetWidget();
    // The bar starts at y = 640, just below the views, and the host is made taller by the bar's
    // height to hold both.
    bar.setGeometry({QPoint(0, kViewSize.height()), QSize(kViewSize.width(), bar.sizeHint().height())});
    Host().GetWidget()->resize(kViewSize + QSize(0, bar.height()));
    Host().ShowWindow(true);
}

// Defined here because the unique_ptr needs the complete Surroundings, which only this file has.
ScreenTest::~ScreenTest() = default;

CSimulatedBroker& ScreenTest::Broker()
{
    return m_surroundings->broker;
}

CHostFrame& ScreenTest::Host()
{
    return m_surroundings->host;
}

void ScreenTest::SetConfig(ConfigKey key, int value)
{
    Settings().everyScreen.numbers[key] = value;
}

void ScreenTest::SetConfig(ConfigKey key, const CString& text)
{
    Settings().everyScreen.texts[key] = text;
}

CString ScreenTest::UserFile(const CString& name) const
{
    return JoinPath(UserDataFolder(), name);
}

// The view data is stored before the view is created. The callback records the view, which Close
// relies on, and places it inside the host at the common size.
CViewBase& ScreenTest::Open(const CString& className, std::optional<DWORD> viewData)
{
    if (viewData)
        Settings().Screen(className).viewData = *viewData;
    CViewBase& opened = Host().OpenView(className, [this](CViewBase& view) {
        m_views.push_back(&view);
        view.GetWidget()->setParent(Host().GetWidget());
        view.GetWidget()->setGeometry({QPoint(), kViewSize});
    });
    Settle();
    return opened;
}

CViewBase& ScreenTest::ActiveView()
{
    if (!Host().GetActiveView())
        throw std::logic_error("no view is open");
    return *Host().GetActiveView();
}

void ScreenTest::Activate(CViewBase& view)
{
    Host().ActivateView(&view);
    Settle();
}

void ScreenTest::Hide()
{
    ActiveView().ShowWindow(false);
    Settle();
}

void ScreenTest::Show()
{
    ActiveView().ShowWindow(true);
    Settle();
}

// Afterwards the most recently opened of the remaining views becomes active, whichever was active
// before: with A, B and C open, closing A activates C. After the last one there is no active view,
// and Scope falls back to the trade bar.
void ScreenTest::Close()
{
    CViewBase& view = ActiveView();
    // Removed first, so that the list never holds a closed view when the next one is chosen.
    std::erase(m_views, &view);
    Host().CloseView(view);
    Host().ActivateView(m_views.empty() ? nullptr : m_views.back());
    Settle();
}

void ScreenTest::Connect()
{
    Host().SetConnected(true);
    Settle();
}

void ScreenTest::Disconnect()
{
    Host().SetConnected(false);
    Settle();
}

// Every action ends here. A screen that does not become idle throws instead of leaving the test to
// read a half-finished state.
void ScreenTest::Settle()
{
    if (!RunUntilIdle(Broker()))
        throw std::runtime_error("the screen does not settle");
}

// Moves the frozen clock in one step, without waiting in real time.
void ScreenTest::Advance(std::int64_t milliseconds)
{
    Clock::Advance(milliseconds);
    Settle();
}

// A modal dialog comes first, so the same calls act on the dialog when they run inside OnDialog.
QWidget& ScreenTest::Scope()
{
    if (QWidget* dialog = QApplication::activeModalWidget())
        return *dialog;
    return Host().GetActiveView() ? *ActiveView().GetWidget() : *Host().GetTradeBar()->GetWidget();
}

// The trade bar is searched as well, even while a dialog or view is in scope. If both have the id,
// the one in scope wins.
QWidget* ScreenTest::FindWidget(ControlId control)
{
    QWidget* widget = FindIn(Scope(), control);
    return widget ? widget : FindIn(*Host().GetTradeBar()->GetWidget(), control);
}

QWidget& ScreenTest::Widget(ControlId control)
{
    QWidget* widget = FindWidget(control);
    if (!widget)
        FailControl(control, "does not exist");
    return *widget;
}

template <class Kind>
Kind& ScreenTest::WidgetAs(ControlId control)
{
    auto* widget = qobject_cast<Kind*>(&Widget(control));
    if (!widget)
        FailControl(control, CString("is no ") + Kind::staticMetaObject.className());
    return *widget;
}

// Qt lets code change hidden and disabled widgets, so without this check a test could do what no
// user can. A widget also counts as hidden or disabled when its parent is.
template <class Kind>
Kind& ScreenTest::Reachable(ControlId control)
{
    Kind& widget = WidgetAs<Kind>(control);
    if (!widget.isVisible() || !widget.isEnabled())
        FailControl(control, widget.isVisible() ? "is disabled" : "is hidden");
    return widget;
}

void ScreenTest::Click(ControlId control)
{
    Reachable<QAbstractButton>(control).click();
    Settle();
}

void ScreenTest::Select(ControlId combo, const CString& text)
{
    const int index = WidgetAs<QComboBox>(combo).findText(ToQt(text));
    if (index < 0)
        FailControl(combo, "has no item " + text + " among " + Join(Items(combo), "|"));
    Select(combo, index);
}

void ScreenTest::Select(ControlId combo, int index)
{
    auto& box = Reachable<QComboBox>(combo);
    if (index < 0 || index >= box.count())
        FailControl(combo, "has no such item among " + Join(Items(combo), "|"));
    PickComboItem(box, index);
    Settle();
}

void ScreenTest::SelectAccount(const CString& accountId, ControlId combo)
{
    Select(combo, FindAccountItem(WidgetAs<QComboBox>(combo), accountId));
}

void ScreenTest::Query(const CString& accountId)
{
    // An empty id keeps the account that is already selected.
    if (!accountId.empty())
        SelectAccount(accountId);
    Click(IDC_QUERY);
}

void ScreenTest::Type(ControlId edit, const CString& text)
{
    TypeInto(Reachable<QLineEdit>(edit), text);
    Settle();
}

void ScreenTest::PressKey(ControlId control, Qt::Key key)
{
    QTest::keyClick(&Reachable<QWidget>(control), key);
    Settle();
}

void ScreenTest::SetDate(ControlId picker, int yyyymmdd)
{
    // A number that is no calendar date, such as 20240230, gives an invalid date and fails here.
    const QDate date = QDate::fromString(QString::number(yyyymmdd), "yyyyMMdd");
    if (!date.isValid())
        FailControl(picker, Format("cannot show %d", yyyymmdd));
    Reachable<QDateEdit>(picker).setDate(date);
    Settle();
}

// Only queues the click, so it must be called before the action that opens the dialog.
void ScreenTest::AcceptDialog()
{
    OnDialog([this] { Click(IDC_OK); });
}

CString ScreenTest::Text(ControlId control)
{
    const QWidget& widget = Widget(control);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return FromQt(button->text().replace("&&", "&"));
    // Labels and line edits have a "text" property, a combo box has "currentText". A widget with
    // neither gives an invalid variant and fails below.
    const QVariant text = widget.property(qobject_cast<const QComboBox*>(&widget) ? "currentText" : "text");
    if (!text.isValid())
        FailControl(control, "has no text");
    return FromQt(text.toString());
}

Texts ScreenTest::Items(ControlId combo)
{
    const auto& box = WidgetAs<QComboBox>(combo);
    Texts items;
    for (int index = 0; index < box.count(); ++index)
        items.push_back(FromQt(box.itemText(index)));
    return items;
}

bool ScreenTest::IsEnabled(ControlId control)
{
    return Widget(control).isEnabled();
}

bool ScreenTest::IsChecked(ControlId control)
{
    return WidgetAs<QAbstractButton>(control).isChecked();
}

// A missing control is simply not shown and does not throw. A widget squeezed to a maximum height
// of 0 is still visible to Qt, hence the last condition.
bool ScreenTest::IsShown(ControlId control)
{
    const QWidget* widget = FindWidget(control);
    return widget && widget->isVisible() && widget->maximumHeight() > 0;
}

// Without an id, the first shown grid in scope is meant; a grid named by id need not be shown. The
// driver settles through this object and must not outlive it.
CGridDriver ScreenTest::Grid(ControlId control)
{
    const std::vector<QTableView*> shown = ShownGrids(Scope());
    if (control == ControlId::None && shown.empty())
        throw std::logic_error("no grid is shown");
    return {control == ControlId::None ? *shown.front() : WidgetAs<QTableView>(control), [this] { Settle(); }};
}

// Unlike Grid, this returns no rows when no list is shown, so a test can check that there is none.
TextRows ScreenTest::List(ControlId control)
{
    if (control != ControlId::None)
        return ReadRows(WidgetAs<QTableView>(control), false);
    const std::vector<QTableView*> shown = ShownLists(Scope());
    return shown.empty() ? TextRows() : ReadRows(*shown.front(), false);
}

QWidget* ScreenTest::FindPage(ControlId control)
{
    return control == ControlId::None ? ShownPage(Scope()) : &Widget(control);
}

CString ScreenTest::Page(ControlId control)
{
    const QWidget* page = FindPage(control);
    return page ? PageSource(*page) : CString();
}

CString ScreenTest::PageText(ControlId control)
{
    const QWidget* widget = FindPage(control);
    const auto* page = widget ? dynamic_cast<const CHtmlMessageWnd*>(WindowOf(*widget)) : nullptr;
    if (!page || !RunUntil([page] { return !page->IsLoading(); }))
        throw std::runtime_error("no page has loaded");
    // Shared with the callback, which may still run after the wait below has given up and this
    // function has been left.
    const auto text = std::make_shared<std::optional<CString>>();
    page->ReadPageText([text](const CString& shown) { *text = shown; });
    RunUntil([&] { return text->has_value(); });
    // Throws if the text has not arrived.
    return text->value();
}

void ScreenTest::Screenshot(const CString& name)
{
    Settle();
    const QString asked = qEnvironmentVariable(kScreenshotFolderVariable);
    if (!asked.isEmpty() && !QDir().mkpath(asked))
        ADD_FAILURE() << "cannot make " << asked.toStdString();
    // Without the variable the picture goes to the test's own user folder and is deleted with it;
    // the test then only proves that it can be written.
    const CString file = JoinPath(asked.isEmpty() ? UserDataFolder() : FromQt(asked), name);
    EXPECT_TRUE(SaveScreenshot(Scope(), file)) << "cannot write " << file;
}

// One line per request, oldest first: the service, then its accounts, each after a space.
Texts DescribeRequests(const CSimulatedBroker& broker)
{
    Texts requests;
    for (const auto& request : broker.GetRequests()) {
        CString line = request->GetService();
        for (const KXP_ACCOUNT_INFO& account : request->GetAccounts())
            line += " " + account.accountId;
        requests.push_back(line);
    }
    return requests;
}

Texts ScreenTest::RequestedServices()
{
    Texts services;
    for (const auto& request : Broker().GetRequests())
        services.push_back(request->GetService());
    return services;
}

const ITSRequest& ScreenTest::LastRequest()
{
    // The messages are added because they often tell why the screen sent nothing.
    if (Broker().GetRequests().empty())
        throw std::logic_error("no request was sent; messages: " + Join(Messages(), "|"));
    return *Broker().GetRequests().back();
}

Texts ScreenTest::LastAccounts()
{
    Texts accounts;
    for (const KXP_ACCOUNT_INFO& account : LastRequest().GetAccounts())
        accounts.push_back(account.accountId);
    return accounts;
}

const Handover& ScreenTest::LastHandover(HandoverKind kind) const
{
    // Searches from the newest back, so earlier handovers of the same kind are passed over.
    const auto found = std::ranges::find(m_handovers.rbegin(), m_handovers.rend(), kind, &Handover::kind);
    if (found == m_handovers.rend())
        throw std::logic_error("nothing of that kind was handed to the host; messages: " + Join(Messages(), "|"));
    return *found;
}

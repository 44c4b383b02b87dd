#include "platform/ui/HtmlMessageWnd.h"

#include "platform/base/QtText.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/StandardDialogs.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QWebEngineCertificateError>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <map>

namespace {

constexpr char kPageProperty[] = "qvPage";

bool IsWebUrl(const QUrl& url)
{
    return IsWebAddress(url.toEncoded().toStdString());
}

// A page given as HTML text is served under an address of this scheme, one for each window: a data address, which
// setHtml makes, holds no more than about 2 MB, and a longer page would stay blank and never finish loading.
constexpr char kTextScheme[] = "qvtext";

// The scheme is known to the browser before it starts, which is the only time it can learn one.
[[maybe_unused]] const bool g_textSchemeRegistered = [] {
    QWebEngineUrlScheme scheme(kTextScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
}();

bool IsTextUrl(const QUrl& url)
{
    return url.scheme() == kTextScheme;
}

// Serves the HTML text that each window was given last; nothing else, and nothing to a page's own requests.
class CTextPages : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    QUrl Keep(const QString& window, QByteArray html)
    {
        m_pages[window] = std::move(html);
        QUrl url;
        url.setScheme(kTextScheme);
        url.setPath(window);
        return url;
    }

    void Forget(const QString& window) { m_pages.erase(window); }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const auto found = m_pages.find(job->requestUrl().path());
        if (found == m_pages.end() || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(found->second);
        body->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", body);
    }

private:
    std::map<QString, QByteArray> m_pages;
};

// One profile serves all open pages, so that a sign-in holds across screens. It goes with the last of them.
std::shared_ptr<QWebEngineProfile> SharedProfile()
{
    static std::weak_ptr<QWebEngineProfile> shared;
    std::shared_ptr<QWebEngineProfile> profile = shared.lock();
    if (!profile) {
        shared = profile = std::make_shared<QWebEngineProfile>(); // without a name it is off the record
        QWebEngineSettings* settings = profile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        settings->setDefaultTextEncoding("utf-8");
        profile->installUrlSchemeHandler(kTextScheme, new CTextPages(profile.get()));
    }
    return profile;
}

// The profile owns the one handler that it was given.
CTextPages& TextPagesOf(const QWebEngineProfile& profile)
{
    return *static_cast<CTextPages*>(profile.findChild<QWebEngineUrlSchemeHandler*>());
}

class CBrokerPage : public QWebEnginePage
{
public:
    CBrokerPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
    {
        connect(this, &QWebEnginePage::certificateError,
                [](QWebEngineCertificateError error) { error.rejectCertificate(); });
        // There is no second window: a link that asks for one opens here.
        connect(this, &QWebEnginePage::newWindowRequested, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated() && IsWebUrl(request.requestedUrl()))
                load(request.requestedUrl());
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // HTML text arrives under an address of its own, and an empty window as a data address, that we "typed"; an
        // empty frame is an about address.
        return IsWebUrl(url) || ((IsTextUrl(url) || url.scheme() == "data") && type == NavigationTypeTyped) ||
               (url.scheme() == "about" && !isMainFrame);
    }

    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

    // A script's boxes are modal loops like our own.
    void javaScriptAlert(const QUrl& origin, const QString& text) override
    {
        const CDeletionGuard guard;
        QWebEnginePage::javaScriptAlert(origin, text);
    }

    bool javaScriptConfirm(const QUrl& origin, const QString& text) override
    {
        const CDeletionGuard guard;
        return QWebEnginePage::javaScriptConfirm(origin, text);
    }

    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& initial, QString* answer) override
    {
        const CDeletionGuard guard;
        return QWebEnginePage::javaScriptPrompt(origin, text, initial, answer);
    }
};

} // namespace

class CHtmlMessageWnd::Widget : public QWidget
{
public:
    Widget()
    {
        setProperty(kPageProperty, QString());
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
    }

    // Null while the window is empty.
    QWebEnginePage* ShownPage() const { return m_view && !m_view->isHidden() ? m_view->page() : nullptr; }
    bool IsLoading() const { return ShownPage() && (m_requested || m_loading); }

    QWebEnginePage& BeginPage(const CString& source)
    {
        if (!m_view)
            StartBrowser();
        setProperty(kPageProperty, ToQt(source));
        m_requested = true;
        m_view->show();
        return *m_view->page();
    }

    void Empty()
    {
        setProperty(kPageProperty, QString());
        if (QWebEnginePage* page = ShownPage()) {
            TextPagesOf(*m_profile).Forget(m_name);
            page->setHtml("<html></html>");
            m_view->hide();
        }
    }

    void ShowText(const CString& html)
    {
        QWebEnginePage& page = BeginPage(html);
        page.load(TextPagesOf(*m_profile).Keep(m_name, QByteArray::fromStdString(html)));
    }

    ~Widget() override
    {
        if (m_profile)
            TextPagesOf(*m_profile).Forget(m_name);
    }

private:
    static QString NextName()
    {
        static unsigned long long windows = 0;
        return QString::number(++windows);
    }

    void StartBrowser()
    {
        m_profile = SharedProfile();
        m_view = std::make_unique<QWebEngineView>();
        auto* page = new CBrokerPage(m_profile.get(), m_view.get());
        m_view->setPage(page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        layout()->addWidget(m_view.get());
        connect(page, &QWebEnginePage::loadStarted, this, [this] {
            m_requested = false;
            m_loading = true;
        });
        connect(page, &QWebEnginePage::loadFinished, this, [this] { m_loading = false; });
        connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] { m_requested = m_loading = false; });
    }

    // The address of its text among those of every window, which lives as long as the window.
    const QString m_name = NextName();
    bool m_requested = false;
    bool m_loading = false;
    // In this order, because a page must be destroyed before its profile.
    std::shared_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEngineView> m_view;
};

CHtmlMessageWnd::CHtmlMessageWnd(CFormWnd* parent, ControlId id) : CControl(new Widget, parent, id) {}

bool CHtmlMessageWnd::GoJustWeb(const CString& address, const CString& postData)
{
    if (!IsWebAddress(address))
        return false;
    QWebEngineHttpRequest request{QUrl(ToQt(address))};
    if (!postData.empty()) {
        request.setMethod(QWebEngineHttpRequest::Post);
        request.setHeader("Content-Type", "application/x-www-form-urlencoded");
        request.setPostData(QByteArray::fromStdString(postData));
    }
    WidgetOf<Widget>(*this).BeginPage(address).load(request);
    return true;
}

void CHtmlMessageWnd::SetHtmlText(const CString& html)
{
    if (html.empty())
        WidgetOf<Widget>(*this).Empty();
    else
        WidgetOf<Widget>(*this).ShowText(html);
}

void CHtmlMessageWnd::SetFixedHeight(int pixels)
{
    GetWidget()->setFixedHeight(std::max(pixels, 0));
}

bool CHtmlMessageWnd::IsLoading() const
{
    return WidgetOf<Widget>(*this).IsLoading();
}

void CHtmlMessageWnd::ReadPageText(std::function<void(const CString&)> receiver) const
{
    // By handle, because a page that is being destroyed still answers.
    const auto handOver = [window = GetSafeHwnd(), receiver = std::move(receiver)](const QString& text) {
        PostCall(window, [receiver, text](CWnd&) { receiver(FromQt(text)); });
    };
    if (const QWebEnginePage* page = WidgetOf<Widget>(*this).ShownPage())
        page->toPlainText(handOver);
    else
        handOver({});
}

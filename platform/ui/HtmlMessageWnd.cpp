#include "platform/ui/HtmlMessageWnd.h"

#include "platform/base/QtText.h"
#include "platform/ui/QtWindows.h"
#include "platform/ui/StandardDialogs.h"

#include <QBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr char kPageProperty[] = "qvPage";

bool IsWebUrl(const QUrl& url)
{
    return IsWebAddress(url.toEncoded().toStdString());
}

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
    }
    return profile;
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
        // HTML text arrives as a data address that we "typed"; an empty frame is an about address.
        return IsWebUrl(url) || (url.scheme() == "data" && type == NavigationTypeTyped) ||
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
            page->setHtml("<html></html>");
            m_view->hide();
        }
    }

private:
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
        WidgetOf<Widget>(*this).BeginPage(html).setHtml(ToQt(html));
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

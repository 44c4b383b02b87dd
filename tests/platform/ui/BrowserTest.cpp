/*
 * Drives a CHtmlMessageWnd set in a form's Area and checks what its page ends up showing. Pages
 * come as text or from a QHttpServer on the loopback address. That server shares the test's
 * thread, so it answers only while the event loop turns, which the qWaitFor calls see to. Tests
 * set a page and then read it through PageText, which waits out loading and an answer that comes
 * by callback. LocalFileTest adds files on disk and a site whose pages try to load them.
 */
#include "platform/ui/HtmlMessageWnd.h"
#include "platform/ui/StandardDialogs.h"
#include "tests/platform/ui/WindowTesting.h"

#include <QFile>
#include <QHttpServer>
#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

constexpr ControlId IDC_PAGE{10};
// An upper limit and not a delay: qWaitFor returns as soon as its condition holds.
constexpr int kPatienceMilliseconds = 60'000;
constexpr int kClickMilliseconds = 2'000; // a click before the first paint is lost, and is repeated

struct BrowserTest : testing::Test
{
    // The browser member is already bound to IDC_PAGE here, since members are built before this
    // body runs.
    BrowserTest()
    {
        view.Create(nullptr);
        ShowAtWidth(view, 600);
    }

    // The optional tells a page that is empty from one that has not answered. An empty page gives
    // "", while a wait that runs out fails the test and gives "no answer".
    CString PageText()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.IsLoading(); }, kPatienceMilliseconds));
        std::optional<CString> text;
        browser.ReadPageText([&](const CString& shown) { text = shown; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return text.has_value(); }, kPatienceMilliseconds));
        return text.value_or("no answer");
    }

    // Needs a page to have been set first: until then there is no child to find, and the pointer
    // followed here would be null.
    QWebEngineView& Engine() { return *browser.GetWidget()->findChild<QWebEngineView*>(); }

    // Declared before browser, which takes its address, and therefore destroyed after it.
    CFormView view{Form{1, Area{IDC_PAGE}}};
    CHtmlMessageWnd browser{&view, IDC_PAGE};
};

TEST_F(BrowserTest, StartsWithTheFirstPageAndShowsTheLast)
{
    // An empty text as the first page creates no child widget at all.
    browser.SetHtmlText("");
    EXPECT_EQ(browser.GetWidget()->findChild<QWidget*>(), nullptr);
    // The source holds 6 * 7 and not 42, so reading "餘額 42%" shows that the script ran and that
    // the characters and the percent sign arrived unharmed.
    browser.SetHtmlText("<p id=a></p><script>a.textContent = '餘額 ' + 6 * 7 + '%'</script>");
    EXPECT_EQ(PageText(), "餘額 42%");
    // Once a page has been shown, an empty text has to clear it.
    browser.SetHtmlText("");
    EXPECT_EQ(PageText(), "");
    // Three pages in a row without waiting: the last one must win, whatever became of the loads
    // before it.
    browser.SetHtmlText("甲");
    browser.SetHtmlText("");
    browser.SetHtmlText("乙");
    EXPECT_EQ(PageText(), "乙");
    // Left unanswered: the window goes first.
    browser.ReadPageText([](const CString&) { ADD_FAILURE(); });
}

// A page of any length is shown whole, also one far longer than a data address takes, of blanks or of characters
// that take three bytes each.
TEST_F(BrowserTest, ShowsAPageOfAnyLength)
{
    // A multiple of three, so the loop below ends at exactly 3,145,728 bytes, which is 1,048,576
    // characters.
    constexpr std::size_t kLength = 3 * 1024 * 1024;
    CString characters;
    for (std::size_t length = 0; length < kLength; length += 3)
        characters += "帳";
    // The closing 乙 stands after the filler, so it is read only if the end of the page arrived
    // too.
    const CString pages[] = {"<p>甲</p>" + CString(kLength, ' ') + "<p>乙</p>", "<p>" + characters + "</p><p>乙</p>"};
    for (const CString& page : pages) {
        browser.SetHtmlText(page);
        const CString text = PageText();
        EXPECT_TRUE(text.ends_with("乙")) << text.substr(0, 40);
    }
    // A short page must still replace a very long one.
    browser.SetHtmlText("<p>丙</p>");
    EXPECT_EQ(PageText(), "丙");
}

TEST_F(BrowserTest, PostsAFormAndRefusesOtherAddresses)
{
    QHttpServer server;
    server.route("/echo", [](const QHttpServerRequest& request) { return QString("got " + request.body()); });
    // Listening without naming a port lets the system choose a free one, and listen returns its
    // number.
    const CString address = "http://127.0.0.1:" + std::to_string(server.listen(QHostAddress::LocalHost)) + "/echo";
    EXPECT_TRUE(browser.GoJustWeb(address, "id=7"));
    for (const char* refused : {"", "file:///etc/hostname", "javascript:alert(1)", "http://", "http://a b/",
                                "//host/page", "http://host/\n", "-http://host"}) {
        EXPECT_FALSE(browser.SetHtmlUrl(refused)) << refused;
        EXPECT_FALSE(OpenInSystemBrowser(refused)) << refused;
    }
    // The refusals came while the form was still on its way, so this also shows that a refused
    // address leaves the current page and its recorded address alone.
    EXPECT_EQ(PageText(), "got id=7");
    EXPECT_EQ(browser.GetWidget()->property("qvPage").toString().toStdString(), address);
}

// Files beside a site whose pages try to reach them.
struct LocalFileTest : BrowserTest
{
    LocalFileTest()
    {
        // Run as a script, this overwrites the global variable leak of the page that loads it.
        Write("secret.js", "leak = 'SECRET'");
        // Named so that FILE.svg in a page reaches it. Its script reports to the outermost page by
        // a message if it runs in a frame.
        Write("secret.js.svg",
              "<svg xmlns='http://www.w3.org/2000/svg'><script>top.postMessage(1, '*')</script></svg>");
        // Reads html when the request comes, so Show must fill it before it starts the load.
        server.route("/page", [this] { return QHttpServerResponse("text/html", html.toUtf8()); });
        server.route("/redirect", [this] {
            QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
            response.setHeader("Location", fileAddress.toUtf8());
            return response;
        });
        server.route("/next", [] { return "next page"; });
    }

    void Write(const char* name, const char* text)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
    }

    // FILE and SITE stand for addresses known only at run time. The same page is tried both ways,
    // since a served page and one given as text have different origins.
    void Show(const QString& page, bool served)
    {
        html = QString(page).replace("FILE", fileAddress).replace("SITE", site);
        if (served)
            browser.SetHtmlUrl(site.toStdString() + "/page");
        else
            browser.SetHtmlText(html.toStdString());
    }

    // Reads again and again, because these pages change their own text after loading has finished.
    bool Shows(const char* text)
    {
        return QTest::qWaitFor([&] { return PageText().find(text) != CString::npos; }, kPatienceMilliseconds);
    }

    // The order matters: fileAddress is made from folder, and site needs server to be listening
    // already.
    QTemporaryDir folder;
    QString fileAddress = QUrl::fromLocalFile(folder.filePath("secret.js")).toString();
    QHttpServer server;
    QString site = "http://127.0.0.1:" + QString::number(server.listen(QHostAddress::LocalHost));
    QString html;
};

TEST_F(LocalFileTest, APageCannotReadIt)
{
    for (const bool served : {false, true}) {
        // Every way in that succeeds leaves a mark in leak: the scripts and the request bring
        // SECRET, the image and the frames add a word. The result is written 200 ms after loading,
        // to give messages from frames time to arrive.
        Show(R"html(<script>leak = 'nothing'; onmessage = () => leak += ' frame'</script>
                <script src=FILE></script><script src=SITE/redirect></script>
                <img src=FILE.svg onload="leak += ' image'"><iframe src=FILE.svg></iframe><embed src=FILE.svg>
                <script>
                try { const x = new XMLHttpRequest; x.open('GET', 'FILE', false); x.send(); leak += x.response } catch {}
                onload = () => setTimeout(() => document.body.innerText = `read ${leak} at ${location.protocol}`, 200)
                </script>)html",
             served);
        ASSERT_TRUE(Shows("read "));
        // "nothing" survives only if no way in worked. The protocol confirms which kind of page
        // was tested.
        EXPECT_EQ(PageText(), served ? "read nothing at http:" : "read nothing at qvtext:");
    }
}

TEST_F(LocalFileTest, NoRedirectOrLinkLeadsToIt)
{
    browser.SetHtmlUrl(site.toStdString() + "/redirect");
    EXPECT_EQ(PageText().find("SECRET"), CString::npos);
    EXPECT_FALSE(Engine().url().isLocalFile());

    // A real click, which alone may open a window. The page then moves on, so that there is an end to wait for.
    for (const bool served : {false, true}) {
        // The same window, a new window, the source view and a script that moves the page.
        for (const QString link : {"href=FILE", "href=FILE target=_blank", "href=view-source:FILE",
                                   "href=\"javascript:void(location='FILE')\""}) {
            // The link fills the whole window, so a click at the centre hits it. Had it replaced
            // the page, the timer would have gone too and "next page" would not appear.
            Show("<a " + link + R"html( style='position:fixed;inset:0'
                    onclick="setTimeout(() => location = 'SITE/next', 200)">link</a>)html",
                 served);
            ASSERT_TRUE(Shows("link"));
            const auto clickedThrough = [&] {
                // The view's focus proxy is the widget that receives input for the page.
                QTest::mouseClick(Engine().focusProxy(), Qt::LeftButton);
                // False after two seconds without a change, upon which the outer wait clicks
                // again.
                return QTest::qWaitFor([&] { return PageText() != "link"; }, kClickMilliseconds);
            };
            ASSERT_TRUE(QTest::qWaitFor(clickedThrough, kPatienceMilliseconds));
            EXPECT_TRUE(Shows("next page")) << link.toStdString();
        }
    }
}

TEST_F(BrowserTest, RefusesACertificateThatNobodyVouchesFor)
{
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 "
                         "-addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished(kPatienceMilliseconds));
    const QByteArray pem = openssl.readAllStandardOutput();

    int requests = 0;
    QHttpServer server;
    server.sslSetup(QSslCertificate(pem), QSslKey(pem, QSsl::Rsa));
    server.route("/bank", [&] { return QString::number(++requests); });
    browser.SetHtmlUrl("https://127.0.0.1:" + std::to_string(server.listen(QHostAddress::LocalHost)) + "/bank");
    EXPECT_NE(PageText().find("ERR_CERT_AUTHORITY_INVALID"), CString::npos) << PageText();
    // The connection must end before the request is sent, and not merely hide the answer.
    EXPECT_EQ(requests, 0);
}

} // namespace

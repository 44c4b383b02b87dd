#include "platform/ui/HtmlMessageWnd.h"
#include "platform/ui/StandardDialogs.h"
#include "tests/platform/ui/WindowTesting.h"

#include <QHttpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr ControlId IDC_PAGE{10};
constexpr int kPatienceMilliseconds = 60'000;

struct BrowserTest : testing::Test
{
    BrowserTest()
    {
        view.Create(nullptr);
        ShowAtWidth(view, 600);
    }

    CString PageText()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.IsLoading(); }, kPatienceMilliseconds));
        std::optional<CString> text;
        browser.ReadPageText([&](const CString& shown) { text = shown; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return text.has_value(); }, kPatienceMilliseconds));
        return text.value_or("no answer");
    }

    CFormView view{Form{1, Area{IDC_PAGE}}};
    CHtmlMessageWnd browser{&view, IDC_PAGE};
};

TEST_F(BrowserTest, StartsWithTheFirstPageAndShowsTheLast)
{
    browser.SetHtmlText("");
    EXPECT_EQ(browser.GetWidget()->findChild<QWidget*>(), nullptr);
    browser.SetHtmlText("<p id=a></p><script>a.textContent = '餘額 ' + 6 * 7 + '%'</script>");
    EXPECT_EQ(PageText(), "餘額 42%");
    browser.SetHtmlText("");
    EXPECT_EQ(PageText(), "");
    browser.SetHtmlText("甲");
    browser.SetHtmlText("");
    browser.SetHtmlText("乙");
    EXPECT_EQ(PageText(), "乙");
    // Left unanswered: the window goes first.
    browser.ReadPageText([](const CString&) { ADD_FAILURE(); });
}

TEST_F(BrowserTest, PostsAFormAndRefusesOtherAddresses)
{
    QHttpServer server;
    server.route("/echo", [](const QHttpServerRequest& request) { return QString("got " + request.body()); });
    const CString address = "http://127.0.0.1:" + std::to_string(server.listen(QHostAddress::LocalHost)) + "/echo";
    EXPECT_TRUE(browser.SetHtmlUrl(address, "id=7"));
    for (const char* refused : {"", "file:///etc/hostname", "javascript:alert(1)", "http://", "http://a b/",
                                "//host/page", "http://host/\n", "-http://host"}) {
        EXPECT_FALSE(browser.SetHtmlUrl(refused)) << refused;
        EXPECT_FALSE(OpenInSystemBrowser(refused)) << refused;
    }
    EXPECT_EQ(PageText(), "got id=7");
    EXPECT_EQ(browser.GetWidget()->property("qvPage").toString().toStdString(), address);
}

} // namespace

// An embedded browser window for the broker's pages.
#pragma once

#include "platform/ui/Control.h"

// The browser starts when a page is first shown. It keeps nothing on disk, cannot reach local files, loads only
// http and https addresses and refuses certificate errors. The widget has the dynamic property "qvPage": the
// address or HTML text that it was last given.
class CHtmlMessageWnd : public CControl
{
public:
    CHtmlMessageWnd(CFormWnd* parent, ControlId id);

    // False, leaving the page as it is, for anything but a web address.
    bool SetHtmlUrl(const CString& address) { return GoJustWeb(address, {}); }
    // The same, as a form post when there is data.
    bool GoJustWeb(const CString& address, const CString& postData);
    // An empty text empties the window, and does not start the browser.
    void SetHtmlText(const CString& html);
    void SetFixedHeight(int pixels);

    bool IsLoading() const;
    // Hands over the text that the page shows, later, from the event loop.
    void ReadPageText(std::function<void(const CString&)> receiver) const;

private:
    class Widget;
};

/*
 * Rebuilds the address from two parsed parts, leaving out user, port, path and query.
 */
#include "platform/base/Url.h"

#include "platform/base/QtText.h"

#include <QUrl>

CString SchemeAndHost(const CString& address)
{
    const QUrl url(ToQt(address));
    return FromQt(url.scheme() + "://" + url.host());
}

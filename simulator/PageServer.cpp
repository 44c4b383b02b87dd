/*
 * Answers page requests on a local port that opens when the address is first asked for. A
 * request's path is looked up in the data folder, then among the samples; HTML passes through
 * ExpandPlaceholders and the figures callback, while other files go out unchanged. The feed is
 * held by reference, so it must outlive the running server.
 */
#include "simulator/PageServer.h"

#include "platform/base/QtText.h"
#include "simulator/Placeholders.h"
#include "simulator/ReplyFiles.h"
#include "simulator/SampleFolder.h"

#include <QHttpServer>
#include <QMimeDatabase>
#include <QUrlQuery>

CPageServer::CPageServer(CString dataFolder, const CSimulatedFeed& feed, Figures figures)
    : m_dataFolder(std::move(dataFolder)), m_feed(feed), m_figures(std::move(figures))
{}

CPageServer::~CPageServer() = default;

CString CPageServer::GetAddress()
{
    // A failed start leaves the address empty, so the next call tries again with a new server.
    if (!m_address.empty())
        return m_address;
    m_server = std::make_unique<QHttpServer>();
    m_server->route("/<arg>", [this](const QUrl& url, const QHttpServerRequest& request) {
        const CString path = url.isEmpty() ? "index.html" : FromQt(url.path());
        std::optional<std::string> bytes = ReadPageFile(m_dataFolder, path);
        if (!bytes)
            bytes = ReadPageFile(SampleFolder(), path);
        if (!bytes)
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        if (!path.ends_with(".html")) {
            const QMimeType type = QMimeDatabase().mimeTypeForFile(ToQt(path), QMimeDatabase::MatchExtension);
            return QHttpServerResponse(type.name().toLatin1(), QByteArray::fromStdString(*bytes));
        }
        const CString accountId = FromQt(request.query().queryItemValue("account"));
        const PlaceholderValues values{
            .feed = m_feed, .pageAddress = [this] { return m_address; }, .accountId = accountId};
        // The figures come after the expansion, so braces in what they add are not read as
        // placeholders.
        const CString page = m_figures(path, accountId, ExpandPlaceholders(*bytes, values, Escaping::Markup));
        return QHttpServerResponse("text/html; charset=utf-8", QByteArray::fromStdString(page));
    });
    if (const quint16 port = m_server->listen(QHostAddress::LocalHost); port != 0)
        m_address = "http://127.0.0.1:" + std::to_string(port);
    return m_address;
}

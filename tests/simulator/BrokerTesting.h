// A simulated broker on a Monday morning, with a folder of its own for reply files.
#pragma once

#include "platform/base/Files.h"
#include "platform/trade/DealMgr.h"
#include "simulator/SimulatedBroker.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

// Tests build on a fixture that freezes the clock, then starts a broker over a temporary folder. A
// request made by Generic goes through Ask, which sends it, advances the clock by zero and only
// then reads the result. Derived fixtures may freeze another day and call Start again.
inline constexpr int kToday = 20260105;

struct BrokerTest : testing::Test
{
    using Accounts = std::vector<CString>;

    BrokerTest()
    {
        ResetTradePlatform();
        Clock::Freeze(*CTime::FromNumbers(kToday, 103000));
        Start({});
    }

    // Replaces any running broker, and overrides whatever data folder the caller set in the
    // options.
    void Start(SimulatorOptions options)
    {
        options.dataFolder = JoinPath(folder.path().toStdString(), "data");
        broker.emplace(options);
    }

    void WriteFile(const CString& path, std::string_view bytes)
    {
        const CString file = JoinPath(folder.path().toStdString(), path);
        QDir().mkpath(QString::fromStdString(FolderOf(file)));
        // A failed assertion leaves only this method; the calling test runs on.
        ASSERT_TRUE(WriteFileBytes(file, bytes));
    }

    static std::shared_ptr<ITSRequest> Send(std::shared_ptr<ITSRequest> request,
                                            const Accounts& accounts = {Customer::kMainAccount})
    {
        for (const CString& account : accounts)
            request->AddAccountInfo({.accountId = account});
        request->Send([] {});
        return request;
    }

    static std::shared_ptr<ITSRequest> Generic(const CString& service, ITSParam params = {})
    {
        return KXPRequest_MIXQueryData(DealMgr()->GetTSObject(), service, std::move(params));
    }

    static ITSResult Ask(const std::shared_ptr<ITSRequest>& request,
                         const Accounts& accounts = {Customer::kMainAccount})
    {
        Send(request, accounts);
        Clock::Advance(0);
        // A request left without a result gives code -1, so callers need no null check.
        return request->GetResult() ? *request->GetResult() : ITSResult({}, {.text = "no result", .code = -1});
    }

    // Declared before the broker, so the folder is removed only after the broker is destroyed.
    QTemporaryDir folder;
    std::optional<CSimulatedBroker> broker;
};

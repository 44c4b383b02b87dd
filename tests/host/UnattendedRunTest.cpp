/*
 * Runs the probe screen unattended against a reply read from a temporary folder, and compares the
 * whole JSON dump with the expected one, from the request sent to the messages shown.
 */
#include "host/app/UnattendedRun.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/QtText.h"
#include "tests/host/ProbeScreen.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UnattendedRunTest, QueriesTheFirstSingleAccountAndDumpsWhatTheWindowShows)
{
    // Nothing here sets the date field, yet 20260102 is expected among the parameters, so the
    // clock must be frozen before the screen exists.
    Clock::Freeze(*CTime::FromNumbers(20260102, 90000));
    const QTemporaryDir data;
    // The file carries the name of the service the screen requests, CProbeScreen::kService.
    ASSERT_TRUE(WriteFileBytes(FromQt(data.filePath("eProbe.xml")), "2330,2317"));

    const QJsonObject dump = RunUnattended({.screen = CProbeScreen::kClass, .dataFolder = FromQt(data.path())});

    const QJsonDocument expected = QJsonDocument::fromJson(R"({
        "requests": [{"service": "eProbe", "params": ["x", 20260102, null], "accounts": ["9A01-1234567"]}],
        "grids": [{"columns": [{"item": 1, "caption": "商品", "visible": true},
                               {"item": 0, "caption": "帳號", "visible": false},
                               {"item": 2, "caption": "序號", "visible": true}],
                   "rows": [["2330", "9A01-1234567", "1"], ["2317", "9A01-1234567", "1"]]}],
        "lists": [[["筆數", "2"]]],
        "messages": ["查詢完成"],
        "page": ""})");
    EXPECT_EQ(QJsonDocument(dump).toJson().toStdString(), expected.toJson().toStdString());
}

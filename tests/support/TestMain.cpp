#include "platform/base/Settings.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QV_DISPLAY_FILE);
    PrepareApplication();
    QApplication application(argc, argv);
    ApplyApplicationLook();

    const QTemporaryDir userFolder;
    SetUserDataFolder(userFolder.path().toStdString());
    return RUN_ALL_TESTS();
}

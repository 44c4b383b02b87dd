#include "platform/base/Settings.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QSettings>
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
    // Qt's own dialogs (the file dialog of an export) keep the folders last visited in the user's settings: a test
    // neither reads the user's nor leaves its own there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userFolder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userFolder.path());
    return RUN_ALL_TESTS();
}

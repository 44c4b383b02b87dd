/*
 * Asks Qt's default locale for its script, and QUuid for a random identifier.
 */
#include "platform/base/System.h"

#include <QLocale>
#include <QUuid>

bool IsTraditionChinese()
{
    return QLocale().script() == QLocale::TraditionalHanScript;
}

CString CreateGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

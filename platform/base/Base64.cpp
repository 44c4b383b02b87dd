/*
 * Characters that Big5 lacks have become '?' before the bytes are encoded.
 */
#include "platform/base/Base64.h"

#include "platform/base/Big5.h"

#include <QByteArray>

CString CQvcUtil::Base64Enc(const CString& text)
{
    return QByteArray::fromStdString(EncodeText(text)).toBase64().toStdString();
}

/*
 * Hashes the text's bytes with SHA-256 and returns 64 lowercase hex digits.
 */
#include "platform/trade/SecretDigest.h"

#include <QCryptographicHash>

CString EncryptParam(const CString& secret)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

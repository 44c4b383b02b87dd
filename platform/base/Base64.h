// Base64, as requests carry it.
#pragma once

#include "platform/base/Types.h"

namespace CQvcUtil {

// Of the text's Big5 bytes. This hides nothing: the encoded form of a secret is still a secret.
CString Base64Enc(const CString& text);

} // namespace CQvcUtil

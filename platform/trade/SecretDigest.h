// The protection of a secret that a request carries: the server checks a digest, and the secret never leaves.
#pragma once

#include "platform/base/Types.h"

// A digest that the server can check and that does not give the secret away.
CString EncryptParam(const CString& secret);

// The platform's own strings are registered here.
#define QV_DEFINE_STRINGS
#include "platform/trade/TradeBarStrings.h"
#include "platform/ui/DialogStrings.h"

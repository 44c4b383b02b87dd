// The control ids and forms of the Taiwan account query screens.
#pragma once

#include "resources/common/Forms.h"

inline constexpr const char* kAccountFamily = "台股帳務";

inline constexpr UINT IDD_AMOUNT_QUERY = 30054;

inline const Form kAmountQueryForm{IDD_AMOUNT_QUERY, AccountBand{}, GridArea{}};

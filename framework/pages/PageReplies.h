// What the trade server's page services answer: the address of a prepared page, or an HTML text.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

// A reply of up to so many Big5 bytes is a bare envelope. Which limit holds depends on the service.
inline constexpr size_t kShortEnvelopeBytes = 20;
inline constexpr size_t kLongEnvelopeBytes = 30;

bool IsBareEnvelope(std::string_view reply, size_t envelopeBytes);

// What stands in <Row><![CDATA[...]]></Row>; nothing when a marker is missing or they are the wrong way round.
std::optional<CString> CutRowContent(std::string_view reply);
// Nothing unless that content is an http or https address.
std::optional<CString> CutPageAddress(std::string_view reply);
// A reply that is itself the page, less the trailer that the server puts after it.
CString CutHtmlText(std::string_view reply);

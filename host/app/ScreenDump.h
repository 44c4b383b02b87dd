// What a screen has asked for and shows, as JSON.
#pragma once

#include "platform/base/Types.h"

#include <QJsonObject>
#include <vector>

class CSimulatedBroker;
class QWidget;

QJsonObject DumpScreen(const QWidget& view, const CSimulatedBroker& broker, const std::vector<CString>& messages);

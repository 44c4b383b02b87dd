// Runs one screen with nobody watching, for --dump and --screenshot.
#pragma once

#include "host/app/CommandLine.h"

#include <QJsonObject>

// Opens the screen, queries its first single account, saves the screenshot if one is asked for and returns the dump.
// Throws std::runtime_error when the screen does not settle or the picture cannot be written.
QJsonObject RunUnattended(const HostOptions& options);

// Where the host's configuration files lie.
#pragma once

const char* ConfigFolder();

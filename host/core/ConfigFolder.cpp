/*
 * Returns the path that QV_CONFIG_FOLDER stands for at build time.
 */
#include "host/core/ConfigFolder.h"

const char* ConfigFolder()
{
    return QV_CONFIG_FOLDER;
}

/*
 * Hands out QV_SAMPLE_FOLDER, a macro that the build must define.
 */
#include "simulator/SampleFolder.h"

const char* SampleFolder()
{
    return QV_SAMPLE_FOLDER;
}

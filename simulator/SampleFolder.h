// Where the sample replies and pages lie.
#pragma once

const char* SampleFolder();

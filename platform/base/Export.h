// The mark of what a shared library of ours lets its users call.
#pragma once

// A library is built with everything hidden but what carries this mark, so that a host links only its interface and
// no helper of one library can stand in for a helper of the same name in another.
#define QV_EXPORT __attribute__((visibility("default")))

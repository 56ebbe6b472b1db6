#pragma once

#include "tests/faults/machine_fonts.h"

// The fonts the tests of this run see, set by the test program before any test runs.
extern MachineFonts testedMachineFonts;

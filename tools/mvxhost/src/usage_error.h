#pragma once
// The former name of a Failure, while the folders move to failure.h.

#include "command_numbers.h"
#include "failure.h"

using UsageError = Failure;

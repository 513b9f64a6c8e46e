#pragma once
// The money, number and date library: Italian forms on screen and paper,
// independent of the system's locale; money in whole cents.

#include "core/format/date_text.h"
#include "core/format/number_parse.h"
#include "core/format/number_text.h"
#include "core/format/rounding.h"

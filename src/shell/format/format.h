#pragma once
// The money, number and date library: Italian forms on screen and paper,
// independent of the system's locale; money in whole cents.

#include "shell/format/date_text.h"
#include "shell/format/number_parse.h"
#include "shell/format/number_text.h"
#include "shell/format/rounding.h"

#pragma once
// Money is held in whole cents (int64). A computed amount (a percent discount,
// a fractional quantity times a price) is brought to the cent here, an exact
// half going away from zero, before it is stored or shown.
//
// A double carries binary noise (1,005 is held as 1,00499999...); the value is
// first taken to 15 significant digits, the precision a double keeps, so the
// decimal value the computation meant is the one rounded.
//
//   arrotondaCentesimi(1005 * 10 / 100.0)  -> 101   (10 % of 10,05)
//   arrotondaCentesimi(0.333 * 150)        -> 50    (0,333 x 1,50 in cents)
//   centesimiDaEuro(2.675)                 -> 268
//   centesimiDaEuro(-0.005)                -> -1
// A value that is not finite gives 0.

#include <cstdint>

namespace orvella::format {

// The nearest whole number to `valore`, an exact half away from zero.
std::int64_t arrotonda(double valore);

// An amount computed in cents, brought to a whole cent.
std::int64_t arrotondaCentesimi(double centesimi);

// An amount in euro (a REAL column of the database) in whole cents.
std::int64_t centesimiDaEuro(double euro);

// Cents as euro, for a REAL column of the database.
double euroDaCentesimi(std::int64_t centesimi);

} // namespace orvella::format

#include "core/format/rounding.h"

#include <charconv>
#include <cmath>

namespace orvella::format {
namespace {

// `valore` as the nearest decimal of 15 significant digits.
double senzaRumore(double valore) {
    char testo[32];
    const auto scritto =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, 15);
    double pulito = valore;
    std::from_chars(testo, scritto.ptr, pulito);
    return pulito;
}

} // namespace

std::int64_t arrotonda(double valore) {
    // No amount or count of the till comes near 4·10^18; such a value is not one.
    if (!std::isfinite(valore) || std::fabs(valore) >= 4.0e18) {
        return 0;
    }
    // std::round takes an exact half away from zero.
    return static_cast<std::int64_t>(std::round(senzaRumore(valore)));
}

std::int64_t arrotondaCentesimi(double centesimi) {
    return arrotonda(centesimi);
}

std::int64_t centesimiDaEuro(double euro) {
    return arrotonda(euro * 100.0);
}

double euroDaCentesimi(std::int64_t centesimi) {
    return static_cast<double>(centesimi) / 100.0;
}

} // namespace orvella::format

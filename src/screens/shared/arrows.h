#pragma once
// The arrow drawn on the page and scroll keys (the grids' suw and giuw, the
// sales screen's scroll keys).

#include <QPixmap>

namespace orvella {

enum class Verso { Sinistra, Destra, Su, Giu };

// An arrow pointing `verso` on a transparent square of `lato` pixels.
QPixmap freccia(Verso verso, int lato);

} // namespace orvella

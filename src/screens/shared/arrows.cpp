/*
 * Draws a filled blue triangle pointing one of four ways, scaled to the size asked for.
 */
#include "screens/shared/arrows.h"

#include <QPainter>
#include <QPainterPath>

namespace orvella {

QPixmap freccia(Verso verso, int lato) {
    QPixmap immagine(lato, lato);
    // A new pixmap holds undefined pixels, so it is cleared before painting.
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x28, 0x4B, 0x8C));
    // A 15% margin on each side: for lato 100, a = 15, b = 85, m = 50, and Su joins (15,85),
    // (50,15), (85,85), since y grows downwards.
    const qreal a = lato * 0.15, b = lato * 0.85, m = lato / 2.0;
    QPainterPath punta;
    switch (verso) {
    case Verso::Sinistra:
        punta.moveTo(b, a), punta.lineTo(a, m), punta.lineTo(b, b);
        break;
    case Verso::Destra:
        punta.moveTo(a, a), punta.lineTo(b, m), punta.lineTo(a, b);
        break;
    case Verso::Su:
        punta.moveTo(a, b), punta.lineTo(m, a), punta.lineTo(b, b);
        break;
    case Verso::Giu:
        punta.moveTo(a, a), punta.lineTo(m, b), punta.lineTo(b, a);
        break;
    }
    punta.closeSubpath();
    p.drawPath(punta);
    return immagine;
}

} // namespace orvella

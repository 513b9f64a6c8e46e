/*
 * Converts utenti.tipoporta to the enum and back by using the character's own code as the enum
 * value, so an unlisted character survives the round trip.
 */
#include "core/records/printer_type.h"

namespace orvella::records {

TipoPorta tipoPortaDaCampo(const QVariant& campo) {
    if (campo.isNull()) {
        return TipoPorta::customSeriale;
    }
    const QString testo = campo.toString();
    return testo.isEmpty() ? TipoPorta::nessuno : static_cast<TipoPorta>(testo.front().unicode());
}

QString testoTipoPorta(TipoPorta tipo) {
    if (tipo == TipoPorta::nessuno) {
        return {};
    }
    return QString(QChar(static_cast<char16_t>(tipo)));
}

} // namespace orvella::records

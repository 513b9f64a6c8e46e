#include "core/records/printer_type.h"

namespace orvella::TipoPorta {

QString daCampo(const QVariant& campo) {
    if (campo.isNull()) {
        return QString::fromLatin1(customSeriale);
    }
    return campo.toString();
}

} // namespace orvella::TipoPorta

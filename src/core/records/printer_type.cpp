#include "core/records/printer_type.h"

namespace orvella::records::TipoPorta {

QString daCampo(const QVariant& campo) {
    if (campo.isNull()) {
        return QString::fromLatin1(customSeriale);
    }
    return campo.toString();
}

} // namespace orvella::records::TipoPorta

/*
 * Pads the fields of an optional company record into header lines, then encodes them as serial
 * commands. intestazione does the whole layout and returns unencoded texts, which
 * intestazioneXONXOFFc wraps in print order. No state is kept between calls.
 */
#include "printing/shop_header.h"

#include "printing/printed_layout.h"
#include "printing/serial/serial_commands.h"

namespace orvella::printing {
namespace {

// A field as the header prints it: cleaned, without leading and trailing blanks.
QString campo(const QString& testo) {
    return testoStampato(testo).trimmed();
}

QString centrato(const QString& testo, int larghezza) {
    return spazi(spaziCentratura(testo, larghezza)) + testo;
}

constexpr int riservatiTelefonoELocalita = 5; // "TEL. ", or " (", a province of two, ")"

} // namespace

Intestazione intestazione(const std::optional<DatiAzienda>& azienda, int larghezza) {
    const QString partitaIva = QStringLiteral("    PARTITA IVA ");
    Intestazione righe;
    // Set before the record is tested, because the early return below must carry this line too.
    righe.euro = spazi(larghezza - 4) + QStringLiteral("EURO");
    if (!azienda) {
        const QString mancante = spazi(12) + QStringLiteral("--------");
        righe.nome = righe.indirizzo = righe.telefono = righe.localita = mancante;
        righe.partitaIva = partitaIva + QStringLiteral("-----------");
        return righe;
    }
    // Reserves the five fixed characters before centring. On width 32 an 11-character town gets
    // (27 - 11) / 2 = 8 blanks; with " (", a two-letter province and ")" it ends in column 24,
    // leaving 8 free.
    const int stretta = larghezza - riservatiTelefonoELocalita;
    const QString telefono = campo(azienda->telefono1);
    const QString localita = campo(azienda->localita);
    righe.nome = centrato(campo(azienda->dscutente), larghezza);
    righe.indirizzo = centrato(campo(azienda->indirizzo), larghezza);
    righe.telefono = spazi(spaziCentratura(telefono, stretta)) + QStringLiteral("TEL. ") + telefono;
    righe.localita = spazi(spaziCentratura(localita, stretta)) + localita + QStringLiteral(" (") +
                     campo(azienda->pr) + u')';
    righe.partitaIva = partitaIva + testoStampato(azienda->piva);
    return righe;
}

QList<QByteArray> intestazioneXONXOFFc(const std::optional<DatiAzienda>& azienda, int larghezza) {
    // The list order is the print order. The empty line exists only here, as Intestazione has no
    // field for it.
    const Intestazione righe = intestazione(azienda, larghezza);
    return {serial::rigaTesto(righe.nome),       serial::rigaTesto(righe.indirizzo),
            serial::rigaTesto(righe.telefono),   serial::rigaTesto(righe.localita),
            serial::rigaTesto(righe.partitaIva), serial::rigaVuota(),
            serial::rigaTesto(righe.euro)};
}

} // namespace orvella::printing

/*
 * Turns a receipt snapshot into the ordered command strings of the two serial printer types. Both
 * writers share the sales, the subtotal discounts and the tender loop, and differ in the tender
 * numbers and in the extra text blocks. Each helper appends to the same list, so the order of the
 * calls is the order on the wire. Encoding is left to the functions of the serial namespace.
 */
#include "printing/serial/receipt_serial.h"

#include "core/format/number_text.h"
#include "core/records/line_kinds.h"
#include "printing/printer_text.h"
#include "printing/serial/serial_commands.h"

#include <algorithm>
#include <optional>

namespace orvella::printing {
namespace {

using namespace records::TipoRecord;

const QString trentadueTrattini = lineaTrattini(32);

// Steps 1 and 2, the same on both printer types.
void venditeESconti(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    // The entries point to lines of s, not to copies, so they stay valid through the loop.
    for (const RigaVendita& riga : passaggioVendite(s)) {
        comandi.append(serial::rigaVendita(riga));
    }
    // Discounts on the subtotal follow all the sale lines, so that the subtotal they act on
    // already holds them.
    for (const RigaScontrino* riga : scontiSubtotale(s)) {
        comandi.append(serial::scontoSubtotale(riga->prezzo));
    }
}

struct Pagamento {
    int tiporecord;
    int tender;
};

// The order of the array is the order of sending. The array has four places; a shorter list would
// be filled up with entries of kind 0 and tender 0.
void pagamenti(const IstantaneaScontrino& s, const Pagamento (&ordine)[4],
               QList<QByteArray>& comandi) {
    for (const Pagamento& p : ordine) {
        // A kind missing from the receipt sends nothing, and a second line of the same kind is not
        // sent either.
        if (const RigaScontrino* riga = primaRigaDiTipo(s, p.tiporecord)) {
            comandi.append(serial::pagamento(riga->prezzo, p.tender));
        }
    }
}

void righeRiferimento(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    comandi.append(serial::rigaTesto(QStringLiteral("OPERATORE: ") + operatoreStampato(s)));
    comandi.append(serial::rigaTesto(QStringLiteral("CASSA NUM. ") + QString::number(s.nrcassa)));
    comandi.append(
        serial::rigaTesto(QStringLiteral("RIFERIMENTO NUM. ") + QString::number(s.bnumer)));
}

// A number of points; Null (no balance) gives nothing after the label.
QString punti(std::optional<double> valore) {
    // Only an absent value leaves the label bare: a plain number, such as the receipt's own
    // points, arrives here as a present value, and 0 is printed.
    return valore ? format::testoQuantita(*valore).left(30) : QString();
}

void bloccoTessera(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    // This check must stay ahead of the dereference of s.cliente below, which needs a customer to
    // be present.
    if (!stampaTessera(s)) {
        return;
    }
    const ClienteScontrino& c = *s.cliente;
    if (s.stampaNomeCliente) {
        comandi.append(serial::rigaTesto(c.cognome.trimmed(), 30));
        comandi.append(serial::rigaTesto(c.nome.trimmed(), 30));
    }
    const PuntiTessera p = puntiTessera(s);
    comandi.append(
        serial::rigaTesto(QStringLiteral("TESSERA: ") + s.tessera.leftJustified(13, u' ', true)));
    comandi.append(serial::rigaTesto(QStringLiteral("PUNTI AD OGGI: ") + punti(p.adOggi)));
    comandi.append(serial::rigaTesto(QStringLiteral("PUNTI SCONTRINO: ") + punti(p.scontrino)));
    comandi.append(serial::rigaTesto(QStringLiteral("SALDO PUNTI: ") + punti(p.saldo)));
    comandi.append(serial::rigaTesto(trentadueTrattini));
}

void restoTicket(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    const RigaScontrino* riga = primaRigaDiTipo(s, rigaRestoTicket);
    // Leaving before the opening command keeps a receipt without ticket change from sending an
    // empty non-fiscal document.
    if (!riga) {
        return;
    }
    const QString trattini = lineaTrattini(s.largScontrino);
    const QString importo = format::testoImporto(riga->totrig);
    // 12 is the length of "Resto Ticket", so a change of that label must change it too. On a width
    // of 40, the amount 5,00 gets 24 blanks and ends at the right edge. On a width too small for
    // both texts the count stops at 0, and the amount directly follows the label.
    const int spazi = std::max<int>(0, s.largScontrino - 12 - importo.size());
    comandi.append(serial::inizioNonFiscale);
    comandi.append(serial::rigaTesto(trattini));
    comandi.append(
        serial::rigaTesto(QStringLiteral("Resto Ticket") + QString(spazi, u' ') + importo));
    comandi.append(serial::rigaTesto(trattini));
    righeRiferimento(s, comandi);
    comandi.append(serial::rigaTesto(trattini));
    comandi.append(serial::fineNonFiscale);
}

} // namespace

QList<QByteArray> documentoXONXOFFc(const IstantaneaScontrino& s) {
    QList<QByteArray> comandi;
    // Without this exit, an empty receipt would still send the dashes and the reference lines.
    if (s.righe.empty()) {
        return comandi;
    }
    venditeESconti(s, comandi);
    comandi.append(serial::rigaTesto(trentadueTrattini));
    righeRiferimento(s, comandi);
    comandi.append(serial::rigaTesto(trentadueTrattini));
    bloccoTessera(s, comandi);
    // Debit card and cash share tender 1 but stay separate entries, so a receipt paid with both
    // sends two commands.
    pagamenti(s, {{rigaTickets, 4}, {rigaCartaCredito, 3}, {rigaBancomat, 1}, {rigaContanti, 1}},
              comandi);
    // Comes last because it is a document of its own, with its own opening and closing commands,
    // and cannot sit among the receipt's commands.
    restoTicket(s, comandi);
    return comandi;
}

QList<QByteArray> documentoXONXOFF(const IstantaneaScontrino& s) {
    QList<QByteArray> comandi;
    if (s.righe.empty()) {
        return comandi;
    }
    venditeESconti(s, comandi);
    pagamenti(s, {{rigaTickets, 1}, {rigaCartaCredito, 1}, {rigaBancomat, 1}, {rigaContanti, 1}},
              comandi);
    return comandi;
}

} // namespace orvella::printing

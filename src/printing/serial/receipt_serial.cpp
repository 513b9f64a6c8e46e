#include "printing/serial/receipt_serial.h"

#include "printing/serial/serial_commands.h"
#include "printing/serial/serial_transport.h"
#include "core/format/number_text.h"
#include "printing/printer_text.h"
#include "core/records/line_kinds.h"

#include <algorithm>
#include <optional>

namespace orvella::stampa {
namespace {

using namespace TipoRecord;

const QString trentadueTrattini = lineaTrattini(32);

// Steps 1 and 2, the same on both printer types.
void venditeESconti(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    for (const RigaVendita& riga : passaggioVendite(s)) {
        comandi.append(seriale::rigaVendita(riga));
    }
    for (const RigaScontrino* riga : scontiSubtotale(s)) {
        comandi.append(seriale::scontoSubtotale(riga->prezzo));
    }
}

struct Pagamento {
    int tiporecord;
    int tender;
};

void pagamenti(const IstantaneaScontrino& s, const Pagamento (&ordine)[4],
               QList<QByteArray>& comandi) {
    for (const Pagamento& p : ordine) {
        if (const RigaScontrino* riga = primaRigaDiTipo(s, p.tiporecord)) {
            comandi.append(seriale::pagamento(riga->prezzo, p.tender));
        }
    }
}

void righeRiferimento(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    comandi.append(seriale::rigaTesto(QStringLiteral("OPERATORE: ") + operatoreStampato(s)));
    comandi.append(seriale::rigaTesto(QStringLiteral("CASSA NUM. ") + QString::number(s.nrcassa)));
    comandi.append(
        seriale::rigaTesto(QStringLiteral("RIFERIMENTO NUM. ") + QString::number(s.bnumer)));
}

// A number of points; Null (no balance) gives nothing after the label.
QString punti(std::optional<double> valore) {
    return valore ? formato::testoQuantita(*valore).left(30) : QString();
}

void bloccoTessera(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    if (!stampaTessera(s)) {
        return;
    }
    const ClienteScontrino& c = *s.cliente;
    if (s.stampaNomeCliente) {
        comandi.append(seriale::rigaTesto(c.cognome.trimmed(), 30));
        comandi.append(seriale::rigaTesto(c.nome.trimmed(), 30));
    }
    const PuntiTessera p = puntiTessera(s);
    comandi.append(
        seriale::rigaTesto(QStringLiteral("TESSERA: ") + s.tessera.leftJustified(13, u' ', true)));
    comandi.append(seriale::rigaTesto(QStringLiteral("PUNTI AD OGGI: ") + punti(p.adOggi)));
    comandi.append(seriale::rigaTesto(QStringLiteral("PUNTI SCONTRINO: ") + punti(p.scontrino)));
    comandi.append(seriale::rigaTesto(QStringLiteral("SALDO PUNTI: ") + punti(p.saldo)));
    comandi.append(seriale::rigaTesto(trentadueTrattini));
}

void restoTicket(const IstantaneaScontrino& s, QList<QByteArray>& comandi) {
    const RigaScontrino* riga = primaRigaDiTipo(s, rigaRestoTicket);
    if (!riga) {
        return;
    }
    const QString trattini = lineaTrattini(s.largScontrino);
    const QString importo = formato::testoImporto(riga->totrig);
    const int spazi = std::max<int>(0, s.largScontrino - 12 - importo.size());
    comandi.append(seriale::inizioNonFiscale);
    comandi.append(seriale::rigaTesto(trattini));
    comandi.append(
        seriale::rigaTesto(QStringLiteral("Resto Ticket") + QString(spazi, u' ') + importo));
    comandi.append(seriale::rigaTesto(trattini));
    righeRiferimento(s, comandi);
    comandi.append(seriale::rigaTesto(trattini));
    comandi.append(seriale::fineNonFiscale);
}

} // namespace

QList<QByteArray> documentoXONXOFFc(const IstantaneaScontrino& s) {
    QList<QByteArray> comandi;
    if (s.righe.empty()) {
        return comandi;
    }
    venditeESconti(s, comandi);
    comandi.append(seriale::rigaTesto(trentadueTrattini));
    righeRiferimento(s, comandi);
    comandi.append(seriale::rigaTesto(trentadueTrattini));
    bloccoTessera(s, comandi);
    pagamenti(s, {{rigaTickets, 4}, {rigaCartaCredito, 3}, {rigaBancomat, 1}, {rigaContanti, 1}},
              comandi);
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

Esito stampaXONXOFFc(const IstantaneaScontrino& scontrino) {
    return seriale::inviaDocumento(documentoXONXOFFc(scontrino));
}

Esito stampaXONXOFF(const IstantaneaScontrino& scontrino) {
    return seriale::inviaDocumento(documentoXONXOFF(scontrino));
}

} // namespace orvella::stampa

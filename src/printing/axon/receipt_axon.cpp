/*
 * Builds the whole record list of a fiscal receipt from a snapshot: opening, sale lines, subtotal
 * discounts, operator line, loyalty card texts and, last, the payments. Amounts arrive in cents
 * and leave as dot-decimal text, and variable parts pass through the Record encoder. The list is
 * only returned; writing it is left to the caller.
 */
#include "printing/axon/receipt_axon.h"

#include "core/format/number_text.h"
#include "core/records/line_kinds.h"
#include "printing/printer_text.h"
#include "printing/receipt_lines.h"

#include <optional>

namespace orvella::printing {
namespace {

using axon::Record;
using namespace records::TipoRecord;

Record rigaVendita(const RigaVendita& v) {
    const RigaScontrino& r = *v.riga;
    // A discount has neither quantity nor codrep, so it takes its own form: 150 cents on "SCONTO"
    // give "4/1.5/SCONTO//4/0/1". Subtotal discounts differ in the ending, "//4/1/1".
    if (v.forma == FormaRiga::Sconto) {
        return Record("4/")
            .numero(axon::decimale(v.importo))
            .fisso("/")
            .descrizione(r.descrizione, 16)
            .fisso("//4/0/1");
    }
    Record record = v.forma == FormaRiga::Vendita  ? Record("3/S/")
                    : v.forma == FormaRiga::Storno ? Record("3/V/")
                                                   : Record("3/R/");
    record.descrizione(r.descrizione).fisso("//");
    // A sale's quantity is dot-decimal; a void's or return's is its Italian
    // text without the minus sign (-0,5 gives 0,5; a quantity of 0 gives
    // nothing).
    record.numero(v.forma == FormaRiga::Vendita ? axon::invertiSegni(v.quantita)
                                                : format::testoQuantita(v.quantita).mid(1));
    // A sale of 2 "PANE" at 300 cents with codrep 1 ends up as "3/S/PANE//2/3.00/1/4".
    return record.fisso("/")
        .numero(axon::dueDecimali(v.importo))
        .fisso("/")
        .numero(axon::invertiSegni(double(r.codrep)))
        .fisso("/4");
}

Record rigaStampata(const QString& testo, int larghezza = -1) {
    return Record("7/1/1/").testo(testo, larghezza);
}

// A missing value gives an empty text, so the label is printed with nothing after it.
QString punti(std::optional<double> valore) {
    return valore ? axon::invertiSegni(*valore) : QString();
}

} // namespace

QList<Record> documentoAXON(const IstantaneaScontrino& s) {
    // Has to stay first: documentoInAttesa knows a receipt by this opening record.
    QList<Record> records{Record("W/")};
    for (const RigaVendita& v : passaggioVendite(s)) {
        records.append(rigaVendita(v));
    }
    for (const RigaScontrino* r : scontiSubtotale(s)) {
        // The sign is turned, so a stored price of -250 is sent as 2.5.
        records.append(Record("4/")
                           .numero(axon::decimale(-r->prezzo))
                           .fisso("/")
                           .descrizione(r->descrizione, 16)
                           .fisso("//4/1/1"));
    }
    // documentoInAttesa reads the receipt number back from this record, so the "j/" code and the
    // "RIFERIMENTO NUM. " label must change in both places together.
    records.append(Record("j/OPERATORE: ")
                       .testo(operatoreStampato(s), 20)
                       .fisso("/CASSA NUM. ")
                       .numero(QString::number(s.nrcassa))
                       .fisso("/RIFERIMENTO NUM. ")
                       .numero(QString::number(s.bnumer))
                       .fisso("///////0"));
    if (stampaTessera(s)) {
        // Relies on stampaTessera being true only when the snapshot has a customer.
        const ClienteScontrino& c = *s.cliente;
        records.append(rigaStampata(lineaTrattini(32)));
        if (s.stampaNomeCliente) {
            records.append(rigaStampata(c.cognome.trimmed(), 30));
            records.append(rigaStampata(c.nome.trimmed(), 30));
        }
        const PuntiTessera p = puntiTessera(s);
        // Pads a short card code to 13 characters and, through the last argument, cuts a longer
        // one.
        records.append(Record("7/1/1/TESSERA: ").testo(s.tessera.leftJustified(13, u' ', true)));
        records.append(Record("7/1/1/PUNTI AD OGGI: ").numero(punti(p.adOggi)));
        records.append(Record("7/1/1/PUNTI SCONTRINO: ").numero(punti(p.scontrino)));
        records.append(Record("7/1/1/SALDO PUNTI: ").numero(punti(p.saldo)));
    }
    // The order of this table is the order of the payment records; a type with no line in the
    // receipt gives none.
    const struct {
        int tipo;
        Record codice;
    } pagamenti[] = {{rigaTickets, Record("5/5/")},
                     {rigaCartaCredito, Record("5/4/")},
                     {rigaBancomat, Record("5/3/")},
                     {rigaContanti, Record("5/1/")}};
    for (const auto& p : pagamenti) {
        if (const RigaScontrino* r = primaRigaDiTipo(s, p.tipo)) {
            // Works on a copy because numero and fisso append to the record they are called on.
            // Cash of 1000 cents gives "5/1/10////".
            records.append(Record(p.codice).numero(axon::decimale(r->prezzo)).fisso("////"));
        }
    }
    return records;
}

} // namespace orvella::printing

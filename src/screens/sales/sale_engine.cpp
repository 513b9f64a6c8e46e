// The sale engine of the sales screen: carica turns the entry left in
// RigaCorrente into lines of the open receipt through movim, with the offer
// steps that follow an article of an offer.
//
// The article and department are looked up in the sets the screen read when
// it opened (codean, reparti2); a code that the article set does not hold has
// the set read again first, so an article added meanwhile is sold at once.

#include "sales/sale_engine.h"

#include "core/db/schema_names.h"
#include "platform/system/clock.h"
#include "sales/code_entry.h"
#include "sales/offers.h"
#include "sales/sales_rights.h"
#include "screens/sales/sales_screen.h"

#include <QScopeGuard>

namespace orvella {

namespace {

namespace a = db::codean;
namespace r = db::reparti;

} // namespace

void ven02c::carica() {
    // 1. The entry, kept for RIPETI ULTIMO; one instant for both offer steps.
    records::RigaCorrente.eanPrecedente = records::RigaCorrente.eanrig.testo();
    records::RigaCorrente.tipoPrecedente = records::RigaCorrente.tiporecord;
    const QDateTime adesso = system::adesso();
    const QString codice = records::RigaCorrente.eanrig.testo();
    // The end, also when the database refuses a line: the box is emptied and
    // no code is left pending for the next entry.
    const auto fine = qScopeGuard([this] {
        eanw->clear();
        records::RigaCorrente.eanrig = QString();
    });
    int offerta = 0;
    int tipart = 0;
    bool trovato = false;

    // The first line of a receipt: counts left under its number are stale.
    if (records::ScontrinoCorrente.statoscontrino != "A")
        sales::liberaPezziOfferte(*db_, records::ScontrinoCorrente.bannoc,
                                  records::ScontrinoCorrente.bnumer);

    if (records::RigaCorrente.tiporecord == records::TipoRecord::rigaArticolo) {
        // 2. An article: an in-store code by its first six characters.
        const auto chiave = sales::chiaveArticolo(codice);
        const auto trova = [&] {
            return codean->findFirst(chiave.condizione(a::eanare), chiave.parametri());
        };
        bool presente = !codice.isEmpty() && trova();
        if (!codice.isEmpty() && !presente) {
            // An article written since the set was read (the article detail
            // is open over this screen): the set is read again, once.
            codean->requery();
            presente = trova();
        }
        if (presente) {
            const QString descrizione = codean->testo(a::desart);
            tipart = static_cast<int>(codean->intero(a::tipart));
            std::optional<std::int64_t> prezzo = codean->centesimi(a::przpub);
            if (chiave.interno && tipart == sales::tipartPeso)
                prezzo = sales::prezzoNelCodice(codice); // the weighed piece's price
            trovato = !descrizione.isEmpty() && prezzo.has_value();
            if (trovato) {
                records::RigaCorrente.descrizioneRiga = descrizione;
                records::RigaCorrente.codrep = static_cast<int>(codean->intero(a::codrep));
                records::RigaCorrente.prezzoRiga = *prezzo;
                offerta = static_cast<int>(codean->intero(a::numpro));
                if (tipart == sales::tipartRegalo) {
                    records::RigaCorrente.descrizioneRiga = sales::descrizioneRegalo(descrizione);
                    inCorso.puntiRegalo += sales::puntiRegalo(
                        {codean->testo(a::eanare), tipart, codean->reale(a::valore_app)},
                        records::RigaCorrente.quantitaRiga);
                }
            }
        }
    } else if (records::RigaCorrente.tiporecord == records::TipoRecord::rigaReparto) {
        // 3. A department, at the amount in the code box or its fixed price.
        bool numero = false;
        const int reparto = codice.toInt(&numero);
        if (numero && reparti2->findFirst("reparto = ?", {reparto})) {
            trovato = true;
            records::RigaCorrente.descrizioneRiga = reparti2->testo(r::descrizione);
            records::RigaCorrente.codrep = reparto;
            records::RigaCorrente.prezzoRiga = sales::prezzoReparto(eanw->text());
            if (records::RigaCorrente.prezzoRiga == 0 && !reparti2->isNull(r::prezzo))
                records::RigaCorrente.prezzoRiga = reparti2->centesimi(r::prezzo);
            if (records::RigaCorrente.descrizioneRiga.isEmpty())
                trovato = false;
        }
    }

    if (!trovato) {
        // movim refuses a line without text with "Articolo inesistente...".
        records::RigaCorrente.descrizioneRiga.clear();
        movim();
    } else {
        // 4. The offer price, over any price found above.
        if (offerta != 0)
            applicaPrezzoOfferta(offerta, adesso);
        // A negative quantity is a void or a return: each has its right.
        if (records::RigaCorrente.quantitaRiga < 0 &&
            !permesso(sales::dirittoQuantitaNegativa(
                *db_, records::ScontrinoCorrente.bannoc, records::ScontrinoCorrente.bnumer,
                records::RigaCorrente.tiporecord, records::RigaCorrente.eanrig.riempito(),
                records::RigaCorrente.prezzoRiga, records::RigaCorrente.quantitaRiga)))
            return;
        // 5. A deposit voucher is written as such.
        if (records::RigaCorrente.tiporecord == records::TipoRecord::rigaArticolo &&
            sales::codiceAcconto(codice, tipart)) {
            sales::Ripristina tipo(records::RigaCorrente.tiporecord);
            records::RigaCorrente.tiporecord = records::TipoRecord::rigaAcconto;
            movim();
        } else {
            movim();
        }
        // 6. The offer line.
        if (offerta != 0)
            scriviRigaOfferta(offerta, adesso);
    }
    // 7. The total: each line written has recomputed it (movim), and an entry
    // that wrote nothing leaves it as it was.
}

void ven02c::applicaPrezzoOfferta(int offerta, const QDateTime& adesso) {
    const auto riga = sales::leggiOfferta(*db_, offerta);
    if (!riga)
        return;
    if (const auto prezzo = sales::prezzoOfferta(*riga, adesso))
        records::RigaCorrente.prezzoRiga = *prezzo;
}

void ven02c::scriviRigaOfferta(int offerta, const QDateTime& adesso) {
    const auto riga = sales::leggiOfferta(*db_, offerta);
    if (!riga || !sales::regolaGiornaliera(*riga, adesso))
        return;
    const int bannoc = records::ScontrinoCorrente.bannoc;
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const auto esito = sales::calcolaRigaOfferta(
        *riga, sales::pezziOfferta(*db_, bannoc, bnumer, offerta),
        records::RigaCorrente.quantitaRiga, records::RigaCorrente.prezzoRiga);
    if (esito.riga) {
        records::RigaCorrente.descrizioneRiga = esito.riga->descrizione;
        records::RigaCorrente.prezzoRiga = esito.riga->prezzo;
        if (esito.pezzi)
            records::RigaCorrente.quantitaRiga = esito.riga->quantita;
        movimSconto();
    }
    // The offer line first, then the count (also when movim refused a line
    // without text).
    if (esito.pezzi)
        sales::salvaPezziOfferta(*db_, bannoc, bnumer, offerta, *esito.pezzi);
}

void ven02c::movimSconto() {
    const sales::Ripristina modo(inCorso.modoSconto);
    inCorso.modoSconto = true;
    movim();
}

} // namespace orvella

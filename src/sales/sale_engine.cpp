// The sale engine of the sales screen: carica turns the entry left in
// RigaCorrente into lines of the open receipt through movim, with the offer
// steps that follow an article of an offer.
//
// The article and department are looked up in the sets the screen read when
// it opened (codean, reparti2): an article added meanwhile is not there until
// the next price lookup or the next opening of the screen.

#include "sales/sale_engine.h"

#include "platform/system/clock.h"
#include "sales/code_entry.h"
#include "sales/offers.h"
#include "sales/sales_screen.h"
#include "core/db/schema_names.h"
#include "core/format/format.h"

#include <QScopeGuard>

namespace orvella {

namespace vendite {

QString descrizioneRegalo(const QString& desart) {
    return (QStringLiteral("REGALO ") + desart).left(30);
}

std::int64_t prezzoReparto(const QString& testo) {
    return formato::centesimiDaEuro(formato::numeroDecimale(testo.trimmed()));
}

QString testoPrezzoReparto(std::int64_t centesimi) {
    return formato::testoDueDecimali(formato::euroDaCentesimi(centesimi));
}

} // namespace vendite

namespace {

namespace a = db::codean;
namespace r = db::reparti;

} // namespace

void ven02c::carica() {
    // 1. The entry, kept for RIPETI ULTIMO; one instant for both offer steps.
    RigaCorrente.eanPrecedente = RigaCorrente.eanrig.testo();
    RigaCorrente.tipoPrecedente = RigaCorrente.tiporecord;
    const QDateTime adesso = orologio::adesso();
    const QString codice = RigaCorrente.eanrig.testo();
    // The end, also when the database refuses a line: the box is emptied and
    // no code is left pending for the next entry.
    const auto fine = qScopeGuard([this] {
        eanw->clear();
        RigaCorrente.eanrig = QString();
    });
    int offerta = 0;
    bool trovato = false;

    // The first line of a receipt: counts left under its number are stale.
    if (ScontrinoCorrente.statoscontrino != "A")
        vendite::liberaPezziOfferte(*db_, ImpostazioniCassa.bannoc, ScontrinoCorrente.bnumer);

    if (RigaCorrente.tiporecord == TipoRecord::rigaArticolo) {
        // 2. An article: an in-store code by its first six characters.
        const auto chiave = vendite::chiaveArticolo(codice);
        if (!codice.isEmpty() &&
            codean->findFirst(chiave.condizione(a::eanare), chiave.parametri())) {
            const QString descrizione = codean->testo(a::desart);
            const int tipart = static_cast<int>(codean->intero(a::tipart));
            std::optional<std::int64_t> prezzo = codean->centesimi(a::przpub);
            if (chiave.interno && tipart == vendite::tipartPeso)
                prezzo = vendite::prezzoNelCodice(codice); // the weighed piece's price
            trovato = !descrizione.isEmpty() && prezzo.has_value();
            if (trovato) {
                RigaCorrente.descrizioneRiga = descrizione;
                RigaCorrente.codrep = static_cast<int>(codean->intero(a::codrep));
                RigaCorrente.prezzoRiga = *prezzo;
                offerta = static_cast<int>(codean->intero(a::numpro));
                if (tipart == vendite::tipartRegalo) {
                    RigaCorrente.descrizioneRiga = vendite::descrizioneRegalo(descrizione);
                    puntiRegalo += vendite::puntiRegalo(
                        {codean->testo(a::eanare), tipart, codean->reale(a::valore_app)},
                        RigaCorrente.quantitaRiga);
                }
            }
        }
    } else if (RigaCorrente.tiporecord == TipoRecord::rigaReparto) {
        // 3. A department, at the amount in the code box or its fixed price.
        bool numero = false;
        const int reparto = codice.toInt(&numero);
        if (numero && reparti2->findFirst("reparto = ?", {reparto})) {
            trovato = true;
            RigaCorrente.descrizioneRiga = reparti2->testo(r::descrizione);
            RigaCorrente.codrep = reparto;
            RigaCorrente.prezzoRiga = vendite::prezzoReparto(eanw->text());
            if (RigaCorrente.prezzoRiga == 0 && !reparti2->isNull(r::prezzo))
                RigaCorrente.prezzoRiga = reparti2->centesimi(r::prezzo);
            if (RigaCorrente.descrizioneRiga.isEmpty())
                trovato = false;
        }
    }

    if (!trovato) {
        // movim refuses a line without text with "Articolo inesistente...".
        RigaCorrente.descrizioneRiga.clear();
        movim();
    } else {
        // 4. The offer price, over any price found above.
        if (offerta != 0)
            applicaPrezzoOfferta(offerta, adesso);
        // 5. A deposit voucher is written as such.
        if (RigaCorrente.tiporecord == TipoRecord::rigaArticolo && vendite::codiceAcconto(codice)) {
            vendite::Ripristina tipo(RigaCorrente.tiporecord);
            RigaCorrente.tiporecord = TipoRecord::rigaAcconto;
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
    const auto riga = vendite::leggiOfferta(*db_, offerta);
    if (!riga)
        return;
    if (const auto prezzo = vendite::prezzoOfferta(*riga, adesso))
        RigaCorrente.prezzoRiga = *prezzo;
}

void ven02c::scriviRigaOfferta(int offerta, const QDateTime& adesso) {
    const auto riga = vendite::leggiOfferta(*db_, offerta);
    if (!riga || !vendite::regolaGiornaliera(*riga, adesso))
        return;
    const int bannoc = ImpostazioniCassa.bannoc;
    const int bnumer = ScontrinoCorrente.bnumer;
    const auto esito =
        vendite::calcolaRigaOfferta(*riga, vendite::pezziOfferta(*db_, bannoc, bnumer, offerta),
                                    RigaCorrente.quantitaRiga, RigaCorrente.prezzoRiga);
    if (esito.riga) {
        RigaCorrente.descrizioneRiga = esito.riga->descrizione;
        RigaCorrente.prezzoRiga = esito.riga->prezzo;
        if (esito.pezzi)
            RigaCorrente.quantitaRiga = esito.riga->quantita;
        movimSconto();
    }
    // The offer line first, then the count (also when movim refused a line
    // without text).
    if (esito.pezzi)
        vendite::salvaPezziOfferta(*db_, bannoc, bnumer, offerta, *esito.pezzi);
}

void ven02c::movimSconto() {
    const vendite::Ripristina modo(modoSconto);
    modoSconto = true;
    movim();
}

} // namespace orvella

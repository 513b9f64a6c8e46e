#include "printing/receipt_journal.h"

#include "core/db/query.h"
#include "core/db/schema_check.h"
#include "core/db/schema_names.h"
#include "customers/card_holder.h"
#include "platform/system/log.h"
#include "printing/print_state.h"
#include "printing/receipt_printer.h"

namespace orvella::printing {

namespace {

// The lines of receipt `r` in the journal table `giornale`, into `s`.
void leggiRighe(db::Database& db, const char* giornale, const RichiestaScontrino& r,
                IstantaneaScontrino& s, QString& tesseraRighe) {
    db::Query q(db,
                std::string("SELECT bns, tiporecord, eanrig, descrizione, quantita, prezzo, "
                            "totrig, codrep, tessera, progressivo, bdator, bora FROM ") +
                    giornale + " WHERE bnumer = ? AND bannoc = ? ORDER BY bannoc, bnumer, bns",
                {r.bnumer, r.bannoc});
    while (q.next()) {
        RigaScontrino riga;
        riga.bns = int(q.valore(0).intero());
        riga.tiporecord = int(q.valore(1).intero());
        riga.eanrig = q.valore(2).testo();
        riga.descrizione = q.valore(3).testo();
        riga.quantita = q.valore(4).reale();
        riga.prezzo = q.valore(5).centesimi();
        riga.totrig = q.valore(6).centesimi();
        riga.codrep = int(q.valore(7).intero());
        // The receipt's card: the first one on any line, as the sales screen
        // reads it back.
        if (tesseraRighe.trimmed().isEmpty())
            tesseraRighe = q.valore(8).testo();
        if (s.righe.empty()) {
            s.progressivo = int(q.valore(9).intero());
            s.quando = QDateTime(q.valore(10).data(), q.valore(11).ora());
        }
        s.righe.push_back(riga);
    }
}

} // namespace

IstantaneaScontrino leggiScontrino(db::Database& db, const RichiestaScontrino& r) {
    IstantaneaScontrino s;
    s.bnumer = r.bnumer;
    s.puntiScontrino = r.puntiScontrino;
    s.puntiRegalo = r.puntiRegalo;
    s.operatore = r.operatore.leftJustified(30, u' ', true);
    s.nrcassa = r.nrcassa;
    QString tesseraRighe;
    // The journal; a receipt a fiscal closing has moved, from the journal of
    // earlier closings (a number is never given twice in a year).
    leggiRighe(db, "movimenti", r, s, tesseraRighe);
    if (s.righe.empty() && db::haTabella(db, "venmo"))
        leggiRighe(db, "venmo", r, s, tesseraRighe);
    s.tessera =
        (r.tessera.trimmed().isEmpty() ? tesseraRighe : r.tessera).leftJustified(13, u' ', true);
    if (const auto titolare = customers::titolareTessera(db, s.tessera)) {
        s.cliente = ClienteScontrino{titolare->cognome, titolare->nome, titolare->puntisal};
        s.stampaNomeCliente = titolare->stampaNome;
    }
    // The points as the close posted them: the receipt's own, whenever it prints.
    if (const auto punti = puntiRegistrati(db, r.bannoc, r.bnumer)) {
        s.puntiScontrino = static_cast<int>(punti->guadagnati);
        s.puntiRegalo = static_cast<int>(punti->usati);
        if (s.cliente)
            s.cliente->puntisal = punti->saldo;
    }
    return s;
}

namespace {

Esito inviaDalGiornale(db::Database& db, const Stampante& stampante,
                       const RichiestaScontrino& richiesta) {
    // A type that sends nothing needs nothing read: its writer has nothing.
    if (!stampaInviaScontrini(stampante))
        return stampaScontrino(stampante, {});
    IstantaneaScontrino scontrino;
    try {
        scontrino = leggiScontrino(db, richiesta);
    } catch (const db::Errore& e) {
        system::registra(QStringLiteral("scontrino non letto dal giornale: %1").arg(e.messaggio()));
        return Esito::fallito(
            Causa::GiornaleNonLetto,
            QStringLiteral("scontrino non letto dal giornale: %1").arg(e.causa()));
    }
    scontrino.largScontrino = stampante.largScontrino;
    return stampaScontrino(stampante, scontrino);
}

} // namespace

Esito stampaScontrinoDaGiornale(db::Database& db, const Stampante& stampante,
                                const RichiestaScontrino& richiesta) {
    const Esito esito = inviaDalGiornale(db, stampante, richiesta);
    try {
        registraScontrinoInviato(db, richiesta.codutente, richiesta.bannoc, richiesta.bnumer,
                                 esito);
    } catch (const db::Errore& e) {
        // The send is over whatever the state says; the next start may then
        // ask the operator to look at the printer for a receipt that went out.
        system::registra(QStringLiteral("stato della stampa dello scontrino %1 non registrato: %2")
                             .arg(richiesta.bnumer)
                             .arg(e.messaggio()));
    }
    return esito;
}

} // namespace orvella::printing

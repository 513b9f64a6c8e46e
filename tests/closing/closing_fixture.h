#pragma once
// The closing's tests on a temporary demo installation: the sales fixture
// (session of the demo cashier, operator 2, clock on 14 March 2026, a
// Saturday) with journal lines written through the real append, and the
// journal, customers, departments and operators read back.

#include "sales/journal.h"
#include "sales/sales_fixture.h"

#include <string>

namespace orvella::test {

// A journal line of receipt `bnumer` written through the journal's append.
inline void rigaGiornale(db::Database& db, int bnumer, int tipo, const QString& ean,
                         std::int64_t prezzo, double quantita = 1, int codrep = 0,
                         const QString& desrep = QStringLiteral(" "),
                         const QString& descrizione = QStringLiteral("RIGA")) {
    sales::RigaMovimento r;
    r.bannoc = records::ImpostazioniCassa.bannoc;
    r.bnumer = bnumer;
    r.bdator = system::oggi();
    r.bora = QTime(10, 30);
    r.prezzo = prezzo;
    r.quantita = quantita;
    r.codutente = 1;
    r.tiporecord = tipo;
    r.totrig = sales::importoRiga(quantita, prezzo);
    r.descrizione = descrizione;
    r.codrep = codrep;
    r.desrep = desrep;
    r.eanrig = ean.leftJustified(13, u' ', true);
    r.operatore = 2;
    r.progressivo = bnumer;
    sales::appendiRiga(db::Database::apri(db.percorso()), r);
}

// The lines of a receipt as "<kind>:<cents>" joined by blanks, in line order.
inline std::string righeComeTesto(db::Database& db, int bnumer, bool soloChiusura = false) {
    std::string t;
    db::Query q(db,
                "SELECT tiporecord, totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                " AND tiporecord > ? ORDER BY bns",
                {bnumer, records::ImpostazioniCassa.bannoc, soloChiusura ? 10 : -1});
    while (q.next())
        t += (t.empty() ? "" : " ") + std::to_string(q.valore(0).intero()) + ":" +
             std::to_string(q.valore(1).centesimi());
    return t;
}

// The message of a receipt closed and recorded whose print could not be sent.
inline void controllaNonStampato(const QString& testo, int bnumer) {
    EXPECT_TRUE(testo.startsWith(QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è chiuso e "
                                                "registrato, ma non è stato stampato: ")
                                     .arg(bnumer)))
        << testo.toStdString();
    EXPECT_TRUE(testo.endsWith("Per stamparlo usare GESTIONE PROBLEMI...")) << testo.toStdString();
}

} // namespace orvella::test

/*
 * Reads and changes receipts in the table movimenti, whose rows carry a receipt's state in bflag1,
 * bflag2 and bflag3. The two last-receipt lookups skip flagged rows. Suspending writes the bflag2
 * mark that scontrinoInSospeso and richiamaSospeso search for, and the recall replaces that mark.
 * Every function that writes opens its own Transazione and commits as its last step before
 * returning, so its statements stand or fall together.
 */
#include "sales/receipt_control.h"

#include "core/db/query.h"
#include "core/db/transazione.h"
#include "core/records/journal_flags.h"
#include "core/records/line_kinds.h"
#include "sales/journal.h"

#include <QScopeGuard>

namespace orvella::sales {

std::optional<int> ultimoScontrino(db::Database& db, int bannoc) {
    // Built once, on the first call. Only the fixed flag condition is joined into the text; the
    // year is bound.
    static const std::string sql =
        std::string("SELECT bnumer FROM movimenti WHERE bannoc = ? AND ") +
        records::FlagMovimenti::sqlNeAnnullataNeSospesa + " ORDER BY bnumer DESC LIMIT 1";
    const db::Valore numero = db.valore(sql, {bannoc});
    if (numero.isNull())
        return std::nullopt;
    return static_cast<int>(numero.intero());
}

std::optional<int> ultimoScontrinoFiscale(db::Database& db, int bannoc) {
    // The kind and the flag condition apply to the same row, so it is the total line itself that
    // must be free of both marks.
    static const std::string sql =
        std::string("SELECT bnumer FROM movimenti WHERE bannoc = ? AND tiporecord = ? AND ") +
        records::FlagMovimenti::sqlNeAnnullataNeSospesa + " ORDER BY bnumer DESC LIMIT 1";
    const db::Valore numero = db.valore(sql, {bannoc, records::TipoRecord::rigaTotale});
    if (numero.isNull())
        return std::nullopt;
    return static_cast<int>(numero.intero());
}

int annullaScontrino(db::Database& db, int bnumer, int bannoc, int codcommesso) {
    db::Transazione transazione(db);
    const auto righe = db.exec("UPDATE movimenti SET bflag1 = ?, bflag3 = ?"
                               " WHERE bnumer = ? AND bannoc = ?",
                               {records::FlagMovimenti::bflag1Annullato,
                                records::FlagMovimenti::bflag3Chiuso, bnumer, bannoc});
    db.exec("UPDATE commessi SET tot_scontrini = coalesce(tot_scontrini, 0) + 1,"
            " tot_scontrini_annullati = coalesce(tot_scontrini_annullati, 0) + 1"
            " WHERE codcommesso = ?",
            {codcommesso});
    transazione.commit();
    // Counts the journal lines only; the row updated in commessi is not in it.
    return static_cast<int>(righe);
}

int sospendiScontrino(db::Database& db, int bnumer, int bannoc) {
    db::Transazione transazione(db);
    const auto righe = db.exec("UPDATE movimenti SET bflag2 = ? WHERE bnumer = ? AND bannoc = ?",
                               {records::FlagMovimenti::bflag2Sospeso, bnumer, bannoc});
    transazione.commit();
    return static_cast<int>(righe);
}

bool scontrinoInSospeso(db::Database& db, int bannoc) {
    // Stops at the first marked line. It walks the same years as richiamaSospeso, so the two agree
    // on whether there is something to recall.
    for (const int anno : anniDalGiornale(db, bannoc))
        if (!db.valore("SELECT 1 FROM movimenti WHERE bannoc = ? AND bflag2 = ? LIMIT 1",
                       {anno, records::FlagMovimenti::bflag2Sospeso})
                 .isNull())
            return true;
    return false;
}

std::optional<Richiamo> richiamaSospeso(db::Database& db, int bannoc) {
    db::Transazione transazione(db);
    std::optional<Richiamo> richiamo;
    const std::vector<int> anni = anniDalGiornale(db, bannoc);
    // The first year with a suspended receipt supplies the one to recall; later passes only find
    // out whether another waits. With 12 and 9 suspended in one year, 12 is taken, 9 sets
    // altriSospesi and the loop ends. With 12 alone, the loop goes on to the remaining years.
    for (const int anno : anni) {
        // An aggregate without GROUP BY gives one row even when nothing matches, so "none
        // suspended" arrives as a Null number.
        const db::Valore numero = db.valore("SELECT max(bnumer) FROM movimenti"
                                            " WHERE bannoc = ? AND bflag2 = ?",
                                            {anno, records::FlagMovimenti::bflag2Sospeso});
        if (richiamo) {
            if (!numero.isNull()) {
                richiamo->altriSospesi = true;
                break;
            }
            continue;
        }
        if (numero.isNull())
            continue;
        richiamo.emplace();
        richiamo->bannoc = anno;
        richiamo->bnumer = static_cast<int>(numero.intero());
        // The line with the lowest bns supplies the progressive.
        richiamo->progressivo = static_cast<int>(db.valore("SELECT progressivo FROM movimenti"
                                                           " WHERE bannoc = ? AND bnumer = ?"
                                                           " ORDER BY bns LIMIT 1",
                                                           {anno, richiamo->bnumer})
                                                     .intero());
        // Must run before the next query: while its lines still carry the mark, the recalled
        // receipt would count as another suspended one.
        db.exec("UPDATE movimenti SET bflag2 = ? WHERE bannoc = ? AND bnumer = ? AND bflag2 = ?",
                {records::FlagMovimenti::bflag2Richiamato, anno, richiamo->bnumer,
                 records::FlagMovimenti::bflag2Sospeso});
        richiamo->altriSospesi =
            !db.valore("SELECT 1 FROM movimenti WHERE bannoc = ? AND bflag2 = ?"
                       " LIMIT 1",
                       {anno, records::FlagMovimenti::bflag2Sospeso})
                 .isNull();
        if (richiamo->altriSospesi)
            break;
    }
    // Reached also when nothing was found; no row has been changed then.
    transazione.commit();
    return richiamo;
}

std::optional<RigaDaCancellare> rigaScontrino(db::Database& db, int bnumer, int bannoc, int bns) {
    db::Query riga(db,
                   "SELECT descrizione, prezzo FROM movimenti"
                   " WHERE bnumer = ? AND bannoc = ? AND bns = ? LIMIT 1",
                   {bnumer, bannoc, bns});
    if (!riga.next())
        return std::nullopt;
    return RigaDaCancellare{riga.valore(0).testo(), riga.valore(1).centesimi()};
}

int cancellaRiga(db::Database& db, int bnumer, int bannoc, int bns) {
    db::Transazione transazione(db);
    auto righe = db.exec("DELETE FROM movimenti WHERE bnumer = ? AND bannoc = ? AND bns = ?",
                         {bnumer, bannoc, bns});
    // An article discount belongs to the line before it and goes with it.
    righe += db.exec("DELETE FROM movimenti WHERE bnumer = ? AND bannoc = ? AND bns = ?"
                     " AND tiporecord IN (?, ?)",
                     {bnumer, bannoc, bns + 1, records::TipoRecord::rigaScontoPercArt,
                      records::TipoRecord::rigaScontoValoreArt});
    transazione.commit();
    return static_cast<int>(righe);
}

} // namespace orvella::sales

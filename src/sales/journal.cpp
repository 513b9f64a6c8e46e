/*
 * Writes and reads the rows of movimenti that make up the receipts. calcolaNumero supplies a
 * receipt's key, componiRiga builds a row from the current line, and appendiRiga settles its day,
 * progressive and line number before inserting it; totaleScontrino, leggiScontrino and
 * rinumeraRighe then work on the rows with that key. The pending flag set by appendiRiga ties the
 * steps together: calcolaNumero resumes a receipt by it, and scriviTessera changes only rows that
 * carry it. The functions share no state but the database.
 */
#include "sales/journal.h"

#include "core/db/query.h"
#include "core/db/recordset.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"
#include "core/format/rounding.h"
#include "core/records/journal_flags.h"
#include "core/records/line_kinds.h"
#include "core/records/printer_type.h"

#include <vector>

namespace orvella::sales {

namespace m = db::movimenti;

// A quantity of 1.5 at 333 cents is 499.5, stored as 500.
std::int64_t importoRiga(double quantita, std::int64_t prezzo) {
    return format::arrotondaCentesimi(quantita * static_cast<double>(prezzo));
}

RigaMovimento componiRiga(const records::DatiRigaCorrente& corrente, const ContestoRiga& contesto) {
    RigaMovimento riga;
    riga.bannoc = contesto.bannoc;
    riga.bnumer = contesto.bnumer;
    riga.bdator = contesto.adesso.date();
    const QTime ora = contesto.adesso.time();
    // Rebuilt from its parts to drop the milliseconds, so the row holds whole seconds.
    riga.bora = QTime(ora.hour(), ora.minute(), ora.second());
    riga.prezzo = corrente.prezzoRiga;
    riga.quantita = corrente.quantitaRiga;
    riga.codutente = contesto.codutente;
    riga.tiporecord = corrente.tiporecord;
    riga.totrig = importoRiga(corrente.quantitaRiga, corrente.prezzoRiga);
    riga.descrizione = corrente.descrizioneRiga;
    riga.codrep = corrente.codrep;
    riga.desrep = contesto.desrep;
    riga.eanrig = corrente.eanrig.riempito();
    riga.operatore = contesto.operatore;
    riga.tessera = contesto.tessera.trimmed();
    riga.progressivo = contesto.progressivo;
    if (contesto.modoSconto) {
        // A discount or offer line: no quantity, the whole amount as its price.
        riga.quantita = 0;
        // The amount was computed from the line's own quantity, so clearing riga.quantita does not
        // change it: 2 pieces at -50 cents are stored as quantity 0, price -100 and amount -100.
        // Such a row adds nothing to the quantity in totaleScontrino, and scontabile refuses it.
        riga.prezzo = riga.totrig;
    }
    return riga;
}

namespace {

// The receipt's first line gives its day and daily number; its last, the
// next line's number. No line yet: the first.
void leggiPrimaRiga(db::Database& db, RigaMovimento& riga) {
    // Stands when the receipt has no row; the day and progressive set by the caller then stay as
    // they are.
    riga.bns = 1;
    db::Query prima(db,
                    "SELECT bdator, progressivo, (SELECT max(bns) FROM movimenti WHERE bnumer = ?1"
                    " AND bannoc = ?2) FROM movimenti WHERE bnumer = ?1 AND bannoc = ?2"
                    " ORDER BY bns LIMIT 1",
                    {riga.bnumer, riga.bannoc});
    if (prima.next()) {
        // A first line without a readable date leaves the caller's day in place, while the
        // progressive is still taken from that line.
        if (const QDate giorno = prima.valore(0).data(); giorno.isValid())
            riga.bdator = giorno;
        riga.progressivo = static_cast<int>(prima.valore(1).intero());
        riga.bns = static_cast<int>(prima.valore(2).intero()) + 1;
    }
}

} // namespace

// The results are all dropped, since only the reading matters; riga is a scratch row that gives
// leggiPrimaRiga its key and takes what it finds.
void preparaAppendi(db::Database& db, int bnumer, int bannoc, const QDate& oggi) {
    RigaMovimento riga;
    riga.bnumer = bnumer;
    riga.bannoc = bannoc;
    leggiPrimaRiga(db, riga);
    // The places of the journal's indexes where a sale line of today goes.
    db.valore("SELECT 1 FROM movimenti WHERE tiporecord = ? AND bdator = ? LIMIT 1",
              {records::TipoRecord::rigaArticolo, oggi});
    db.valore("SELECT 1 FROM movimenti WHERE bannoc = ? AND bflag2 IS NULL LIMIT 1", {bannoc});
    db.valore("SELECT max(rowid) FROM movimenti");
}

int appendiRiga(const std::shared_ptr<db::Database>& db, RigaMovimento& riga) {
    // Opened before the line number is read, so that the highest bns and the row numbered from it
    // belong to one transaction.
    db::Transazione transazione(*db);
    // Overwrites bns in the caller's row, and for a receipt that already has lines its day and
    // progressive too. The caller sees the values as stored, which may differ from those
    // componiRiga put there.
    leggiPrimaRiga(*db, riga);

    db::Recordset righe(db, {.nome = m::tabella,
                             .dove = "bnumer = ? AND bannoc = ?",
                             .parametri = {riga.bnumer, riga.bannoc}});
    righe.addNew();
    righe.setCampo(m::bns, riga.bns);
    righe.setCampo(m::bannoc, riga.bannoc);
    righe.setCampo(m::bnumer, riga.bnumer);
    righe.setCampo(m::bdator, riga.bdator);
    righe.setCampo(m::bora, riga.bora);
    righe.setCentesimi(m::prezzo, riga.prezzo);
    righe.setCampo(m::quantita, riga.quantita);
    righe.setCampo(m::codutente, riga.codutente);
    righe.setCampo(m::tiporecord, riga.tiporecord);
    righe.setCentesimi(m::totrig, riga.totrig);
    righe.setCampo(m::sconto, riga.sconto);
    righe.setCampo(m::descrizione, riga.descrizione);
    righe.setCampo(m::desoff, QString());
    righe.setCampo(m::codrep, riga.codrep);
    righe.setCampo(m::desrep, riga.desrep);
    righe.setCampo(m::eanrig, riga.eanrig);
    righe.setCampo(m::operatore, riga.operatore);
    // Left unset for a receipt without a card, so the column stays Null; leggiScontrino passes
    // over such a row, and scriviTessera can fill it later.
    if (!riga.tessera.isEmpty())
        righe.setCampo(m::tessera, riga.tessera);
    righe.setCampo(m::progressivo, riga.progressivo);
    // Without this flag calcolaNumero would not find the receipt again, and scriviTessera would
    // skip the line.
    righe.setCampo(m::bflag3, records::FlagMovimenti::bflag3Pendente);
    righe.update();
    transazione.commit();
    return riga.bns;
}

bool perIlDisplay(const QString& descrizione, records::TipoPorta tipoporta) {
    if (tipoporta != records::TipoPorta::customSeriale && tipoporta != records::TipoPorta::axon)
        return false;
    // Trimming comes first, so "  == TOTALE" is held back just like "== TOTALE".
    return !descrizione.trimmed().startsWith(QLatin1String("=="));
}

bool scontabile(const RigaMovimento& riga, std::int64_t prezzoRiga) {
    // The stored quantity is tested, which shuts out the rows componiRiga wrote in discount mode:
    // a discount cannot follow a discount.
    return riga.quantita > 0 &&
           (riga.tiporecord == records::TipoRecord::rigaReparto ||
            riga.tiporecord == records::TipoRecord::rigaArticolo) &&
           prezzoRiga > 0;
}

TotaleScontrino totaleScontrino(db::Database& db, int bnumer, int bannoc) {
    TotaleScontrino somma;
    db::Query righe(db,
                    "SELECT tiporecord, totrig, quantita FROM movimenti"
                    " WHERE bnumer = ? AND bannoc = ?",
                    {bnumer, bannoc});
    while (righe.next()) {
        const auto tipo = righe.valore(0).intero();
        const db::Valore totrig = righe.valore(1);
        // A Null amount leaves out the quantity as well. A row of 2 pieces with amount 300 and a
        // row of quantity 0 with amount -50, both of a kind below 10, give total 250 and quantity
        // 2.
        if (tipo < 10 && !totrig.isNull()) {
            somma.totale += totrig.centesimi();
            somma.quantita += righe.valore(2).reale();
        } else if (tipo == records::TipoRecord::rigaAcconto) {
            // This kind changes the total only; its quantity is not counted as pieces.
            somma.totale += totrig.centesimi();
        }
    }
    return somma;
}

std::vector<int> anniDalGiornale(db::Database& db, int bannoc) {
    std::vector<int> anni{bannoc};
    // Each round asks for the highest year strictly below the last one found, so the list always
    // falls and the loop ends at the first Null. From 2025, with rows in 2024 and 2022, it gives
    // 2025, 2024, 2022. The starting year is listed even when it has no rows.
    for (;;) {
        const db::Valore prima =
            db.valore("SELECT max(bannoc) FROM movimenti WHERE bannoc < ?", {anni.back()});
        if (prima.isNull())
            return anni;
        anni.push_back(static_cast<int>(prima.intero()));
    }
}

NumeroScontrino calcolaNumero(db::Database& db, int bannoc, int codutente, const QDate& oggi) {
    NumeroScontrino numero;
    // The pending lines are found through their own index (bannoc, bflag3):
    // the "+" keeps the number order from walking the year's whole journal
    // through the receipt index instead.
    static const std::string sql = std::string("SELECT bnumer, progressivo FROM movimenti"
                                               " WHERE bannoc = ? AND codutente = ? AND ") +
                                   records::FlagMovimenti::sqlPendente + " AND " +
                                   records::FlagMovimenti::sqlNeAnnullataNeSospesa +
                                   " ORDER BY +bnumer DESC, bns LIMIT 1";
    // The first year with a pending receipt wins, so one of the current year comes before any
    // older one. Within a year the highest number is taken, and the progressive is that of its
    // lowest line.
    for (const int anno : anniDalGiornale(db, bannoc)) {
        db::Query pendente(db, sql, {anno, codutente});
        if (pendente.next()) {
            numero.bannoc = anno;
            numero.bnumer = static_cast<int>(pendente.valore(0).intero());
            numero.progressivo = static_cast<int>(pendente.valore(1).intero());
            numero.ripreso = true;
            return numero;
        }
    }
    // Every line of the year counts: annulled, suspended, closed and drawer
    // lines alike, and the archived ones, so a number is never given twice.
    numero.bannoc = bannoc;
    // max skips Null, so an empty journal or archive does not hide the other's number; the result
    // is Null only when neither has one. A highest number of 41 in the journal and 57 in the
    // archive gives 58.
    const db::Valore massimo = db.valore(
        "SELECT max(n) FROM (SELECT max(bnumer) AS n FROM movimenti WHERE bannoc = ?1 AND "
        "codutente = ?2 UNION ALL SELECT max(bnumer) FROM venmo WHERE bannoc = ?1)",
        {bannoc, codutente});
    numero.bnumer = massimo.isNull() ? 1 : static_cast<int>(massimo.intero()) + 1;

    // Every line of the day counts, whatever its receipt, kind or state.
    const db::Valore giorno =
        db.valore("SELECT max(p) FROM (SELECT max(progressivo) AS p FROM movimenti WHERE bdator ="
                  " ?1 UNION ALL SELECT max(progressivo) FROM venmo WHERE bdator = ?1)",
                  {oggi});
    // The search is by day, so the progressive starts at 1 again on a day without lines, while
    // bnumer runs on through the year.
    numero.progressivo = giorno.isNull() ? 1 : static_cast<int>(giorno.intero()) + 1;
    return numero;
}

RigheScontrino leggiScontrino(db::Database& db, int bnumer, int bannoc) {
    RigheScontrino letto;
    // A receipt without rows gives 0 here and a blank card below, not an error.
    letto.righe =
        static_cast<int>(db.valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bannoc = ?",
                                   {bnumer, bannoc})
                             .intero());
    // The first card of any line: a card attached after the first line was
    // written is not lost.
    letto.tessera = db.valore("SELECT tessera FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                              " AND tessera IS NOT NULL AND trim(tessera) <> ''"
                              " ORDER BY bns LIMIT 1",
                              {bnumer, bannoc})
                        .testo()
                        .trimmed();
    return letto;
}

void impostaQuery(db::DatiStatoElenco& stato, int bnumer, int bannoc) {
    stato.sqlSelect = QStringLiteral(
        "SELECT [eanrig] as Codice, [Descrizione] as Descrizione, [Quantita] As Qtà, [Prezzo] as "
        "Prezzo, [desoff] ,[Sconto] as Sconto,[bannoc], [bnumer],[bns],[bdator],[bora],[bflag1],"
        "[operatore],[totrig] as Totale,[codutente],[tiporecord],[bflag3],[codofferta],[desoff],"
        "[codrep],[tessera] FROM movimenti ");
    stato.sqlWhere = QStringLiteral(" WHERE bnumer = ? and bannoc = ?");
    // The values follow the order of the two placeholders in sqlWhere; a change to one must be
    // made to the other.
    stato.parametri = {bnumer, bannoc};
    stato.sqlOrder = QStringLiteral(" ORDER BY [bannoc],[bnumer],[bns]");
}

int rinumeraRighe(db::Database& db, int bnumer, int bannoc) {
    db::Transazione transazione(db);
    // The rowids are collected first and the query's block is closed before the updates, so no
    // open cursor walks rows while their sort key is being rewritten.
    std::vector<std::int64_t> righe;
    {
        db::Query ordine(db,
                         "SELECT rowid FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                         " ORDER BY bannoc, bnumer, bns, rowid",
                         {bnumer, bannoc});
        while (ordine.next())
            righe.push_back(ordine.valore(0).intero());
    }
    int bns = 0;
    for (std::int64_t rowid : righe)
        db.exec("UPDATE movimenti SET bns = ? WHERE rowid = ?", {++bns, rowid});
    transazione.commit();
    return bns;
}

void salvaStatoScontrino(db::Database& db, int codutente, const QString& stato) {
    db.exec("UPDATE utenti SET statoscontrino = ? WHERE codutente = ?", {stato, codutente});
}

int scriviTessera(db::Database& db, int bnumer, int bannoc, const QString& tessera) {
    const QString carta = tessera.trimmed();
    // A blank card stops here, so it cannot wipe a card already stored.
    if (carta.isEmpty())
        return 0;
    // A different card on a pending line is replaced. Lines that already hold this one are left
    // out, so a second call with the same card returns 0.
    return static_cast<int>(
        db.exec("UPDATE movimenti SET tessera = ?"
                " WHERE bnumer = ? AND bannoc = ? AND bflag3 = ?"
                " AND (tessera IS NULL OR tessera <> ?)",
                {carta, bnumer, bannoc, records::FlagMovimenti::bflag3Pendente, carta}));
}

// Resets the counters in offerte only; the counts per receipt in offerte_scontrino are separate
// and stay as they are.
void azzeraContatoriOfferte(db::Database& db) {
    db.exec("UPDATE offerte SET pezzi_app = 0, valore_app = 0");
}

} // namespace orvella::sales

/*
 * Checks a discount's value and finds, sizes, rewrites or deletes discount lines in movimenti;
 * none is inserted here. A value goes through a rifiuto check, where an empty result means
 * accepted, and importoScontoPerc turns a percent into negative cents. When the sales change,
 * rigaScontoTotale finds the subtotal's line and ricalcolaScontoPerc prices it again from
 * subtotaleVendite. No state is kept between calls and no transaction is opened, so a caller whose
 * steps must hold together has to wrap them.
 */
#include "closing/discounts.h"

#include "core/db/query.h"
#include "core/format/number_text.h"
#include "core/format/rounding.h"
#include "core/records/line_kinds.h"
#include "sales/code_entry.h"
#include "sales/journal.h"

#include <cmath>

namespace orvella::closing {

namespace {

namespace k = records::TipoRecord;

// The sum of totrig over the receipt's lines of the kinds `dal` to `al`, in cents.
std::int64_t sommaRighe(db::Database& db, int bnumer, int bannoc, int dal, int al) {
    std::int64_t somma = 0;
    // BETWEEN includes both ends. The discount kinds 4 and 5 lie outside the 2 to 3 range that
    // subtotaleVendite passes, so a recomputed discount never feeds on its own earlier amount.
    db::Query righe(db,
                    "SELECT totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                    " AND tiporecord BETWEEN ? AND ?",
                    {bnumer, bannoc, dal, al});
    while (righe.next())
        somma += righe.valore(0).centesimi();
    return somma;
}

} // namespace

QString descrizioneScontoPerc(double percentuale, bool articolo) {
    return QStringLiteral("SCONTO ") + format::testoDueDecimali(percentuale) +
           (articolo ? QStringLiteral(" % ART.") : QStringLiteral(" %"));
}

double presetSconto(db::Database& db, RegolaSconto regola) {
    const db::Valore soglia =
        db.valore("SELECT soglia FROM funzioni WHERE codice = ?", {static_cast<int>(regola)});
    const double valore = soglia.isNull() ? 0 : soglia.reale();
    // An infinity or NaN would spread through the later arithmetic, so it counts as no preset.
    return std::isfinite(valore) ? valore : 0;
}

std::optional<QString> rifiutoPercentuale(double percentuale) {
    // Written as a negation so that NaN, which fails the comparison, is refused too.
    if (!(percentuale > 0))
        return sales::msgImporto;
    if (percentuale > 100)
        return msgPercentualeOltre;
    return std::nullopt;
}

std::optional<QString> rifiutoPresetPercentuale(double percentuale) {
    // Exactly 100 is refused here, though a typed percent may be 100. A preset of 0 is refused as
    // well, so the case of a value typed at the key must be settled before this check.
    if (!(percentuale > 0 && percentuale < 100))
        return msgPresetNonValido;
    return std::nullopt;
}

std::optional<QString> rifiutoImporto(std::int64_t importo, std::int64_t base,
                                      const QString& msgOltre) {
    if (importo <= 0)
        return sales::msgImporto;
    // An amount equal to the base passes: on a receipt total of 500 cents the base is 499, so 499
    // is accepted and 500 refused.
    if (importo > base)
        return msgOltre;
    return std::nullopt;
}

std::int64_t subtotaleVendite(db::Database& db, int bnumer, int bannoc) {
    return sommaRighe(db, bnumer, bannoc, k::rigaReparto, k::rigaArticolo);
}

std::int64_t totaleScontabile(db::Database& db, int bnumer, int bannoc) {
    return sales::totaleScontrino(db, bnumer, bannoc).totale - 1;
}

std::int64_t importoScontoPerc(std::int64_t base, double percentuale) {
    // 1999 cents at 15 % give 299.85, rounded to 300 and returned as -300.
    return -format::arrotondaCentesimi(static_cast<double>(base) * percentuale / 100.0);
}

std::optional<RigaScontabile> ultimaRigaScontabile(db::Database& db, int bnumer, int bannoc) {
    // The rowid settles equal line numbers. There is no search further back: once a discount line
    // follows the article, the last line is no sale and nothing is returned.
    db::Query ultima(db,
                     "SELECT rowid, tiporecord, quantita, prezzo, totrig FROM movimenti"
                     " WHERE bnumer = ? AND bannoc = ? ORDER BY bns DESC, rowid DESC LIMIT 1",
                     {bnumer, bannoc});
    if (!ultima.next())
        return std::nullopt;
    const auto tipo = ultima.valore(1).intero();
    const RigaScontabile riga{ultima.valore(0).intero(), ultima.valore(3).centesimi(),
                              ultima.valore(4).centesimi()};
    if ((tipo != k::rigaReparto && tipo != k::rigaArticolo) || !(ultima.valore(2).reale() > 0) ||
        riga.prezzo <= 0)
        return std::nullopt;
    return riga;
}

std::optional<std::int64_t> rigaNumero(db::Database& db, int bnumer, int bannoc, int bns) {
    const db::Valore riga =
        db.valore("SELECT rowid FROM movimenti WHERE bnumer = ? AND bannoc = ? AND bns = ?",
                  {bnumer, bannoc, bns});
    if (riga.isNull())
        return std::nullopt;
    return riga.intero();
}

int prossimoNumero(db::Database& db, int bnumer, int bannoc) {
    const db::Valore ultima = db.valore(
        "SELECT max(bns) FROM movimenti WHERE bnumer = ? AND bannoc = ?", {bnumer, bannoc});
    return ultima.isNull() ? 1 : static_cast<int>(ultima.intero()) + 1;
}

bool scontoPresente(db::Database& db, std::int64_t riga, int bnumer, int bannoc, int tiporecord) {
    return db.valore("SELECT count(*) FROM movimenti WHERE rowid = ? AND bnumer = ?"
                     " AND bannoc = ? AND tiporecord = ? AND bflag3 = 'P'",
                     {riga, bnumer, bannoc, tiporecord})
               .intero() > 0;
}

bool eliminaSconto(db::Database& db, std::int64_t riga, int bnumer, int bannoc, int tiporecord) {
    // The rowid alone could name a closed line or one of another receipt; the other conditions
    // turn that into 0 rows and false.
    return db.exec("DELETE FROM movimenti WHERE rowid = ? AND bnumer = ? AND bannoc = ?"
                   " AND tiporecord = ? AND bflag3 = 'P'",
                   {riga, bnumer, bannoc, tiporecord}) > 0;
}

bool scontoSulTotale(const QString& eanrig, const QString& descrizione) {
    return eanrig.trimmed() == codiceScontoCliente ||
           !descrizione.trimmed().endsWith(QLatin1String("ART."));
}

std::optional<std::int64_t> rigaScontoTotale(db::Database& db, int bnumer, int bannoc) {
    // bflag3 is not tested, so a closed line can be returned; ricalcolaScontoPerc then changes
    // nothing and gives false.
    db::Query righe(db,
                    "SELECT rowid, eanrig, descrizione FROM movimenti"
                    " WHERE bnumer = ? AND bannoc = ? AND tiporecord = ? ORDER BY bns",
                    {bnumer, bannoc, k::rigaScontoPerc});
    while (righe.next())
        if (scontoSulTotale(righe.valore(1).testo(), righe.valore(2).testo()))
            return righe.valore(0).intero();
    return std::nullopt;
}

bool ricalcolaScontoPerc(db::Database& db, std::int64_t riga, int bnumer, int bannoc,
                         double percentuale) {
    // With sales of 2500 cents and 10 %, prezzo and totrig both become -250. An article's pending
    // percent line has the same kind and would match this UPDATE too, so the row must be one that
    // scontoSulTotale accepts.
    const db::Valore importo = db::Valore::daCentesimi(
        importoScontoPerc(subtotaleVendite(db, bnumer, bannoc), percentuale));
    return db.exec("UPDATE movimenti SET prezzo = ?, totrig = ? WHERE rowid = ? AND bnumer = ?"
                   " AND bannoc = ? AND tiporecord = ? AND bflag3 = 'P'",
                   {importo, importo, riga, bnumer, bannoc, k::rigaScontoPerc}) > 0;
}

int togliScontoCliente(db::Database& db, int bnumer, int bannoc) {
    return static_cast<int>(db.exec("DELETE FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                                    " AND tiporecord = ? AND trim(eanrig) = ? AND bflag3 = 'P'",
                                    {bnumer, bannoc, k::rigaScontoPerc, codiceScontoCliente}));
}

} // namespace orvella::closing

#include "closing/discounts.h"

#include "core/db/query.h"
#include "core/format/rounding.h"

namespace orvella::closing {

std::int64_t subtotaleVendite(db::Database& db, int bnumer, int bannoc) {
    std::int64_t somma = 0;
    db::Query righe(db,
                    "SELECT totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                    " AND tiporecord IN (2, 3)",
                    {bnumer, bannoc});
    while (righe.next())
        somma += righe.valore(0).centesimi();
    return somma;
}

std::int64_t importoScontoPerc(std::int64_t base, double percentuale) {
    return -format::arrotondaCentesimi(static_cast<double>(base) * percentuale / 100.0);
}

bool scontoSulTotale(const QString& eanrig, const QString& descrizione) {
    return eanrig.trimmed() == codiceScontoCliente ||
           !descrizione.trimmed().endsWith(QLatin1String("ART."));
}

std::optional<std::int64_t> rigaScontoTotale(db::Database& db, int bnumer, int bannoc) {
    db::Query righe(db,
                    "SELECT rowid, eanrig, descrizione FROM movimenti"
                    " WHERE bnumer = ? AND bannoc = ? AND tiporecord = 4 ORDER BY bns",
                    {bnumer, bannoc});
    while (righe.next())
        if (scontoSulTotale(righe.valore(1).testo(), righe.valore(2).testo()))
            return righe.valore(0).intero();
    return std::nullopt;
}

bool ricalcolaScontoPerc(db::Database& db, int bnumer, int bannoc, double percentuale) {
    const auto riga = rigaScontoTotale(db, bnumer, bannoc);
    if (!riga)
        return false;
    const db::Valore importo = db::Valore::daCentesimi(
        importoScontoPerc(subtotaleVendite(db, bnumer, bannoc), percentuale));
    db.exec("UPDATE movimenti SET prezzo = ?, totrig = ? WHERE rowid = ?",
            {importo, importo, *riga});
    return true;
}

int togliScontoCliente(db::Database& db, int bnumer, int bannoc) {
    return static_cast<int>(db.exec("DELETE FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                                    " AND tiporecord = 4 AND trim(eanrig) = ? AND bflag3 = 'P'",
                                    {bnumer, bannoc, codiceScontoCliente}));
}

} // namespace orvella::closing

/*
 * Turns an operator's row of commessi into the array of rights, and decides which right a negative
 * quantity needs. The table colonne ties each right to its column and serves both colonnaPermesso
 * and leggiPermessi. The decision on negative quantities tries the new line on a copy of the
 * receipt in memory and writes nothing.
 */
#include "sales/sales_rights.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/records/records.h"
#include "printing/receipt_journal.h"
#include "printing/receipt_lines.h"

#include <QVariantMap>

namespace orvella::sales {

namespace {

struct Colonna {
    Permesso permesso;
    const char* colonna;
};

// A right missing from this table never becomes true: leggiPermessi fills only the slots listed
// here, and colonnaPermesso answers "" for it.
constexpr Colonna colonne[] = {
    {Permesso::scontoArticoli, db::commessi::sconto_articoli},
    {Permesso::scontoTotale, db::commessi::sconto_totale},
    {Permesso::prelievo, db::commessi::prelievo},
    {Permesso::versamento, db::commessi::versamento},
    {Permesso::fondoCassa, db::commessi::fondo_cassa},
    {Permesso::annullaScontrino, db::commessi::annulla_scontrino},
    {Permesso::sospendiScontrino, db::commessi::sospendi_scontrino},
    {Permesso::storno, db::commessi::storno},
    {Permesso::resoMerce, db::commessi::reso_merce},
    {Permesso::apriCassetto, db::commessi::apri_cassetto},
    {Permesso::articoli, db::commessi::articoli},
    {Permesso::clienti, db::commessi::clienti},
    {Permesso::cancellaRiga, db::commessi::cancella_riga},
    {Permesso::ristampaScontrino, db::commessi::ristampa_scontrino},
    {Permesso::visualizzaTotali, db::commessi::visualizza_totali},
};

} // namespace

const char* colonnaPermesso(Permesso permesso) {
    for (const Colonna& c : colonne)
        if (c.permesso == permesso)
            return c.colonna;
    return "";
}

Permessi leggiPermessi(db::Database& db, int codcommesso) {
    // The braces set every slot to false, which is what the early return and the unlisted slots
    // rely on.
    Permessi permessi{};
    db::Query riga(db, "SELECT * FROM commessi WHERE codcommesso = ?", {codcommesso});
    if (!riga.next())
        return permessi; // no row: no right
    QVariantMap valori;
    // Values are keyed by column name, so the order of the columns in the table does not matter.
    for (int i = 0; i < riga.numeroCampi(); ++i)
        valori.insert(riga.nomeCampo(i), riga.valore(i).variant());
    records::DatiDirittiOperatore diritti;
    diritti.carica(valori);
    for (const Colonna& c : colonne)
        permessi[static_cast<std::size_t>(c.permesso)] =
            diritti.consentito(QString::fromUtf8(c.colonna));
    return permessi;
}

Permesso dirittoQuantitaNegativa(db::Database& db, int bannoc, int bnumer, int tiporecord,
                                 const QString& eanrig, std::int64_t prezzo, double quantita) {
    // The receipt as the printer will take it, with the new line at its end.
    printing::IstantaneaScontrino scontrino =
        printing::leggiScontrino(db, {.bannoc = bannoc, .bnumer = bnumer});
    printing::RigaScontrino nuova;
    nuova.bns = scontrino.righe.empty() ? 1 : scontrino.righe.back().bns + 1;
    nuova.tiporecord = tiporecord;
    nuova.eanrig = eanrig;
    nuova.quantita = quantita;
    nuova.prezzo = prezzo;
    scontrino.righe.push_back(nuova);
    // The new line was added last, so the last sale tells how the printer would treat it. Only the
    // form Storno asks for storno; anything else, an empty list included, asks for resoMerce.
    const std::vector<printing::RigaVendita> vendite = printing::passaggioVendite(scontrino);
    return !vendite.empty() && vendite.back().forma == printing::FormaRiga::Storno
               ? Permesso::storno
               : Permesso::resoMerce;
}

} // namespace orvella::sales

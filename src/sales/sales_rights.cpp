#include "sales/sales_rights.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/records/records.h"

#include <QVariantMap>

namespace orvella::sales {

namespace {

struct Colonna {
    Permesso permesso;
    const char* colonna;
};

constexpr Colonna colonne[] = {
    {Permesso::scontoArticoli, db::commessi::sconto_articoli},
    {Permesso::scontoTotale, db::commessi::sconto_totale},
    {Permesso::prelievo, db::commessi::prelievo},
    {Permesso::versamento, db::commessi::versamento},
    {Permesso::fondoCassa, db::commessi::fondo_cassa},
    {Permesso::annullaScontrino, db::commessi::annulla_scontrino},
    {Permesso::sospendiScontrino, db::commessi::sospendi_scontrino},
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
    Permessi permessi{};
    db::Query riga(db, "SELECT * FROM commessi WHERE codcommesso = ?", {codcommesso});
    if (!riga.next())
        return permessi; // no row: no right
    QVariantMap valori;
    for (int i = 0; i < riga.numeroCampi(); ++i)
        valori.insert(riga.nomeCampo(i), riga.valore(i).variant());
    records::DatiDirittiOperatore diritti;
    diritti.carica(valori);
    for (const Colonna& c : colonne)
        permessi[static_cast<std::size_t>(c.permesso)] =
            diritti.consentito(QString::fromUtf8(c.colonna));
    return permessi;
}

} // namespace orvella::sales

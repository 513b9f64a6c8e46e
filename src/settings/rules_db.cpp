/*
 * Loads rows of funzioni into Regola values and stores them again, keyed by codice. Reading uses a
 * plain query; writing uses an edit-or-add record set inside one transaction. Both directions
 * reach the weekday columns through the same array, so the order of the days is fixed in one
 * place.
 */
#include "settings/rules_db.h"

#include "core/db/query.h"
#include "core/db/recordset.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"

namespace orvella::settings {
namespace {

namespace fu = db::funzioni;

// Entry i is the column of giorniDoppi[i], Monday at 0 and Sunday at 6; another order here would
// move the double-points days.
constexpr const char* colonneGiorni[] = {fu::lun, fu::mar, fu::mer, fu::gio,
                                         fu::ven, fu::sab, fu::dom};

} // namespace

// A codice outside 1 to 5 gives a null QString, which salvaRegole would store as a new row's
// description.
QString descrizioneRegola(int codice) {
    switch (codice) {
    case 1:
        return QStringLiteral("SOGLIA PUNTI");
    case 2:
        return QStringLiteral("SCONTO TOT. %");
    case 3:
        return QStringLiteral("SCONTO TOT. €");
    case 4:
        return QStringLiteral("SCONTO ART. %");
    case 5:
        return QStringLiteral("SCONTO ART. €");
    }
    return {};
}

std::optional<Regola> leggiRegola(db::Database& db, int codice) {
    db::Query riga(db, "SELECT * FROM funzioni WHERE codice = ?", {codice});
    if (!riga.next())
        return std::nullopt;
    Regola r;
    r.soglia = riga.campo(fu::soglia).reale();
    r.inizio = riga.campo(fu::data_in).data();
    r.fine = riga.campo(fu::data_fi).data();
    for (std::size_t i = 0; i < r.giorniDoppi.size(); ++i)
        r.giorniDoppi[i] = riga.campo(colonneGiorni[i]).testo() == u"P";
    return r;
}

void salvaRegole(const std::shared_ptr<db::Database>& db,
                 const std::vector<std::pair<int, Regola>>& regole) {
    db::Transazione t(*db);
    for (const auto& [codice, regola] : regole) {
        // The row is looked up again for each pair, so a codice listed twice ends with the values
        // of its last entry.
        db::Recordset riga(db, {.nome = fu::tabella, .dove = "codice = ?", .parametri = {codice}});
        if (riga.eof()) {
            riga.addNew();
            riga.setCampo(fu::codice, codice);
            riga.setCampo(fu::descrizione, descrizioneRegola(codice));
        } else {
            riga.edit();
        }
        riga.setCampo(fu::soglia, regola.soglia);
        riga.setCampo(fu::data_in, regola.inizio);
        riga.setCampo(fu::data_fi, regola.fine);
        // For the other rules the flags passed in are ignored and the weekday columns are not
        // touched.
        if (codice == 1)
            for (std::size_t i = 0; i < regola.giorniDoppi.size(); ++i)
                riga.setCampo(colonneGiorni[i], regola.giorniDoppi[i] ? "P" : "");
        riga.update();
    }
    t.commit();
}

} // namespace orvella::settings

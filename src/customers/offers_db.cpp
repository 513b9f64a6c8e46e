/*
 * Reads, checks, saves and deletes the offers of offerte, and maintains codean.numpro, which links
 * an article to its offer and is 0 after an unlink. tipoOfferta derives an offer's kind from the
 * amounts above 0, and controllaOfferta requires those same amounts for a given kind. Typed texts
 * must pass controllaOfferta, then offertaDigitata turns them into an Offerta for salvaOfferta.
 * Check and conversion share the same rounding helpers, so an amount is judged by the value that
 * will be stored.
 */
#include "customers/offers_db.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"
#include "core/format/date_text.h"
#include "core/format/number_parse.h"
#include "core/format/rounding.h"

#include <cmath>

namespace orvella::customers {

namespace o = db::offerte;

namespace {

// A number box: its value in the Italian form, none when it is blank or no
// number.
std::optional<double> numero(const QString& testo) {
    const std::optional<double> n = format::numeroItaliano(testo);
    // Infinity and NaN count as no number, so the rounding below works on finite values only.
    return n && std::isfinite(*n) ? n : std::nullopt;
}

// The values as they are stored (and shown again).
double intero(const QString& testo) {
    return static_cast<double>(format::arrotonda(numero(testo).value_or(0)));
}

double dueDecimali(const QString& testo) {
    // Scales to hundredths, rounds and scales back: "12,344" becomes 1234.4, then 1234, then
    // 12.34.
    return static_cast<double>(format::arrotonda(numero(testo).value_or(0) * 100.0)) / 100.0;
}

std::int64_t centesimi(const QString& testo) {
    return format::importoItaliano(testo).value_or(0);
}

} // namespace

std::optional<Offerta> leggiOfferta(db::Database& db, int numero) {
    // Columns are read by name, so their order in the table does not matter here.
    db::Query riga(db, "SELECT * FROM offerte WHERE offerta = ?", {numero});
    if (!riga.next()) {
        return std::nullopt;
    }
    Offerta offerta;
    offerta.offerta = numero;
    offerta.descrizione = riga.campo(o::descrizione).testo();
    offerta.dataInizio = riga.campo(o::data_inizio).data();
    offerta.oraInizio = riga.campo(o::ora_inizio).ora();
    offerta.dataFine = riga.campo(o::data_fine).data();
    offerta.oraFine = riga.campo(o::ora_fine).ora();
    offerta.prezzo = riga.campo(o::prezzo).centesimi();
    offerta.soglia = riga.campo(o::soglia).reale();
    offerta.omaggio = riga.campo(o::omaggio).reale();
    offerta.sconto = riga.campo(o::sconto).reale();
    offerta.scoval = riga.campo(o::scoval).centesimi();
    offerta.puntif = riga.campo(o::puntif).reale();
    return offerta;
}

// The order of the tests decides when several amounts are set: soglia 3 with puntif 50 is
// PuntiFedelta, but an omaggio of 1 as well makes it SogliaOmaggio. Any soglia above 0 hides
// sconto and scoval, and an offer with none of these amounts is a plain price cut.
TipoOfferta tipoOfferta(const Offerta& offerta) {
    if (offerta.soglia > 0 && offerta.omaggio > 0) {
        return TipoOfferta::SogliaOmaggio;
    }
    if (offerta.soglia > 0 && offerta.puntif > 0) {
        return TipoOfferta::PuntiFedelta;
    }
    if (offerta.soglia > 0) {
        return TipoOfferta::SogliaSenzaOmaggio;
    }
    if (offerta.sconto > 0) {
        return TipoOfferta::Percentuale;
    }
    if (offerta.scoval > 0) {
        return TipoOfferta::Valore;
    }
    return TipoOfferta::TaglioPrezzo;
}

std::optional<int> nuovoNumeroOfferta(db::Database& db) {
    const db::Valore massimo = db.valore("SELECT max(offerta) FROM offerte");
    if (massimo.isNull()) {
        return 1;
    }
    // Tested before adding 1, so a maximum already at offertaMassima yields no number instead of
    // one beyond the limit.
    if (massimo.intero() >= offertaMassima) {
        return std::nullopt;
    }
    return static_cast<int>(std::max<std::int64_t>(massimo.intero(), 0) + 1);
}

bool controllaOra(const QString& ora) {
    return format::oraDaTesto(ora).has_value();
}

std::optional<ErroreOfferta> controllaOfferta(const CaselleOfferta& c, TipoOfferta tipo) {
    const auto errore = [](CampoOfferta campo, const char* messaggio) {
        return ErroreOfferta{campo, QString::fromUtf8(messaggio)};
    };
    if (c.descrizione.trimmed().isEmpty()) {
        return errore(CampoOfferta::Descrizione, "Devi inserire una descrizione...");
    }
    if (!format::dataDaTesto(c.dataInizio)) {
        return errore(CampoOfferta::DataInizio, "Devi inserire una data di inizio valida...");
    }
    if (!format::dataDaTesto(c.dataFine)) {
        return errore(CampoOfferta::DataFine, "Devi inserire una data di fine valida...");
    }
    if (!controllaOra(c.oraInizio)) {
        return errore(CampoOfferta::OraInizio, "Devi inserire un'ora di inizio valida...");
    }
    if (!controllaOra(c.oraFine)) {
        return errore(CampoOfferta::OraFine, "Devi inserire un'ora di fine valida...");
    }
    // Required for every kind, discounts included; only that the text reads as an amount is
    // tested, not that it is above 0.
    if (!format::importoItaliano(c.prezzo)) {
        return errore(CampoOfferta::Prezzo, "Devi indicare il prezzo per l'offerta...");
    }
    // The amounts that make the kind: a number above 0 as it is stored.
    const bool soglia = tipo == TipoOfferta::SogliaOmaggio ||
                        tipo == TipoOfferta::SogliaSenzaOmaggio ||
                        tipo == TipoOfferta::PuntiFedelta;
    // The rounded value must be above 0 as well: "0,3" is a number but would be stored as 0, and
    // tipoOfferta would then no longer see a threshold.
    if (soglia && !(numero(c.soglia) && intero(c.soglia) > 0)) {
        return errore(CampoOfferta::Soglia, "Devi indicare la soglia dell'offerta...");
    }
    if (tipo == TipoOfferta::SogliaOmaggio && !(numero(c.omaggio) && intero(c.omaggio) > 0)) {
        return errore(CampoOfferta::Omaggio, "Devi indicare o l'omaggio dell'offerta...");
    }
    if (tipo == TipoOfferta::Percentuale &&
        !(numero(c.percentuale) && dueDecimali(c.percentuale) > 0)) {
        return errore(CampoOfferta::Percentuale, "Devi indicare la percentuale di sconto...");
    }
    if (tipo == TipoOfferta::Valore && !(numero(c.valore) && centesimi(c.valore) > 0)) {
        return errore(CampoOfferta::Valore, "Devi indicare il valore dello sconto...");
    }
    if (tipo == TipoOfferta::PuntiFedelta && !(numero(c.punti) && intero(c.punti) > 0)) {
        return errore(CampoOfferta::Punti, "Devi indicare il numero di punti Fidelity...");
    }
    return std::nullopt;
}

// The kind is not known here, so every amount box is taken. Since tipoOfferta later judges by
// these amounts, a percentage offer reads back as Percentuale only if its soglia box was blank or
// 0.
Offerta offertaDigitata(int numero, const CaselleOfferta& c) {
    Offerta offerta;
    offerta.offerta = numero;
    offerta.descrizione = c.descrizione.trimmed();
    offerta.dataInizio = format::dataDaTesto(c.dataInizio).value_or(QDate());
    offerta.oraInizio = format::oraDaTesto(c.oraInizio).value_or(QTime());
    offerta.dataFine = format::dataDaTesto(c.dataFine).value_or(QDate());
    offerta.oraFine = format::oraDaTesto(c.oraFine).value_or(QTime());
    offerta.prezzo = centesimi(c.prezzo);
    offerta.soglia = intero(c.soglia);
    offerta.omaggio = intero(c.omaggio);
    offerta.sconto = dueDecimali(c.percentuale);
    offerta.scoval = centesimi(c.valore);
    offerta.puntif = intero(c.punti);
    return offerta;
}

void salvaOfferta(db::Database& db, const Offerta& f, const QDateTime& adesso) {
    db::Transazione t(db);
    // A new offer first gets a bare row with its key and starting values; the UPDATE then fills
    // the editable fields for new and existing offers alike. An existing row therefore keeps its
    // pezzi_app, valore_app and bdat_lett.
    if (db.valore("SELECT 1 FROM offerte WHERE offerta = ?", {f.offerta}).isNull()) {
        db.exec("INSERT INTO offerte (progressivo, offerta, tipo, bdator, bdat_lett, operazione,"
                " pezzi_app, valore_app) VALUES (?, ?, 1, NULL, ?, 'I', 0, 0)",
                {f.offerta, f.offerta, adesso});
    }
    db.exec("UPDATE offerte SET ora_inizio = ?, ora_fine = ?, data_inizio = ?, data_fine = ?,"
            " prezzo = ?, descrizione = ?, sconto = ?, scoval = ?, soglia = ?, omaggio = ?,"
            " puntif = ? WHERE offerta = ?",
            {f.oraInizio, f.oraFine, f.dataInizio, f.dataFine, db::Valore::daCentesimi(f.prezzo),
             f.descrizione, f.sconto, db::Valore::daCentesimi(f.scoval), f.soglia, f.omaggio,
             f.puntif, f.offerta});
    t.commit();
}

void cancellaOfferta(db::Database& db, int offerta) {
    db::Transazione t(db);
    // Articles are unlinked along with the offer because numbers come back: after deleting offer
    // 12, the highest, nuovoNumeroOfferta gives 12 again, and a leftover link would put the
    // article in the new offer.
    db.exec("UPDATE codean SET numpro = 0 WHERE numpro = ?", {offerta});
    db.exec("DELETE FROM offerte WHERE offerta = ?", {offerta});
    t.commit();
}

void cancellaOfferte(db::Database& db, const std::vector<int>& offerte) {
    // Each cancellaOfferta opens its own Transazione inside this one, so deleting the list as a
    // whole relies on transactions that can nest.
    db::Transazione t(db);
    for (const int offerta : offerte)
        cancellaOfferta(db, offerta);
    t.commit();
}

std::vector<int> offerteScadute(db::Database& db, const QDate& oggi) {
    std::vector<int> scadute;
    // The comparison is strict: an offer ending today is not listed, whatever its ora_fine. A Null
    // data_fine never matches.
    db::Query q(db, "SELECT offerta FROM offerte WHERE data_fine < ? ORDER BY offerta", {oggi});
    while (q.next())
        scadute.push_back(static_cast<int>(q.valore(0).intero()));
    return scadute;
}

bool togliArticolo(db::Database& db, int offerta, const QString& eanare) {
    // The test on numpro leaves an article alone if it now belongs to another offer; the result is
    // then false.
    return db.exec("UPDATE codean SET numpro = 0 WHERE eanare = ? AND numpro = ?",
                   {eanare, offerta}) > 0;
}

void LegamiCambiati::cambiato(const QString& eanare, std::optional<int> prima) {
    // emplace keeps the first value recorded for an article: if it goes from offer 3 to 5 and then
    // to 7, ripristina puts back 3.
    prima_.emplace(eanare, prima);
}

void LegamiCambiati::ripristina(db::Database& db) {
    db::Transazione t(db);
    // No earlier value is written back as Null, not as 0, so the field returns to exactly what it
    // held.
    for (const auto& [eanare, prima] : prima_)
        db.exec("UPDATE codean SET numpro = ? WHERE eanare = ?",
                {prima ? db::Valore(*prima) : db::Valore(), eanare});
    t.commit();
    // Cleared only after the commit: if a statement throws, the recorded links remain and the
    // restore can be tried again.
    prima_.clear();
}

} // namespace orvella::customers

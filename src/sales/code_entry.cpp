/*
 * Turns text typed or scanned at the sales screen into codes, quantities, amounts and database
 * look-ups. Refused text comes back as an empty optional or an empty string, while an unknown
 * field name throws. For look-ups, a Chiave supplies an SQL condition and the values bound to it,
 * which esisteRecord and leggiArticolo use as a pair. For amounts, controllaImporto passes
 * products through calcolaMX, and its resulting text is what importoCasella converts to cents. The
 * points functions compare a card's balance with what an article costs.
 */
#include "sales/code_entry.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/db/sql_testo.h"
#include "core/format/format.h"
#include "customers/card_holder.h"

#include <QScopeGuard>
#include <cmath>

namespace orvella::sales {

namespace {

bool eX(QChar c) {
    return c == u'x' || c == u'X';
}

int contaX(const QString& testo) {
    int n = 0;
    for (QChar c : testo)
        n += eX(c) ? 1 : 0;
    return n;
}

qsizetype primaX(const QString& testo, qsizetype da = 0) {
    for (qsizetype i = da; i < testo.size(); ++i)
        if (eX(testo.at(i)))
            return i;
    return -1;
}

QString senzaX(QString testo) {
    testo.remove(u'x');
    testo.remove(u'X');
    return testo;
}

} // namespace

bool haX(const QString& testo) {
    return primaX(testo) >= 0;
}

QString completaCodice(const QString& codice) {
    // rightJustified pads but does not shorten here, so a longer code has to be refused first.
    if (codice.size() > 13)
        return QString();
    return codice.rightJustified(13, u'0');
}

CodiceConQuantita dividiCodice(const QString& testo) {
    const qsizetype x = primaX(testo);
    if (x < 0)
        return {1, testo};
    const qsizetype fine = primaX(testo, x + 1);
    // A second X ends the code: in "3X8001234000011X5" the X's are at 1 and 15, so 15 - 1 - 1 = 13
    // characters are taken. A length of -1 means up to the end.
    return {format::numeroIniziale(testo.left(x)), testo.mid(x + 1, fine < 0 ? -1 : fine - x - 1)};
}

std::optional<double> quantitaDigitata(const QString& testo) {
    const QString t = testo.trimmed();
    const qsizetype virgola = t.indexOf(u',');
    // Counts what follows the first comma: "1,234" has 3 characters and passes, "1,2345" has 4 and
    // is refused.
    if (virgola >= 0 && t.size() - virgola - 1 > 3)
        return std::nullopt;
    // isDigit also accepts digits of other scripts, hence the limit to ASCII. An exponent such as
    // "1e308" stops here, at the "e".
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'.' && c != u'-')
            return std::nullopt;
    const std::optional<double> quantita = format::numeroItaliano(t);
    if (!quantita || *quantita == 0 || std::fabs(*quantita) > quantitaMassima)
        return std::nullopt;
    return quantita;
}

QString testoQuantita(const QString& testo) {
    const qsizetype x = primaX(testo);
    return x < 0 ? testo : testo.left(x);
}

bool codiceInterno(const QString& ean) {
    return ean.size() == 13 && ean.startsWith(u'2');
}

bool codiceAcconto(const QString& ean, int tipart) {
    const QString codice = ean.trimmed();
    return tipart == tipartAcconto && codice.size() == 13 && codice.startsWith(u'9');
}

std::optional<std::int64_t> prezzoNelCodice(const QString& ean) {
    // Index 7 is the eighth character: "2123456012507" yields "01250", that is 1250 cents. A
    // shorter code leaves fewer than five characters and has no price.
    const QString cifre = ean.mid(7, 5);
    if (cifre.size() != 5)
        return std::nullopt;
    for (QChar c : cifre)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return cifre.toLongLong();
}

// The number of "?" must match what parametri returns: one value for a plain key, two for an
// in-store key.
std::string Chiave::condizione(const char* campo) const {
    const std::string nome = db::identificatore(campo);
    if (!interno)
        return nome + " = ?";
    // The codes that begin with the six characters are those between them
    // and them followed by a byte no text holds (0xFF), compared byte by
    // byte as the index orders them; of those, the 13-character ones.
    return nome + " >= ? AND " + nome + " < ? AND length(" + nome + ") = 13";
}

db::Parametri Chiave::parametri() const {
    if (!interno)
        return {codice};
    // The 0xFF is added after the conversion to bytes; as a QString character it would be encoded
    // in UTF-8 as two other bytes, and the upper bound would change.
    const std::string inizio = codice.left(6).toStdString();
    return {inizio, inizio + '\xFF'};
}

Chiave chiaveArticolo(const QString& ean) {
    return {ean, codiceInterno(ean)};
}

Chiave chiaveEsatta(const QString& testo) {
    return {testo, false};
}

bool esisteRecord(db::Database& db, const char* tabella, const char* campo, const Chiave& chiave) {
    // Names cannot be bound like values and become part of the SQL text, so the field is checked
    // against the table first.
    if (db.infoTabella(tabella).posizione(campo) < 0)
        throw db::Errore(db::Codice::Uso,
                         std::string("Campo sconosciuto: ") + tabella + "." + campo);
    const std::string sql = "SELECT 1 FROM " + db::identificatore(tabella) + " WHERE " +
                            chiave.condizione(campo) + " LIMIT 1";
    // SELECT 1 gives a non-null value for any matching row, so null means that no row matched.
    return !db.valore(sql, chiave.parametri()).isNull();
}

std::optional<ArticoloDelCodice> leggiArticolo(db::Database& db, const Chiave& chiave) {
    // An in-store key can match several rows; the ordering makes the lowest code the one chosen.
    db::Query q(db,
                "SELECT eanare, tipart, valore_app FROM codean WHERE " +
                    chiave.condizione(db::codean::eanare) + " ORDER BY eanare LIMIT 1",
                chiave.parametri());
    if (!q.next())
        return std::nullopt;
    return ArticoloDelCodice{q.valore(0).testo(), static_cast<int>(q.valore(1).intero()),
                             q.valore(2).reale()};
}

int puntiRegalo(const ArticoloDelCodice& articolo, double quantita) {
    if (articolo.tipart != tipartRegalo)
        return 0;
    // The cost per piece is rounded and made positive before multiplying, so only the quantity
    // decides the sign: 150 points give 300 for 2 pieces and -150 for -1.
    const double perPezzo = std::fabs(std::nearbyint(articolo.valoreApp));
    const double punti = std::nearbyint(perPezzo * quantita);
    // No receipt comes near the limits of an int; such a value is not one.
    return std::isfinite(punti) && std::fabs(punti) < 1e9 ? static_cast<int>(punti) : 1000000000;
}

double saldoPunti(db::Database& db, const QString& tessera) {
    // The holder the closing will debit: the same look-up.
    const auto titolare = customers::titolareTessera(db, tessera);
    return titolare ? titolare->puntisal.value_or(0) : 0;
}

bool puntiInsufficienti(double saldo, const ArticoloDelCodice& articolo, double quantita,
                        int usati) {
    const double servono =
        articolo.tipart == tipartRegalo ? puntiRegalo(articolo, quantita) : articolo.valoreApp;
    // A balance exactly used up is enough: with 500 points and 300 used, a gift of 200 passes and
    // one of 250 does not.
    return saldo < servono + usati;
}

std::optional<ProdottoMX> calcolaMX(const QString& testo) {
    const QString t = testo.trimmed();
    const int x = contaX(t);
    if (x > 1)
        return std::nullopt;
    // Must precede the parsing below, where "5X" would fail for its empty second factor; here it
    // simply becomes "5".
    if (t.size() < 3 || (x == 1 && (eX(t.front()) || eX(t.back()))))
        return ProdottoMX{senzaX(t), std::nullopt};
    const qsizetype dove = primaX(t);
    // A longer text without an X, such as "750", gives none; controllaImporto therefore calls this
    // only after haX. N may have at most 19 characters.
    if (dove < 0 || dove >= 20)
        return std::nullopt;
    const QString testoP = t.mid(dove + 1);
    const auto n = format::numeroItaliano(t.left(dove));
    const auto p = format::numeroItaliano(testoP);
    if (!n || !p)
        return std::nullopt;
    const double prodotto = *n * *p;
    QString risultato = format::testoQuantita(prodotto);
    // The comma tells controllaImporto that the amount is in euro. Without it, the "15" from
    // "2x7,50" would be read as 15 cents under the cents rule.
    if (testoP.contains(u',') && !risultato.contains(u','))
        risultato += QStringLiteral(",00");
    return ProdottoMX{risultato, std::trunc(*n)};
}

ControlloImporto controllaImporto(const QString& testo, bool centesimi) {
    ControlloImporto esito;
    QString t = testo.trimmed();
    if (t.isEmpty())
        t = QStringLiteral("0");
    if (haX(t)) {
        const auto prodotto = calcolaMX(t);
        if (!prodotto)
            return esito;
        t = prodotto->testo;
        // Set before the amount is judged, so "2x0" returns quantity 2 with an empty testo: only
        // testo tells whether the amount was accepted.
        esito.quantita = prodotto->quantita;
    }
    // Tested on the product, not on the typed text: "2x750" becomes "1500" and then "15,00", while
    // "14,5" from "2x7,25" stays as it is.
    const bool inCentesimi = centesimi && !t.contains(u',');
    const auto valore = inCentesimi ? format::centesimiInEuro(t) : format::importoItaliano(t);
    if (!valore || *valore <= 0)
        return esito;
    esito.testo = inCentesimi ? format::testoDueDecimali(format::euroDaCentesimi(*valore)) : t;
    return esito;
}

std::int64_t importoCasella(const QString& testo) {
    // Reads euro without the cents rule: "7,50" gives 750, but a raw "750" gives 75000, so the
    // text must come from controllaImporto.
    return format::importoItaliano(testo).value_or(0);
}

std::optional<QString> letturaScanner(const QByteArray& dati) {
    if (dati.trimmed().isEmpty() || !dati.endsWith('\r'))
        return std::nullopt;
    // Only the CR is removed; blanks around the code are kept, and Latin-1 maps each byte to one
    // character.
    return QString::fromLatin1(dati.chopped(1));
}

} // namespace orvella::sales

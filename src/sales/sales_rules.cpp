/*
 * Reads the rules of funzioni and tests them against a given moment or day. leggiLimite turns the
 * stored text of a bound into a moment and remembers whether it had a time; nelPeriodo and
 * promozioneValida build on it. A bound that cannot be read gives no value, and both then answer
 * false.
 */
#include "sales/sales_rules.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace orvella::sales {

namespace {

// A bound of a rule: its moment, and whether it was written as a date only.
struct Limite {
    QDateTime momento;
    bool soloData = false;
};

std::optional<Limite> leggiLimite(const db::Valore& valore) {
    const QString testo = valore.testo().trimmed();
    if (valore.isNull() || testo.isEmpty())
        return std::nullopt;
    // Ten characters is the length of a bare date such as 2024-05-31. It becomes midnight of that
    // day, with soloData set so that an end bound can still cover the whole day.
    if (testo.size() == 10) {
        const QDate giorno = QDate::fromString(testo, Qt::ISODate);
        if (!giorno.isValid())
            return std::nullopt;
        return Limite{QDateTime(giorno, QTime(0, 0)), true};
    }
    // The form with a space is tried first, then the ISO form with a T.
    QDateTime momento = QDateTime::fromString(testo, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!momento.isValid())
        momento = QDateTime::fromString(testo, Qt::ISODate);
    if (!momento.isValid())
        return std::nullopt;
    return Limite{momento, false};
}

// The weekday columns, Monday first as QDate counts them.
constexpr const char* colonneGiorni[] = {db::funzioni::lun, db::funzioni::mar, db::funzioni::mer,
                                         db::funzioni::gio, db::funzioni::ven, db::funzioni::sab,
                                         db::funzioni::dom};

} // namespace

bool nelPeriodo(const QDateTime& adesso, const db::Valore& inizio, const db::Valore& fine) {
    const auto da = leggiLimite(inizio);
    const auto a = leggiLimite(fine);
    if (!da || !a)
        return false;
    if (adesso < da->momento)
        return false;
    // A last day without a time counts whole.
    if (a->soloData)
        return adesso.date() <= a->momento.date();
    return adesso <= a->momento;
}

RegolaPunti leggiRegolaPunti(db::Database& db, const QDateTime& adesso) {
    RegolaPunti regola;
    db::Query riga(db, "SELECT * FROM funzioni WHERE codice = 1");
    if (!riga.next())
        return regola;
    if (!nelPeriodo(adesso, riga.campo(db::funzioni::data_in), riga.campo(db::funzioni::data_fi)))
        return regola;
    // A half goes to the even number; the value stays within an int.
    const double soglia = std::nearbyint(riga.campo(db::funzioni::soglia).reale());
    regola.sogliaPunti = static_cast<int>(std::clamp(soglia, double(INT_MIN), double(INT_MAX)));
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus 1.
    const char* giorno = colonneGiorni[adesso.date().dayOfWeek() - 1];
    regola.puntiDoppi = riga.campo(giorno).testo() == QLatin1String("P");
    return regola;
}

bool promozioneValida(db::Database& db, int codice, const QDate& oggi) {
    db::Query riga(db, "SELECT data_in, data_fi FROM funzioni WHERE codice = ?", {codice});
    if (!riga.next())
        return false;
    const auto da = leggiLimite(riga.valore(0));
    const auto a = leggiLimite(riga.valore(1));
    // Only the days are compared, so a time written in either bound has no effect here.
    return da && a && oggi >= da->momento.date() && oggi <= a->momento.date();
}

} // namespace orvella::sales

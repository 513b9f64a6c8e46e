/*
 * Turns departments and articles into what the sales keys show: short captions, a background
 * colour and one page of rows at a time. The two paging functions count pages from 0 and query
 * afresh at each call, so no position is held between pages and a page past the end comes back as
 * an empty vector.
 */
#include "sales/department_keys.h"

#include "core/db/query.h"
#include "core/format/format.h"

#include <QScopeGuard>
#include <algorithm>

namespace orvella::sales {

QString abbreviaReparto(const QString& descrizione) {
    const QString testo = descrizione.trimmed();
    if (testo.size() <= 10)
        return testo;
    const QStringList parole = testo.split(u' ');
    if (parole.size() == 1)
        return testo.left(8) + QStringLiteral("...");
    const QString seconda = parole.at(1).trimmed();
    // "GASTRONOMIA SURGELATI PESCE" gives "GASTRONOMI", the break and "SURGELAT..."; a third word
    // is not shown.
    return parole.at(0).left(10) + QChar(13) + seconda.left(8) +
           (seconda.size() > 8 ? QStringLiteral("...") : QString());
}

QString didascaliaPlu(const QString& desart, std::int64_t przpub) {
    return desart.trimmed().left(10) + QStringLiteral(" € ") + format::testoImporto(przpub);
}

quint32 colorePluReparto(int reparto) {
    // &H00BBGGRR&: red FF 7C 7C is 0x7C7CFF.
    switch (reparto % 6) {
    case 1:
        return 0x7C7CFF;
    case 2:
        return 0x44B0FF;
    case 3:
        return 0x40FF96;
    case 4:
        return 0xCAFF64;
    case 5:
        return 0xFFBE64;
    // Multiples of 6 leave remainder 0 and land here.
    default:
        return 0xFF6DC1;
    }
}

std::vector<RepartoTasto> repartiDellaPagina(db::Database& db, int pagina) {
    // Page 2 covers numbers 13 to 18. The range goes by number, so a gap in the numbering shortens
    // the page instead of pulling later departments forward.
    const int primo = pagina * repartiPerPagina + 1;
    db::Query righe(db,
                    "SELECT reparto, descrizione FROM reparti WHERE reparto >= ? AND reparto <= ?"
                    " ORDER BY reparto",
                    {primo, primo + repartiPerPagina - 1});
    std::vector<RepartoTasto> reparti;
    while (righe.next())
        reparti.push_back({static_cast<int>(righe.valore(0).intero()), righe.valore(1).testo()});
    return reparti;
}

std::vector<ArticoloPlu> articoliPlu(db::Database& db, int reparto, int pagina) {
    // The rowid settles the order of equal descriptions, so they keep their places from one page
    // to the next. Page 2 skips 60 rows.
    db::Query righe(
        db,
        "SELECT eanare, desart, przpub FROM codean WHERE codrep = ?"
        " ORDER BY desart, rowid LIMIT ? OFFSET ?",
        {reparto, articoliPerPagina, static_cast<std::int64_t>(pagina) * articoliPerPagina});
    std::vector<ArticoloPlu> articoli;
    while (righe.next())
        articoli.push_back(
            {righe.valore(0).testo(), righe.valore(1).testo(), righe.valore(2).centesimi()});
    return articoli;
}

} // namespace orvella::sales

#pragma once
// The captions and colours of the sales screen's department and PLU keys, and
// what their pages show.

#include "core/db/database.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace orvella::sales {

// The caption of a department key from its name: up to 10 characters as they
// are; one word: its first 8 characters and "..."; two words or more (split
// at every single blank): the first 10 characters of the first, a line break
// (character 13) and the first 8 of the second, with "..." when it is longer.
QString abbreviaReparto(const QString& descrizione);

// The caption of a PLU key: the first 10 characters of the description, " € "
// and the price ("ACQUA NATU € 1,00").
QString didascaliaPlu(const QString& desart, std::int64_t przpub);

// The background of the PLU keys while they show department `reparto`'s
// articles (a colour &H00BBGGRR&, by the department number modulo 6).
quint32 colorePluReparto(int reparto);

// The six departments of page `pagina` of the keys: numbers pagina x 6 + 1 to
// pagina x 6 + 6.
inline constexpr int repartiPerPagina = 6;
// The articles of one PLU page.
inline constexpr int articoliPerPagina = 30;

// The departments of page `pagina` that exist, in number order.
struct RepartoTasto {
    int reparto = 0;
    QString descrizione;
};
std::vector<RepartoTasto> repartiDellaPagina(db::Database& db, int pagina);

// Page `pagina` of department `reparto`'s articles for the PLU keys, by
// description: at most articoliPerPagina, fewer on the last page.
struct ArticoloPlu {
    QString eanare;
    QString desart;
    std::int64_t przpub = 0; // cents
};
std::vector<ArticoloPlu> articoliPlu(db::Database& db, int reparto, int pagina);

} // namespace orvella::sales

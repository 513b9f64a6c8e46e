#pragma once
// The captions and colours of the sales screen's department and PLU keys.

#include <QString>
#include <cstdint>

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

} // namespace orvella::sales

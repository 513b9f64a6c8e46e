#pragma once
// The VAT rates, table aliquote (key codali, two digits), as the VAT list and
// detail and the article and department screens use them.
//
//   auto rate = catalogue::leggiAliquota(db, "22");
//   if (auto errore = catalogue::controllaAliquota(codw, descw, percw)) ...
//   catalogue::salvaAliquota(db, {"22", "IVA 22%", "22%", 22.0}, nuova);
//
// The code is two digits other than "00" ("00" stands for no rate chosen). A
// new rate whose code exists already is refused (ChiaveEsistente), never
// written over the old one. A rate that an article (codean.ivart) or a
// department (reparti.iva) carries is not deleted. Every function throws
// db::Errore when the database fails.

#include "catalogue/write_outcome.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::catalogue {

// A row of aliquote; a Null text reads empty.
struct Aliquota {
    QString codali;
    QString dscaliquo;
    QString dscbreve;
    std::optional<double> perce;
};

std::optional<Aliquota> leggiAliquota(db::Database& db, const QString& codali);

// `nuova`: the detail was opened for a new rate (refused when the code exists);
// otherwise the rate of that code is changed (added again when it has gone).
EsitoScrittura salvaAliquota(db::Database& db, const Aliquota& aliquota, bool nuova);

Cancellazione cancellaAliquota(db::Database& db, const QString& codali);

// Every rate as (codali, dscaliquo), by description: the VAT choice of the
// department and article screens.
std::vector<std::pair<QString, QString>> aliquotePerDescrizione(db::Database& db);

// The checks of the VAT detail's CONFERMA, in their order, on the boxes'
// texts (the percent with its commas already made points): the first that
// fails, with its message.
enum class CampoAliquota { Codice, Descrizione, Percentuale };
struct ErroreAliquota {
    CampoAliquota campo;
    QString messaggio;
};
std::optional<ErroreAliquota> controllaAliquota(const QString& codice, const QString& descrizione,
                                                const QString& percentuale);

// The percent box's value once it has passed the checks.
double percentualeDigitata(const QString& percentuale);
// A stored percent as the box shows it: "22", "4,5" (CONFERMA reads it back
// to the same value).
QString testoPercentuale(double perce);

} // namespace orvella::catalogue

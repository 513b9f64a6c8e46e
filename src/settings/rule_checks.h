#pragma once
// The checks of the rule pages of the general-data screen (the points rule,
// the preset discounts): what their Conferma accepts, in which order it
// refuses, and how it rewrites the boxes.
//
// An amount box is read as the Italian form reads a number: its text passes
// virgolaDecimale ("12.5" becomes "12,5"), then a number (decimal comma, "."
// between thousands) is rewritten "#,###,##0.00", to the cent, an exact half
// away from zero: "12.5" -> "12,50", "1234" -> "1.234,00", "12,346" ->
// "12,35". A text that is no number ("", "abc", "1e5") stays as typed, and so
// does a number whose rewritten form would not fit the box (10 characters):
// both are refused. A day box holds a date typed day before month
// (format::dataDaTesto); once read it is rewritten "dd/mm/yyyy".
//
//   std::vector<BloccoRegola> blocchi = {{sogliaw->text(), sogliaG1w->text(), sogliaG2w->text()}};
//   const EsitoControllo esito = controllaBlocchi(blocchi, {regolePunti});
//   ... write blocchi back into the boxes; a refusal names its message and box ...

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orvella::settings {

// The widest text an amount or day box holds.
inline constexpr int larghezzaCasella = 10;

struct ImportoNormalizzato {
    QString testo;                // what the box shows after normalising
    std::optional<double> valore; // none: no number (or too wide for the box)
};
ImportoNormalizzato normalizzaImporto(const QString& testo, int larghezza = larghezzaCasella);

// A block of a page as typed: an amount and the first and last day.
struct BloccoRegola {
    QString importo;
    QString inizio;
    QString fine;
};

// What a block accepts and the messages of its refusals.
struct RegoleBlocco {
    const char* importoNonValido;
    const char* inizioNonValido;
    const char* fineNonValida;
    const char* ordineNonValido;   // the last day before the first
    std::optional<double> massimo; // the amount must stay below it
};

extern const RegoleBlocco regolePunti;        // the points threshold: 0 or more
extern const RegoleBlocco regoleScontoPerc;   // a percentage: 0 up to but not 100
extern const RegoleBlocco regoleScontoValore; // an amount in euro: 0 or more

enum class CampoBlocco { Importo, Inizio, Fine };

struct Rifiuto {
    QString messaggio;
    std::size_t blocco = 0;                   // which block
    CampoBlocco campo = CampoBlocco::Importo; // the box that takes the focus
};

struct ValoriBlocco {
    double importo = 0;
    QDate inizio;
    QDate fine;
};

struct EsitoControllo {
    std::optional<Rifiuto> rifiuto;
    std::vector<ValoriBlocco> valori; // one per block when nothing was refused
};

// A page's Conferma: first every amount is normalised, then block by block
// its amount (a number, not below 0, below `massimo`), its first day, its last
// day (each rewritten once read) and their order (equal days pass). The first
// refusal ends the checks; the texts rewritten until then stay rewritten.
// `blocchi` and `regole` go in pairs.
EsitoControllo controllaBlocchi(std::vector<BloccoRegola>& blocchi,
                                const std::vector<RegoleBlocco>& regole);

} // namespace orvella::settings

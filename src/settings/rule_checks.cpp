/*
 * Checks the amount and day boxes of the rule pages and rewrites them in Italian form.
 * controllaBlocchi passes the amounts through normalizzaImporto, then holds each block against its
 * RegoleBlocco until one is refused. The caller gets the rewritten texts in its own blocchi, and
 * the values or the refusal in the result.
 */
#include "settings/rule_checks.h"

#include "core/format/date_text.h"
#include "core/format/number_parse.h"
#include "core/format/number_text.h"
#include "core/format/typed_text.h"

namespace orvella::settings {

// The initialisers go by position: amount, first day, last day, order, limit. nullopt means no
// upper limit.
const RegoleBlocco regolePunti = {
    "ATTENZIONE!!! Soglia punti non valida ...",
    "ATTENZIONE!!! Data inizio non valida ...",
    "ATTENZIONE!!! Data fine non valida ...",
    "ATTENZIONE!!! Data inizio deve essere precedente alla data fine ...",
    std::nullopt,
};

// The limit itself is refused, and it is compared after rounding to the cent: 99,99 passes, while
// 99,996 becomes 100,00 and is refused.
const RegoleBlocco regoleScontoPerc = {
    "ATTENZIONE!!! Perentuale sconto non valida ...",
    "ATTENZIONE!!! Data inizio percentuale sconto non valida ...",
    "ATTENZIONE!!! Data fine percentuale sconto non valida ...",
    "ATTENZIONE!!! Data inizio percentuale sconto deve essere precedente alla data fine ...",
    100.0,
};

const RegoleBlocco regoleScontoValore = {
    "ATTENZIONE!!! Importo sconto non valido ...",
    "ATTENZIONE!!! Data inizio importo sconto non valida ...",
    "ATTENZIONE!!! Data fine importo sconto non valida ...",
    "ATTENZIONE!!! Data inizio importo sconto deve essere precedente alla data fine ...",
    std::nullopt,
};

namespace {

// A day box: its date, rewritten "dd/mm/yyyy" once read.
std::optional<QDate> leggiGiorno(QString& testo) {
    const auto data = format::dataDaTesto(testo);
    if (data)
        testo = format::testoData(*data);
    return data;
}

Rifiuto rifiuto(const char* messaggio, std::size_t blocco, CampoBlocco campo) {
    return {QString::fromUtf8(messaggio), blocco, campo};
}

} // namespace

// Works on a copy, so a refused text comes back exactly as typed. With 10 characters "999.999,99"
// just fits; 1234567,89 would become "1.234.567,89", 12 characters, and is refused.
ImportoNormalizzato normalizzaImporto(const QString& testo, int larghezza) {
    QString virgola = testo;
    format::virgolaDecimale(virgola);
    const auto centesimi = format::importoItaliano(virgola);
    if (!centesimi)
        return {testo, std::nullopt};
    const QString riscritto = format::testoImporto(*centesimi);
    if (riscritto.size() > larghezza)
        return {testo, std::nullopt};
    return {riscritto, double(*centesimi) / 100.0};
}

EsitoControllo controllaBlocchi(std::vector<BloccoRegola>& blocchi,
                                const std::vector<RegoleBlocco>& regole) {
    std::vector<std::optional<double>> importi;
    // A loop of its own, so the amounts of blocks after a refused one are rewritten too.
    for (BloccoRegola& b : blocchi) {
        ImportoNormalizzato n = normalizzaImporto(b.importo);
        b.importo = n.testo;
        importi.push_back(n.valore);
    }
    EsitoControllo esito;
    for (std::size_t i = 0; i < blocchi.size(); ++i) {
        // at throws std::out_of_range when there are fewer rules than blocks; surplus rules are
        // ignored.
        const RegoleBlocco& r = regole.at(i);
        const std::optional<double> importo = importi[i];
        // The test for a missing number has to stand first, since the others read the value.
        if (!importo || *importo < 0 || (r.massimo && *importo >= *r.massimo)) {
            esito.rifiuto = rifiuto(r.importoNonValido, i, CampoBlocco::Importo);
            break;
        }
        const auto inizio = leggiGiorno(blocchi[i].inizio);
        if (!inizio) {
            esito.rifiuto = rifiuto(r.inizioNonValido, i, CampoBlocco::Inizio);
            break;
        }
        const auto fine = leggiGiorno(blocchi[i].fine);
        if (!fine) {
            esito.rifiuto = rifiuto(r.fineNonValida, i, CampoBlocco::Fine);
            break;
        }
        if (*fine < *inizio) {
            esito.rifiuto = rifiuto(r.ordineNonValido, i, CampoBlocco::Fine);
            break;
        }
        esito.valori.push_back({*importo, *inizio, *fine});
    }
    // Drops the values of blocks that passed before the refusal, so a caller cannot save half a
    // page.
    if (esito.rifiuto)
        esito.valori.clear();
    return esito;
}

} // namespace orvella::settings

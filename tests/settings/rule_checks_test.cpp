// What the rule pages' Conferma accepts, in which order it refuses and how it
// rewrites the boxes.

#include "settings/rule_checks.h"

#include <gtest/gtest.h>

namespace orvella::settings {
namespace {

TEST(ControlloRegole, AmountsAreNormalisedAsTheItalianFormReadsThem) {
    const struct {
        const char* digitato;
        const char* mostrato;
        std::optional<double> valore;
    } casi[] = {
        {"12.5", "12,50", 12.5},
        {"1234", "1.234,00", 1234},
        {"12,346", "12,35", 12.35},
        {"12,345", "12,35", 12.35}, // a half away from zero
        {"2.5", "2,50", 2.5},
        {"1.234,5", "1.234,50", 1234.5},
        {"1.234", "1,23", 1.23},
        {" 7 ", "7,00", 7},
        {"0", "0,00", 0},
        {"-5", "-5,00", -5},
        {"999.999,99", "999.999,99", 999999.99},
        {"1000000", "1000000", std::nullopt}, // "1.000.000,00" does not fit the box
        {"", "", std::nullopt},
        {"abc", "abc", std::nullopt},
        {"1e5", "1e5", std::nullopt},
        {"1,2,3", "1,2,3", std::nullopt},
        {"12a", "12a", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato);
        const ImportoNormalizzato n = normalizzaImporto(QString::fromUtf8(c.digitato));
        EXPECT_EQ(n.testo, QString::fromUtf8(c.mostrato));
        EXPECT_EQ(n.valore, c.valore);
    }
}

struct Caso {
    const char* descrizione;
    std::vector<BloccoRegola> blocchi;
    const char* messaggio; // nullptr: accepted
    std::size_t blocco;
    CampoBlocco campo;
    std::vector<BloccoRegola> dopo; // the texts the boxes show afterwards
};

void controlla(const Caso& c, const std::vector<RegoleBlocco>& regole) {
    SCOPED_TRACE(c.descrizione);
    std::vector<BloccoRegola> blocchi = c.blocchi;
    const EsitoControllo esito = controllaBlocchi(blocchi, regole);
    if (c.messaggio) {
        ASSERT_TRUE(esito.rifiuto.has_value());
        EXPECT_EQ(esito.rifiuto->messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(esito.rifiuto->blocco, c.blocco);
        EXPECT_EQ(esito.rifiuto->campo, c.campo);
        EXPECT_TRUE(esito.valori.empty()) << "nothing to store after a refusal";
    } else {
        EXPECT_FALSE(esito.rifiuto.has_value()) << esito.rifiuto->messaggio.toStdString();
        EXPECT_EQ(esito.valori.size(), blocchi.size());
    }
    ASSERT_EQ(blocchi.size(), c.dopo.size());
    for (std::size_t i = 0; i < blocchi.size(); ++i) {
        EXPECT_EQ(blocchi[i].importo, c.dopo[i].importo) << "block " << i;
        EXPECT_EQ(blocchi[i].inizio, c.dopo[i].inizio) << "block " << i;
        EXPECT_EQ(blocchi[i].fine, c.dopo[i].fine) << "block " << i;
    }
}

TEST(ControlloRegole, ThePointsRuleRefusesInItsOrder) {
    const char* soglia = "ATTENZIONE!!! Soglia punti non valida ...";
    const Caso casi[] = {
        {"accepted, one day",
         {{"12.5", "1/3/26", "01-03-2026"}},
         nullptr,
         0,
         {},
         {{"12,50", "01/03/2026", "01/03/2026"}}},
        {"0 is a threshold",
         {{"0", "01/03/2026", "31/12/2026"}},
         nullptr,
         0,
         {},
         {{"0,00", "01/03/2026", "31/12/2026"}}},
        {"empty", {{"", "x", "y"}}, soglia, 0, CampoBlocco::Importo, {{"", "x", "y"}}},
        {"no number",
         {{"dieci", "01/03/2026", "y"}},
         soglia,
         0,
         CampoBlocco::Importo,
         {{"dieci", "01/03/2026", "y"}}},
        {"negative",
         {{"-1", "01/03/2026", "y"}},
         soglia,
         0,
         CampoBlocco::Importo,
         {{"-1,00", "01/03/2026", "y"}}},
        {"bad first day",
         {{"10", "32/03/2026", "1/4/2026"}},
         "ATTENZIONE!!! Data inizio non valida ...",
         0,
         CampoBlocco::Inizio,
         {{"10,00", "32/03/2026", "1/4/2026"}}},
        {"good first day, bad last day",
         {{"10", "1/3/2026", "2026-04-01"}},
         "ATTENZIONE!!! Data fine non valida ...",
         0,
         CampoBlocco::Fine,
         {{"10,00", "01/03/2026", "2026-04-01"}}},
        {"last day before the first",
         {{"10", "2/3/2026", "1/3/2026"}},
         "ATTENZIONE!!! Data inizio deve essere precedente alla data fine ...",
         0,
         CampoBlocco::Fine,
         {{"10,00", "02/03/2026", "01/03/2026"}}},
    };
    for (const Caso& c : casi)
        controlla(c, {regolePunti});
}

TEST(ControlloRegole, ADiscountPageChecksBothBlocksBeforeStoringEither) {
    const std::vector<RegoleBlocco> regole = {regoleScontoPerc, regoleScontoValore};
    const char* perc = "ATTENZIONE!!! Perentuale sconto non valida ...";
    const char* valore = "ATTENZIONE!!! Importo sconto non valido ...";
    const BloccoRegola giorni = {"", "01/03/2026", "31/03/2026"};
    auto blocco = [&](const char* importo) {
        BloccoRegola b = giorni;
        b.importo = QString::fromUtf8(importo);
        return b;
    };
    auto mostrato = [&](const char* importo) {
        return blocco(importo);
    };
    const Caso casi[] = {
        {"99,99 and 1000",
         {blocco("99,99"), blocco("1000")},
         nullptr,
         0,
         {},
         {mostrato("99,99"), mostrato("1.000,00")}},
        {"0 and 0: typed at the till",
         {blocco("0"), blocco("0")},
         nullptr,
         0,
         {},
         {mostrato("0,00"), mostrato("0,00")}},
        {"2.5 as a value",
         {blocco("10"), blocco("2.5")},
         nullptr,
         0,
         {},
         {mostrato("10,00"), mostrato("2,50")}},
        {"100 percent",
         {blocco("100"), blocco("5")},
         perc,
         0,
         CampoBlocco::Importo,
         {mostrato("100,00"), mostrato("5,00")}},
        {"99,999 is 100,00",
         {blocco("99,999"), blocco("5")},
         perc,
         0,
         CampoBlocco::Importo,
         {mostrato("100,00"), mostrato("5,00")}},
        {"a negative percentage",
         {blocco("-1"), blocco("5")},
         perc,
         0,
         CampoBlocco::Importo,
         {mostrato("-1,00"), mostrato("5,00")}},
        {"a good percentage, a negative value",
         {blocco("10"), blocco("-2")},
         valore,
         1,
         CampoBlocco::Importo,
         {mostrato("10,00"), mostrato("-2,00")}},
        {"the value's days out of order",
         {{"10", "1/3/2026", "2/3/2026"}, {"5", "3/3/2026", "2/3/2026"}},
         "ATTENZIONE!!! Data inizio importo sconto deve essere precedente alla data fine ...",
         1,
         CampoBlocco::Fine,
         {{"10,00", "01/03/2026", "02/03/2026"}, {"5,00", "03/03/2026", "02/03/2026"}}},
        {"the percentage's last day",
         {{"10", "1/3/2026", "x"}, {"5", "y", "z"}},
         "ATTENZIONE!!! Data fine percentuale sconto non valida ...",
         0,
         CampoBlocco::Fine,
         {{"10,00", "01/03/2026", "x"}, {"5,00", "y", "z"}}},
        {"the value's first day",
         {{"10", "1/3/2026", "1/3/2026"}, {"5", "y", "z"}},
         "ATTENZIONE!!! Data inizio importo sconto non valida ...",
         1,
         CampoBlocco::Inizio,
         {{"10,00", "01/03/2026", "01/03/2026"}, {"5,00", "y", "z"}}},
    };
    for (const Caso& c : casi)
        controlla(c, regole);
}

} // namespace
} // namespace orvella::settings
